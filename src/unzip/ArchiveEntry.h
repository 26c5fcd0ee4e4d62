#pragma once

#include <QDateTime>
#include <QString>

// One listed archive entry of an unzip object.
struct ArchiveEntry
{
    QString Filename;      // the name after the last separator
    QString FileDirectory; // the folders before it, without a trailing separator
    qint32 FileSize = 0;
    qint32 FileCompressionRatio = 0;
    QString FileCompressionMethod;
    QDateTime FileDate;    // to the minute
    quint32 FileCRC = 0;
    bool FileEncrypted = false;
    bool FileSelected = true; // cleared by the host to leave the entry out of the next Unzip
};

#pragma once

#include <QDateTime>
#include <QString>

// What the bridge calls on the unzip object of the current run, once for each
// engine callback. The unzip object implements it privately; nothing else is
// meant to call these.
class UnzipEventSink
{
public:
    virtual ~UnzipEventSink() = default;

    virtual void addDirectoryEntry(const QString &name, const QString &folder, const QDateTime &date, qint32 size,
                                   quint32 crc, bool encrypted, qint32 ratio, const QString &method) = 0;
    virtual void raiseOverwritePrompt(const QString &name, qint32 &response) = 0;
    virtual void raiseProgress(const QString &message) = 0;
    virtual void raiseCancel(const QString &message, bool &cancel) = 0;
    virtual void raisePasswordRequest(QString &password, bool &cancel) = 0;
};

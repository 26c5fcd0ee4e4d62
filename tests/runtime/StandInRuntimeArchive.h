#pragma once

#include <QByteArray>
#include <QString>

// A small runtime archive of our own, built with the zip command: a stand-in
// "ebook-convert" and "toolkit/page.txt". The stand-in notes each call in the log
// (see StandInConverter), copies the page from the toolkit folder beside it into
// the PDF path, and adds what the folder above it held to the "seen" file, so a
// test can tell which unpacked copy did the work and what lay around it.
class StandInRuntimeArchive
{
public:
    // Writes the archive at path, staging its files in stagingFolder; false when zip failed.
    static bool write(const QString &path, const QString &stagingFolder, const QByteArray &page, const QString &log,
                      const QString &seen);
};

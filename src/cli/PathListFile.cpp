/*
 * Reads a list of paths from a named file, or from standard input for "-", and splits its bytes
 * into paths at newlines or at NUL bytes. A failure to open or to read ends with the error set and
 * no paths. Otherwise every non-empty entry becomes a path, decoded by the platform's file name
 * encoding.
 */
#include "cli/PathListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

PathListFile::Result PathListFile::read(const QString &name, bool nulSeparated)
{
    Result result;
    QFile file;
    // Only a failed read names "standard input" for "-". A failed open of a named file names the
    // file itself.
    const bool standardInput = name == QLatin1String("-");
    if (standardInput) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            result.error = QCoreApplication::translate("PathListFile", "cannot read the list from standard input");
    } else if (QFileInfo(name).isDir()) {
        //: %1: what --files-from named.
        result.error = QCoreApplication::translate("PathListFile", "list of books is a folder: %1").arg(name);
    } else {
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly))
            //: %1: the list file, or "standard input"; %2: the system's reason.
            result.error = QCoreApplication::translate("PathListFile", "cannot read the list of books: %1: %2")
                               .arg(name, file.errorString());
    }
    // A failure to open returns here, before anything is read, so paths stays empty.
    if (!result.error.isEmpty())
        return result;
    // readAll hands back whatever it got, so a failure shows only in error() afterwards.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        //: %1: the list file, or "standard input"; %2: the system's reason.
        result.error = QCoreApplication::translate("PathListFile", "cannot read the list of books: %1: %2")
                           .arg(standardInput ? QCoreApplication::translate("PathListFile", "standard input") : name,
                                file.errorString());
        return result;
    }
    // Splitting "a\nb\n" gives "a", "b" and a trailing "". That piece and any blank line are
    // dropped below. Spaces inside an entry are kept.
    for (const QByteArray &entry : content.split(nulSeparated ? '\0' : '\n')) {
        if (!entry.isEmpty())
            result.paths.append(QFile::decodeName(entry));
    }
    return result;
}

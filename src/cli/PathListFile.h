#pragma once

#include <QString>
#include <QStringList>

// A list of books and folders in a file, as --files-from reads it: one path a line,
// or, from find -print0 and the like, paths ended by NUL bytes (the only way to
// carry names that hold a line break). "-" is standard input. Empty entries are
// left out; every other entry is taken as written, spaces included.
namespace PathListFile {

struct Result {
    QStringList paths;
    QString error; // why the list could not be read; empty when it was
};

Result read(const QString &name, bool nulSeparated);

} // namespace PathListFile

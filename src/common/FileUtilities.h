#pragma once

#include <QByteArray>
#include <QString>

// Path texts and files on disk. Paths use "/" as their only separator.

// True when the file system can tell the path's modification time.
bool pathExists(const QString &path);
// True when the path is a folder, or a symbolic link to one.
bool isFolder(const QString &path);
// The size of a regular file, the path itself and not what a link points to;
// 0 for anything else. A converter's result, or an earlier one, counts only
// when this is above 0.
qint64 regularFileSize(const QString &path);
// Deletes a file; every failure is ignored.
void removeFile(const QString &path);
// Removes an empty folder; every failure is ignored.
void removeFolder(const QString &path);
// Deletes a folder with everything below it. A symbolic link is removed as an
// entry and never followed, so nothing outside the tree is touched. Failures to
// look at an entry or list a folder reach the caller as Failure; files or folders
// that cannot be deleted stay.
void deleteFolderTree(const QString &path);

// The text after the last separator; the whole path when it has none.
QString fileNameOf(const QString &path);
// The text up to and including the last separator; empty when it has none.
QString folderOf(const QString &path);
// The name without its last extension; a name whose only dot leads keeps it.
QString withoutExtension(const QString &name);
// Collapses doubled separators in one pass; a leading run becomes one "/".
QString normalizePath(const QString &path);
// The path between double quotes, the way messages name a path.
QString quoted(const QString &path);

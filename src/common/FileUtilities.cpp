/*
 * Inspects paths on disk through stat and lstat, removes files and folders, and rewrites path
 * texts without touching the disk. The disk checks give false or 0 for an empty path or a failed
 * call instead of raising. deleteFolderTree is the exception: a Failure from listing a folder, or
 * from looking at an entry as a link, reaches its caller. The tree deletion makes each folder
 * owner-writable, empties it depth first (unlinking files and links, recursing only into real
 * folders) and removes the folder last.
 */
#include "common/FileUtilities.h"

#include "common/Failure.h"
#include "common/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using Platform::Separator;

bool pathExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    // stat follows links, so a link whose target is missing reads as absent.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool isFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    // Because stat follows links, a link to a folder counts here; deleteFolderTree uses
    // isSymbolicLink to tell the two apart.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

qint64 regularFileSize(const QString &path)
{
    struct stat info {};
    // lstat looks at the path itself, so a link to a regular file gives 0, as do a folder and a
    // failed call.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return qint64(info.st_size);
}

void removeFile(const QString &path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

void removeFolder(const QString &path)
{
    if (!path.isEmpty())
        ::rmdir(QFile::encodeName(path).constData());
}

namespace {

QStringList listEntries(const QString &folder)
{
    QDir dir(folder);
    if (!dir.isReadable())
        throw Failure(Failure::PermissionDenied, QCoreApplication::translate("Failure", "Permission denied: %1").arg(folder));
    // Hidden and system entries are listed so that none keeps the folder from going; "." and ".."
    // are left out so the recursion never climbs.
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Unsorted);
}

void makeOwnerWritable(const QString &folder)
{
    // Entries of a folder can only be removed while the folder itself is writable.
    const QByteArray native = QFile::encodeName(folder);
    struct stat info {};
    // Adds only the owner's bits and keeps the rest; a failed lstat or chmod is ignored, and the
    // removals below then fail quietly.
    if (::lstat(native.constData(), &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(native.constData(), info.st_mode | S_IRWXU);
}

void deleteRealFolderTree(const QString &path)
{
    makeOwnerWritable(path);
    const QStringList names = listEntries(path);
    const QString prefix = path.endsWith(Separator) ? path : path + Separator;
    for (const QString &name : names) {
        const QString entry = prefix + name;
        // A link is removed as an entry even when it points to a folder; an entry that vanished
        // makes isSymbolicLink throw, ending the whole deletion.
        if (!Platform::isSymbolicLink(entry) && isFolder(entry))
            deleteRealFolderTree(entry);
        else
            removeFile(entry);
    }
    // rmdir succeeds only once every entry is gone, so any entry that stayed keeps the folder.
    removeFolder(path);
}

} // namespace

void deleteFolderTree(const QString &path)
{
    if (!isFolder(path))
        return;
    if (Platform::isSymbolicLink(path)) {
        removeFile(path); // the link goes, what it points to stays
        return;
    }
    deleteRealFolderTree(path);
}

QString fileNameOf(const QString &path)
{
    // "/a/b.txt" has its last separator at 2, giving "b.txt"; with none, the index is -1 and
    // mid(0) is the whole text.
    return path.mid(path.lastIndexOf(Separator) + 1);
}

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(Separator) + 1);
}

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot >= 1 keeps ".bashrc" whole; "a.tar.gz" gives "a.tar".
    return dot >= 1 ? name.left(dot) : name;
}

namespace {

QString collapsePairs(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        // A single pass: "a///b" gives "a//b", because the third separator starts afresh after the
        // skipped second.
        if (text[i] == Separator && i + 1 < text.size() && text[i + 1] == Separator)
            ++i; // the pair becomes one; the scan goes on after it, without overlap
    }
    return result;
}

} // namespace

QString normalizePath(const QString &path)
{
    if (!path.startsWith(Separator))
        return collapsePairs(path);
    qsizetype first = 0;
    while (first < path.size() && path.at(first) == Separator)
        ++first;
    // The whole leading run is skipped first: "///a//b" becomes "/" + "a/b".
    return Separator + collapsePairs(QStringView(path).mid(first));
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

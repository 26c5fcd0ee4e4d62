/*
 * Reads a file's size, nanosecond modification time and inode with stat, following links.
 */
#include "cli/FileFingerprint.h"

#include <QFile>

#include <sys/stat.h>

FileFingerprint FileFingerprint::of(const QString &path)
{
    struct stat info {};
    FileFingerprint print;
    // A failed stat or a non-regular file gives the default print, invalid by its size of -1.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return print;
    print.size = qint64(info.st_size);
    print.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    print.inode = quint64(info.st_ino);
    return print;
}

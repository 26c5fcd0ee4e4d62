/*
 * Wraps the POSIX folder calls: the constructor opens the folder and keeps errno when that fails,
 * next() steps through the entries and sorts each into a Kind by the type the entry reports, and
 * the destructor closes the handle.
 */
#include "filelist/DirectoryReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

DirectoryReader::DirectoryReader(const QByteArray &nativeFolder)
{
    m_dir = ::opendir(nativeFolder.constData());
    if (!m_dir)
        m_error = errno;
}

DirectoryReader::~DirectoryReader()
{
    if (m_dir)
        ::closedir(m_dir);
}

bool DirectoryReader::isSearchable() const
{
    // Looking up "." inside the folder needs exactly that right, and goes by the
    // open folder instead of walking its whole path again.
    return m_dir && ::faccessat(::dirfd(m_dir), ".", X_OK, 0) == 0;
}

bool DirectoryReader::next()
{
    if (!m_dir)
        return false;
    for (;;) {
        // readdir returns null both at the end and on failure, so errno is cleared first; it stays
        // 0 at a normal end.
        errno = 0;
        const dirent *entry = ::readdir(m_dir);
        if (!entry) {
            m_error = errno;
            return false;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // The name points into readdir's own buffer and is only good until the next read or the
        // close.
        m_name = entry->d_name;
        switch (entry->d_type) {
        case DT_DIR:
            m_kind = Kind::Folder;
            break;
        case DT_REG:
            m_kind = Kind::RegularFile;
            break;
        case DT_LNK:
            m_kind = Kind::Link;
            break;
        // Some file systems report no type; callers then have to look for themselves.
        case DT_UNKNOWN:
            m_kind = Kind::Unknown;
            break;
        default:
            m_kind = Kind::Other;
            break;
        }
        return true;
    }
}

#include "DirectoryReader.h"

#include <cerrno>
#include <cstring>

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

bool DirectoryReader::next()
{
    if (!m_dir)
        return false;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(m_dir);
        if (!entry) {
            m_error = errno;
            return false;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        m_name = entry->d_name;
        switch (entry->d_type) {
        case DT_DIR:
            m_kind = Kind::Folder;
            break;
        case DT_LNK:
            m_kind = Kind::Link;
            break;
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

/*
 * Writes one extracted file through a descriptor relative to an open folder. createNew opens the
 * final name exclusively, while createReplacement opens a uniquely named temporary file beside it.
 * write and rewind act on that descriptor. commit sets the modification time, closes the file and
 * renames a temporary over the name. discard, or the destructor, removes whatever was written but
 * not committed.
 */
#include "unzip/engine/OutputFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UnzipEngine {

namespace {

std::string temporaryName()
{
    // The counter is atomic and the process id is part of the name, so threads and concurrent
    // processes get distinct names.
    static std::atomic<unsigned> counter {0};
    return ".quorvane-unzip-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
}

} // namespace

OutputFile::Target OutputFile::inspect(int folder, const std::string &name, time_t &modified)
{
    struct stat info {};
    // With AT_SYMLINK_NOFOLLOW a link is reported as SymbolicLink, not as what it points to; any
    // failure other than ENOENT is Unreadable.
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Target::Missing : Target::Unreadable;
    modified = info.st_mtime;
    if (S_ISLNK(info.st_mode))
        return Target::SymbolicLink;
    if (S_ISDIR(info.st_mode))
        return Target::Folder;
    return Target::File;
}

OutputFile::~OutputFile()
{
    discard();
}

OutputFile::Opened OutputFile::createNew(int folder, const std::string &name, mode_t mode, std::string &reason)
{
    m_folder = folder;
    m_name = name;
    // O_EXCL with O_NOFOLLOW fails with EEXIST on anything at the name, a dangling link included,
    // so this reports Exists and never writes through a link.
    m_fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (m_fd >= 0) {
        m_writtenName = name;
        return Opened::Ok;
    }
    m_lastError = errno;
    reason = std::strerror(m_lastError);
    return m_lastError == EEXIST ? Opened::Exists : Opened::Failed;
}

OutputFile::Opened OutputFile::createReplacement(int folder, const std::string &name, mode_t mode,
                                                 std::string &reason)
{
    m_folder = folder;
    m_name = name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName();
        m_fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            m_writtenName = temporary;
            return Opened::Ok;
        }
        // Only a name collision retries, with the next counter value, up to 100 times; any other
        // error stops at once.
        if (errno != EEXIST)
            break;
    }
    m_lastError = errno;
    reason = std::strerror(m_lastError);
    return Opened::Failed;
}

bool OutputFile::rewind()
{
    if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0) {
        m_lastError = errno;
        return false;
    }
    return true;
}

bool OutputFile::write(const uint8_t *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        // Interrupted writes are retried, and a short write continues with the rest of the data.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes would loop forever, so it counts as EIO.
            m_lastError = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool OutputFile::commit(time_t modified, std::string &reason)
{
    // The access time is left as it is; the modification time becomes the given one, in whole
    // seconds.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
    ::futimens(m_fd, times);
    const int fd = m_fd;
    // m_fd is cleared before closing, so a later discard cannot close the descriptor again.
    m_fd = -1;
    if (::close(fd) != 0) {
        m_lastError = errno;
        reason = std::strerror(errno);
        discard();
        return false;
    }
    // Only a temporary is renamed. On failure, discard unlinks the temporary and the old file
    // stays in place.
    if (m_writtenName != m_name && ::renameat(m_folder, m_writtenName.c_str(), m_folder, m_name.c_str()) != 0) {
        m_lastError = errno;
        reason = std::strerror(errno);
        discard();
        return false;
    }
    // Clearing the name keeps the destructor's discard from removing the committed file.
    m_writtenName.clear();
    return true;
}

void OutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_writtenName.empty()) {
        ::unlinkat(m_folder, m_writtenName.c_str(), 0);
        m_writtenName.clear();
    }
}

} // namespace UnzipEngine

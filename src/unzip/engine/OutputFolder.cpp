#include "OutputFolder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UnzipEngine {

namespace {

constexpr size_t MaxOpenFolders = 256;

// Creates a folder and the missing ones above it. The extraction folder is the
// caller's own choice, so links on its way are followed.
bool makeFolders(const std::string &path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

} // namespace

OutputFolder::OutputFolder(std::string root)
    : m_root(std::move(root))
{
    while (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
}

OutputFolder::~OutputFolder()
{
    forgetAll();
    if (m_rootFd >= 0)
        ::close(m_rootFd);
}

void OutputFolder::forgetAll()
{
    for (const auto &[key, fd] : m_open)
        ::close(fd);
    m_open.clear();
}

std::string OutputFolder::pathOf(const std::string &relative) const
{
    if (m_root.empty())
        return relative;
    if (m_root == "/")
        return m_root + relative;
    return relative.empty() ? m_root : m_root + "/" + relative;
}

OutputFolder::Outcome OutputFolder::openRoot(int &fd, std::string &reason)
{
    if (m_rootFd < 0) {
        const std::string path = m_root.empty() ? std::string(".") : m_root;
        if (!makeFolders(path)) {
            reason = "cannot create " + path + ": " + std::strerror(errno);
            return Outcome::Failed;
        }
        m_rootFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_rootFd < 0) {
            reason = "cannot open " + path + ": " + std::strerror(errno);
            return Outcome::Failed;
        }
    }
    fd = m_rootFd;
    return Outcome::Ok;
}

OutputFolder::Outcome OutputFolder::open(const std::vector<std::string> &folders, int &fd, std::string &reason)
{
    int current = -1;
    const Outcome root = openRoot(current, reason);
    if (root != Outcome::Ok || folders.empty()) {
        fd = current;
        return root;
    }
    std::string key;
    for (const std::string &folder : folders) {
        key += folder;
        key += '/';
    }
    if (const auto found = m_open.find(key); found != m_open.end()) {
        fd = found->second;
        return Outcome::Ok;
    }

    std::string walked;
    int owned = -1; // the intermediate folder opened last, closed once its child is open
    auto fail = [&](Outcome outcome) {
        if (owned >= 0)
            ::close(owned);
        return outcome;
    };
    for (const std::string &folder : folders) {
        walked += folder;
        int child = ::openat(current, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0 && errno == ENOENT) {
            if (::mkdirat(current, folder.c_str(), 0777) != 0 && errno != EEXIST) {
                reason = "cannot create " + pathOf(walked) + ": " + std::strerror(errno);
                return fail(Outcome::Failed);
            }
            child = ::openat(current, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (child < 0) {
            const int error = errno;
            struct stat info {};
            if (::fstatat(current, folder.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
                reason = "path goes through a symbolic link: " + pathOf(walked);
                return fail(Outcome::Refused);
            }
            reason = "cannot open folder " + pathOf(walked) + ": " + std::strerror(error);
            return fail(Outcome::Failed);
        }
        if (owned >= 0)
            ::close(owned);
        owned = child;
        current = child;
        walked += '/';
    }
    if (m_open.size() >= MaxOpenFolders)
        forgetAll();
    m_open.emplace(key, owned);
    fd = owned;
    return Outcome::Ok;
}

} // namespace UnzipEngine

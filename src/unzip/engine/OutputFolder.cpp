#include "unzip/engine/OutputFolder.h"

#include <algorithm>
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

OutputFolder::OutputFolder(std::string root, std::function<void()> beforeClosing,
                           std::function<void(const std::string &)> beforeCreating)
    : m_root(std::move(root))
    , m_beforeClosing(std::move(beforeClosing))
    , m_beforeCreating(std::move(beforeCreating))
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
    // The key of each folder on the way: its relative path with a trailing "/".
    // Most entries go where the one before went: the whole key first.
    std::string whole;
    for (const std::string &folder : folders) {
        whole += folder;
        whole += '/';
    }
    if (const auto found = m_open.find(whole); found != m_open.end()) {
        fd = found->second;
        return Outcome::Ok;
    }
    std::vector<std::string> keys;
    keys.reserve(folders.size());
    std::string key;
    for (const std::string &folder : folders) {
        key += folder;
        key += '/';
        keys.push_back(key);
    }
    // The walk starts at the deepest folder on the way that is open already.
    size_t walked = folders.size();
    while (walked > 0 && m_open.find(keys[walked - 1]) == m_open.end())
        --walked;
    if (walked == folders.size()) {
        fd = m_open.at(keys.back());
        return Outcome::Ok;
    }
    if (m_open.size() + (folders.size() - walked) > MaxOpenFolders) {
        if (m_beforeClosing)
            m_beforeClosing();
        forgetAll();
        walked = 0;
    }
    if (walked > 0)
        current = m_open.at(keys[walked - 1]);

    // Only the deepest folders of the walk are kept (the last one always, as
    // there is room for at least one); the others are closed as soon as the
    // next one is open, so the walk holds at most one folder beyond the kept ones.
    const size_t firstKept = folders.size() - std::min(folders.size() - walked, MaxOpenFolders - m_open.size());
    bool currentKept = true;
    auto leave = [&] {
        if (!currentKept)
            ::close(current);
    };
    auto shown = [&](size_t i) { return pathOf(keys[i].substr(0, keys[i].size() - 1)); };
    for (size_t i = walked; i < folders.size(); ++i) {
        const char *name = folders[i].c_str();
        int child = ::openat(current, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0 && errno == ENOENT) {
            if (m_beforeCreating)
                m_beforeCreating(shown(i));
            if (::mkdirat(current, name, 0777) != 0 && errno != EEXIST) {
                reason = "cannot create " + shown(i) + ": " + std::strerror(errno);
                leave();
                return Outcome::Failed;
            }
            child = ::openat(current, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (child < 0) {
            const int error = errno;
            struct stat info {};
            const bool link = ::fstatat(current, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
            leave();
            if (link) {
                reason = "path goes through a symbolic link: " + shown(i);
                return Outcome::Refused;
            }
            reason = "cannot open folder " + shown(i) + ": " + std::strerror(error);
            return Outcome::Failed;
        }
        leave();
        current = child;
        currentKept = i >= firstKept;
        if (currentKept)
            m_open.emplace(keys[i], child);
    }
    fd = current;
    return Outcome::Ok;
}

} // namespace UnzipEngine

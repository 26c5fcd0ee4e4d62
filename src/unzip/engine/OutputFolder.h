#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace UnzipEngine {

// The extraction folder and the folders below it. Every folder below the root
// is opened one component at a time without following symbolic links, so an
// archive can never write through a link, whoever placed it there. Open
// folders are kept for the next entries in the same place.
class OutputFolder
{
public:
    enum class Outcome { Ok, Refused, Failed };

    // beforeClosing is called before folders handed out earlier are closed:
    // files still being created and written may need them. beforeCreating is
    // called with a folder's display path before it is created: a file still
    // to be created may stand where it is to go.
    explicit OutputFolder(std::string root, std::function<void()> beforeClosing = {},
                          std::function<void(const std::string &)> beforeCreating = {});
    OutputFolder(const OutputFolder &) = delete;
    OutputFolder &operator=(const OutputFolder &) = delete;
    ~OutputFolder();

    // The folder below the root named by the components, created with every
    // missing folder on the way (the root included). fd stays owned here.
    Outcome open(const std::vector<std::string> &folders, int &fd, std::string &reason);

    // The display path of a relative text.
    std::string pathOf(const std::string &relative) const;

private:
    Outcome openRoot(int &fd, std::string &reason);
    void forgetAll();

    std::string m_root;
    std::function<void()> m_beforeClosing;
    std::function<void(const std::string &)> m_beforeCreating;
    int m_rootFd = -1;
    std::unordered_map<std::string, int> m_open;
};

} // namespace UnzipEngine

#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include <sys/types.h>

namespace UnzipEngine {

// One file being written in an open folder. A new file is written under its
// own name; an existing one is replaced only on commit, through a temporary
// file, so a failed entry never leaves a half-written file and the old file
// survives a failed replacement.
class OutputFile
{
public:
    enum class Target { Missing, File, Folder, SymbolicLink, Unreadable };

    // What stands at the name now; the modification time of a file.
    static Target inspect(int folder, const std::string &name, time_t &modified);

    OutputFile() = default;
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;
    ~OutputFile();

    enum class Opened { Ok, Exists, Failed };

    // A new file under its own name; Exists when something stands there.
    Opened createNew(int folder, const std::string &name, mode_t mode, std::string &reason);
    // A temporary file that replaces the name on commit.
    Opened createReplacement(int folder, const std::string &name, mode_t mode, std::string &reason);
    bool write(const uint8_t *data, size_t size);
    // Empties the file, to write it again.
    bool rewind();
    bool commit(time_t modified, std::string &reason);
    // Removes what was written.
    void discard();

    // errno of the last failure.
    int lastError() const { return m_lastError; }

private:
    int m_folder = -1;
    int m_fd = -1;
    std::string m_name;
    std::string m_writtenName;
    int m_lastError = 0;
};

} // namespace UnzipEngine

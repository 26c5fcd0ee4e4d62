/*
 * Turns an archive entry name into a relative output path, or refuses it with a Verdict.
 * fromEntryName splits the name on "/", drops empty and "." components, and keeps the last
 * component as the file name unless the entry is a folder. For example, "a//./b" gives folders
 * {"a"} and name "b". text() joins the parts again, and describe() gives each verdict its message.
 */
#include "unzip/engine/OutputPath.h"

#include <algorithm>

namespace UnzipEngine {

namespace {

// Longer names cannot be opened on Linux anyway, and refusing them keeps the
// work for deep nonsense names small.
constexpr size_t MaxNameLength = 4096;

// "C:" or "C:name": a Windows drive, whose meaning depends on where the
// archive is unpacked; such names are refused everywhere.
bool startsWithDrive(const std::string &component)
{
    // A component shorter than two characters gets letter 0, which fails the letter test, so
    // component[1] is never read past the end.
    const unsigned char letter = static_cast<unsigned char>(component.size() >= 2 ? component[0] : 0);
    return ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && component[1] == ':';
}

} // namespace

OutputPath::Verdict OutputPath::fromEntryName(const std::string &entryName, bool isFolder, bool keepFolders,
                                              bool spaceToUnderscore, OutputPath &path)
{
    // Reset first, so a refused name leaves path empty.
    path = OutputPath();
    if (entryName.size() > MaxNameLength)
        return Verdict::TooLong;
    if (!entryName.empty() && entryName.front() == '/')
        return Verdict::Absolute;

    std::vector<std::string> components;
    size_t start = 0;
    // "<=" also visits the piece after the last "/": "a/b/" yields "a", "b" and "", and the final
    // start of 5 past size 4 ends the loop.
    while (start <= entryName.size()) {
        size_t end = entryName.find('/', start);
        if (end == std::string::npos)
            end = entryName.size();
        std::string component = entryName.substr(start, end - start);
        // Any "..", even one that stays inside such as "a/../b", refuses the whole name.
        if (component == "..")
            return Verdict::LeavesFolder;
        if (!component.empty() && component != ".") {
            // Only the first kept component is tested, so "x/C:y" passes.
            if (components.empty() && startsWithDrive(component))
                return Verdict::DriveLetter;
            // Blanks are replaced after the drive test, so the test sees the name as written.
            if (spaceToUnderscore)
                std::replace(component.begin(), component.end(), ' ', '_');
            components.push_back(std::move(component));
        }
        start = end + 1;
    }
    // Names such as "", "./" or "//" end here.
    if (components.empty())
        return Verdict::Empty;
    // A folder entry never sets name; without keepFolders it yields an entirely empty path that is
    // still Ok.
    if (isFolder) {
        if (keepFolders)
            path.folders = std::move(components);
        return Verdict::Ok;
    }
    path.name = std::move(components.back());
    components.pop_back();
    if (keepFolders)
        path.folders = std::move(components);
    return Verdict::Ok;
}

std::string OutputPath::text() const
{
    std::string result;
    for (const std::string &folder : folders) {
        result += folder;
        result += '/';
    }
    // A folder path ends in "/": folders {"a","b"} give "a/b/".
    return result + name;
}

const char *OutputPath::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ok:
        return "OK";
    case Verdict::Empty:
        return "empty name";
    case Verdict::Absolute:
        return "absolute path";
    case Verdict::DriveLetter:
        return "name begins with a drive letter";
    case Verdict::LeavesFolder:
        return "path leaves the extraction folder";
    case Verdict::TooLong:
        return "name too long";
    }
    // Reached only for a value outside the enumerators.
    return "bad name";
}

} // namespace UnzipEngine

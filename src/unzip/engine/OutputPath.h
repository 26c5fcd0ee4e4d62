#pragma once

#include <string>
#include <vector>

namespace UnzipEngine {

// Where an entry goes below the extraction folder, derived from its archive
// name. Names that would leave the folder are refused here, before anything
// touches the disk.
struct OutputPath
{
    enum class Verdict { Ok, Empty, Absolute, DriveLetter, LeavesFolder, TooLong };

    std::vector<std::string> folders;
    std::string name; // empty for a folder entry

    // keepFolders: the entry's folders are kept (otherwise only its name);
    // spaceToUnderscore: blanks in every written component become "_".
    static Verdict fromEntryName(const std::string &entryName, bool isFolder, bool keepFolders,
                                 bool spaceToUnderscore, OutputPath &path);

    // The relative text, "/" separated.
    std::string text() const;

    static const char *describe(Verdict verdict);
};

} // namespace UnzipEngine

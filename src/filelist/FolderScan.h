#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class InputList;
class StepTrap;

// Scanning a folder and every folder below it for files to add to the list.
// A folder collection is an ordered list of folder paths, each ending with "/".

// The longest path the file system takes, in bytes of its encoded form.
inline constexpr int MaximumPathLength = 4096;

// The names (without folder) of the files directly in the folder that match the
// wildcard pattern ("*" any run, "?" one character, letters in any case), hidden
// files included, folders left out, in natural order (NaturalOrder). A missing folder
// gives no names; a folder that cannot be read is a Failure.
QStringList listFolderFiles(const QString &folder, const QString &pattern);

// A Failure when the folder cannot be opened for listing.
void requireReadableFolder(const QString &folder);

// True when the path names an existing regular file (links followed); false for
// folders, missing paths, other kinds of entry and unusable names.
bool isExistingFile(const QString &path);

// True when a folder name holds a character the scan refuses: a control character
// (below 32, or 127 to 159), or, for the raw name, bytes that are not valid UTF-8.
bool hasBadNameChars(const QString &name);
bool hasBadNameChars(const QByteArray &nativeName);

// The whole scan of one folder: its collection (the folder itself, "/" appended,
// and every folder below it, depth first, subfolders in natural order), then the
// admitted files of each folder of it that match the pattern, in natural order: a
// folder's own files, then those of its first subfolder and everything below it,
// and so on, as a file manager shows the tree. Each folder is read once. Symbolic links below the folder are
// never followed, and folders that cannot be listed are left out quietly. A file is
// admitted unless its name begins with "~", or it is hidden (its name begins with ".")
// and the user may write it; a read-only hidden file, or one reached through a
// symbolic link, is admitted. Failures of the collecting step and of the listing
// are reported through the trap at the steps given. Files and folders whose names
// are not valid UTF-8 are left out (Qt holds paths as text, and such a name would
// not come back to its own bytes); the result is how many, for the caller to say.
int addFolderTree(InputList &list, const QString &folder, const QString &pattern, StepTrap &trap, int collectStep,
                  int listStep);
// The same, each admitted file handed to add.
using FileSink = std::function<void(const QString &path)>;
int addFolderTree(const FileSink &add, const QString &folder, const QString &pattern, StepTrap &trap, int collectStep,
                  int listStep);

// The same with the steps named in the caller's own table (HandlerSteps): the scan
// serves more than one handler, each numbering it its own way.
template <typename Step>
    requires std::is_enum_v<Step>
int addFolderTree(InputList &list, const QString &folder, const QString &pattern, StepTrap &trap, Step collectStep,
                  Step listStep)
{
    return addFolderTree(list, folder, pattern, trap, static_cast<int>(collectStep), static_cast<int>(listStep));
}
template <typename Step>
    requires std::is_enum_v<Step>
int addFolderTree(const FileSink &add, const QString &folder, const QString &pattern, StepTrap &trap, Step collectStep,
                  Step listStep)
{
    return addFolderTree(add, folder, pattern, trap, static_cast<int>(collectStep), static_cast<int>(listStep));
}

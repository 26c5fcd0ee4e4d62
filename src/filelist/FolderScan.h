#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class InputList;
class Prompts;
class StepTrap;

// Scanning a folder and every folder below it for files to add to the list.
// A folder collection is an ordered list of folder paths, each ending with "/".

// The longest path the file system takes, in bytes of its encoded form.
inline constexpr int MaximumPathLength = 4096;

// The names (without folder) of the files directly in the folder that match the
// wildcard pattern ("*" any run, "?" one character, letters in any case), hidden
// files included, folders left out, in the file system's order. A missing folder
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

// Appends every folder below the listed ones to the collection, level by level.
// Folders that cannot be listed are dropped from it; symbolic links below the
// listed folders are never followed. Other failures are reported through prompts
// and the walk goes on.
void GetSubDirectories2016(QStringList &folders, bool recurse, Prompts &prompts);

// The admission rule for a name found in a folder (given without trailing "/"):
// names beginning with "~", paths that are no existing file and hidden writable
// files (attribute value 34) are skipped; the rest is appended normalized.
// A failure to read the attributes reaches the caller.
void AdmitFile(InputList &list, const QString &folder, const QString &name);

// Lists the files of every folder of the collection with the pattern and admits
// them, in collection order. A failure is reported through the trap at the step
// given, and the walk goes on with the next file or folder.
void AddCollectionFiles(InputList &list, const QStringList &folders, const QString &pattern, StepTrap &trap,
                        int step);

// The whole scan of one folder: its collection (the folder itself, "/" appended,
// and every folder below it), then the admitted files of each folder of it that
// match the pattern. Each folder is read once. Failures of the collecting step and
// of the listing are reported through the trap at the steps given.
void addFolderTree(InputList &list, const QString &folder, const QString &pattern, Prompts &prompts,
                   StepTrap &trap, int collectStep, int listStep);

#pragma once

#include <QString>

// The few places where Linux differs from the Windows notions the rest of the
// program is written in. Keep platform specifics here.
namespace Platform {

// Windows-style attribute bits, so the rules that compare attribute values stay as written.
enum Attribute : int {
    ReadOnly = 1,     // the current user may not write it
    Hidden = 2,       // the name begins with "."
    System = 4,       // never set on Linux
    Directory = 16,   // a directory, following symbolic links
    Archive = 32,     // every regular file
    ReparsePoint = 1024, // the path itself is a symbolic link
};

// The attribute value of a path; a Failure when it cannot be read.
int FileAttributes(const QString &path);

// True for "/" (the one root folder on Linux).
bool isRootFolder(const QString &path);

// The separator of paths.
inline constexpr QChar Separator = QLatin1Char('/');

// Processes pending window events, then returns.
void yieldToEventLoop();

// The folder of the running executable, without a trailing separator.
QString programFolder();

// The user's private temporary folder base: TEMP when set and not empty,
// otherwise the system's temporary path. A relative TEMP is taken from the folder
// the program was started in, so the base stays put when the current folder changes.
QString temporaryBase();

} // namespace Platform

#pragma once

#include <QString>

// What the program asks of the system it runs on: the program's folder, the
// temporary base, the event loop, and a few looks at a path.
namespace Platform {

// True when the last part of the path begins with ".": such files are hidden.
bool isHiddenName(const QString &path);
// True when the path itself is a symbolic link. A Failure when it cannot be looked at.
bool isSymbolicLink(const QString &path);
// True when the current user may not write the path; a missing path is not read-only.
bool isReadOnly(const QString &path);

// The separator of paths.
inline constexpr QChar Separator = QLatin1Char('/');

// Processes pending window events, then returns.
void yieldToEventLoop();
// A program without a window has nothing to repaint while a command works, and
// events handled in the middle of a command's steps could end a run under it:
// off, yieldToEventLoop() returns at once.
void setYieldsToEventLoop(bool yields);

// The folder of the running executable, without a trailing separator.
QString programFolder();

// The user's private temporary folder base: TEMP when set and not empty,
// otherwise the system's temporary path. A relative TEMP is taken from the folder
// the program was started in, so the base stays put when the current folder changes.
QString temporaryBase();

} // namespace Platform

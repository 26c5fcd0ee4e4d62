#pragma once

#include <QString>

// The user's desktop folder as the system names it (xdg-user-dir DESKTOP); the
// home folder when that folder does not exist.
QString desktopFolder();

// The default output folder: the given desktop folder with a trailing "/".
// A Failure (5) when the desktop folder could not be resolved (empty).
QString defaultOutputFolder(const QString &desktopFolder);

#pragma once

#include <QString>

// The user's desktop folder as the platform reports it; empty when it has none.
QString desktopFolder();

// The default output folder: the given desktop folder with a trailing "/".
// A Failure (5) when the desktop folder could not be resolved (empty).
QString defaultOutputFolder(const QString &desktopFolder);

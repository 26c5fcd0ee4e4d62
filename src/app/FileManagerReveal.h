#pragma once

#include <QString>

#include <functional>

// Shows a file in the desktop's file manager with the file selected, through the
// file manager's own interface on the session bus (org.freedesktop.FileManager1).
// Without one, openFolder is given the file's folder to open instead.
void revealInFileManager(const QString &file, std::function<void(const QString &folder)> openFolder);

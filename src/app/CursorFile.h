#pragma once

#include <QCursor>
#include <QString>

// Loads a pointer image from a cursor (.cur) or icon (.ico) file. A cursor file's
// hot spot is taken from the file; an icon's is its top-left corner. A Failure
// (481, invalid picture) when the file cannot be read as either.
QCursor loadCursorFile(const QString &path);

#pragma once

#include <QString>

// Paths as the terminal shows them: relative to the current folder when they lie
// below it, absolute otherwise.
namespace DisplayPath {

QString of(const QString &absolutePath);

} // namespace DisplayPath

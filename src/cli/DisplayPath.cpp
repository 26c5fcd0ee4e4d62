/*
 * Renders a path relative to the current folder when it lies below it.
 */
#include "cli/DisplayPath.h"

#include <QDir>

namespace DisplayPath {

QString of(const QString &absolutePath)
{
    if (absolutePath.isEmpty())
        return absolutePath;
    const QString relative = QDir::current().relativeFilePath(absolutePath);
    // A leading ".." means it lies outside, so the absolute path is kept.
    return relative.startsWith(QLatin1String("..")) ? absolutePath : relative;
}

} // namespace DisplayPath

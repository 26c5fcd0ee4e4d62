/*
 * Checks the named output folder before any conversion, returning its cleaned absolute path and,
 * when it is unusable, a translated problem.
 */
#include "cli/OutputFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

OutputFolder::Checked OutputFolder::check(const QString &given)
{
    const QString typed = given.isEmpty() ? QStringLiteral(".") : given;
    const QFileInfo folder(typed);
    Checked checked;
    checked.absolute = QDir::cleanPath(folder.absoluteFilePath());
    const char *problem = nullptr;
    if (!folder.exists())
        problem = QT_TRANSLATE_NOOP("OutputFolder", "output folder does not exist: %1");
    else if (!folder.isDir())
        problem = QT_TRANSLATE_NOOP("OutputFolder", "output folder is not a folder: %1");
    else if (::access(QFile::encodeName(checked.absolute).constData(), W_OK | X_OK) != 0)
        problem = QT_TRANSLATE_NOOP("OutputFolder", "output folder is not writable: %1");
    if (problem)
        checked.problem = QCoreApplication::translate("OutputFolder", problem).arg(typed);
    return checked;
}

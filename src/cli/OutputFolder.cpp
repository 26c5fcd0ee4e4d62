#include "cli/OutputFolder.h"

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
    if (!folder.exists())
        checked.problem = QStringLiteral("output folder does not exist: ");
    else if (!folder.isDir())
        checked.problem = QStringLiteral("output folder is not a folder: ");
    else if (::access(QFile::encodeName(checked.absolute).constData(), W_OK | X_OK) != 0)
        checked.problem = QStringLiteral("output folder is not writable: ");
    if (!checked.problem.isEmpty())
        checked.problem += typed;
    return checked;
}

#include "DefaultOutputFolder.h"

#include "Failure.h"

#include <QStandardPaths>

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString defaultOutputFolder(const QString &desktopFolder)
{
    if (desktopFolder.isEmpty())
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("The desktop folder cannot be found"));
    if (desktopFolder.endsWith(QLatin1Char('/')))
        return desktopFolder;
    return desktopFolder + QLatin1Char('/');
}

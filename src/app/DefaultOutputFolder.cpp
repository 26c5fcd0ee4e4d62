#include "app/DefaultOutputFolder.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString desktopFolder()
{
    // Qt follows the user's XDG_DESKTOP_DIR; many fresh accounts name a folder there
    // that was never made, and Start would then refuse the default.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

QString defaultOutputFolder(const QString &desktopFolder)
{
    if (desktopFolder.isEmpty())
        throw Failure(Failure::InvalidProcedureCall, QCoreApplication::translate("DefaultOutputFolder", "The desktop folder cannot be found"));
    if (desktopFolder.endsWith(QLatin1Char('/')))
        return desktopFolder;
    return desktopFolder + QLatin1Char('/');
}

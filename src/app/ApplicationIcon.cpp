/*
 * Builds the program icon from four embedded PNG sizes, and throws a FileNotFound Failure only
 * when none of them could be read.
 */
#include "app/ApplicationIcon.h"

#include "common/Failure.h"

#include <QCoreApplication>

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/quorvane/icons/quorvane-%1.png").arg(size), QSize(size, size));
    if (icon.availableSizes().isEmpty())
        throw Failure(Failure::FileNotFound, QCoreApplication::translate("ApplicationIcon", "The application icon is missing"));
    return icon;
}

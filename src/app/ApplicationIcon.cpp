#include "app/ApplicationIcon.h"

#include "common/Failure.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/quorvane/icons/quorvane-%1.png").arg(size), QSize(size, size));
    if (icon.availableSizes().isEmpty())
        throw Failure(Failure::FileNotFound, QStringLiteral("The application icon is missing"));
    return icon;
}

#include "ApplicationTitle.h"

QString MakeApplicationTitle(const QString &productName)
{
    QString title = productName;
    do {
        const qsizetype space = title.lastIndexOf(QLatin1Char(' '));
        if (space < 0)
            break; // nothing left to cut at
        title.truncate(space);
    } while (title.size() > 40);
    return title;
}

QString ApplicationTitle()
{
    return MakeApplicationTitle(QString::fromUtf16(ProductName));
}

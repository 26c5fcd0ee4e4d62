/*
 * Cuts a product name at spaces to make a message box caption.
 */
#include "common/ApplicationTitle.h"

QString makeApplicationTitle(const QString &productName)
{
    QString title = productName;
    // The body runs first, so a name with a space always loses its last word: "A B" becomes "A".
    do {
        const qsizetype space = title.lastIndexOf(QLatin1Char(' '));
        if (space < 0)
            break; // nothing left to cut at
        title.truncate(space);
    } while (title.size() > 40);
    return title;
}

QString applicationTitle()
{
    return makeApplicationTitle(QString::fromUtf16(ProductName));
}

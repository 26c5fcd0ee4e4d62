/*
 * Turns a link written inside one archive entry into the root-relative path of the entry it names,
 * or an empty string.
 */
#include "conversion/EpubHref.h"

#include <QDir>
#include <QUrl>

namespace EpubHref {

QString resolve(const QString &fromEntry, const QString &href)
{
    const QUrl url(href.trimmed());
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty())
        return QString();
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return QString(); // a link into the same entry
    const qsizetype slash = fromEntry.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : fromEntry.left(slash + 1);
    // A leading slash starts from the archive root; otherwise the link starts from fromEntry's
    // folder, e.g. "OEBPS/text/ch1.xhtml" with "../img/a.png" cleans to "OEBPS/img/a.png".
    const QString joined = path.startsWith(QLatin1Char('/')) ? path.mid(1) : folder + path;
    const QString clean = QDir::cleanPath(joined);
    if (clean.isEmpty() || clean == QLatin1String(".") || clean.startsWith(QLatin1String("../")) || clean == QLatin1String("..")
        || clean.startsWith(QLatin1Char('/')))
        return QString();
    return clean;
}

} // namespace EpubHref

/*
 * Reduces a book's PictureBookSpine to counts that decide whether the pages path is taken. It also
 * holds the static helpers that build the pages converter's command line and read its output and
 * the run's options.
 */
#include "conversion/PicturePages.h"

#include "conversion/PictureBookSpine.h"

#include <QRegularExpression>

#include <algorithm>

PicturePages PicturePages::of(const QString &epubPath)
{
    const PictureBookSpine spine = PictureBookSpine::read(epubPath);
    PicturePages pages;
    pages.m_pictureBook = spine.isPictureBook();
    pages.m_pages = int(spine.pages.size());
    pages.m_otherItems = spine.otherItems;
    pages.m_missingItems = spine.missingItems;
    return pages;
}

QString PicturePages::warning(bool rescued) const
{
    // With 2 missing pages and, when rescued, 1 other item, the text reads "the result may be
    // incomplete (2 pages are missing from the EPUB, 1 page that is not a picture was left out)".
    QStringList lacks;
    if (m_missingItems > 0)
        lacks.append(m_missingItems == 1 ? tr("1 page is missing from the EPUB")
                                         : tr("%1 pages are missing from the EPUB").arg(m_missingItems));
    // Non-picture items are mentioned only when rescued; a book taken at once has none, because
    // isPictureBook requires otherItems to be 0.
    if (rescued && m_otherItems > 0)
        lacks.append(m_otherItems == 1
                         ? tr("1 page that is not a picture was left out")
                         : tr("%1 pages that are not pictures were left out").arg(m_otherItems));
    if (lacks.isEmpty())
        return QString();
    // The status column shows the part before " (".
    //: %1 what is missing, one or two of the texts above
    return tr("the result may be incomplete (%1)").arg(lacks.join(QStringLiteral(", ")));
}

QStringList PicturePages::arguments(const QString &epub, const QString &output, int dpi, const QString &workFolder)
{
    QStringList arguments{QStringLiteral("--dpi"), QString::number(dpi)};
    if (!workFolder.isEmpty())
        arguments += QStringList{QStringLiteral("--work-folder"), workFolder};
    // The work folder is passed only when one is given, and "--" is the usual end-of-options mark
    // before the EPUB path: "--dpi 300 -o out.djvu -- book.epub".
    arguments += QStringList{QStringLiteral("-o"), output, QStringLiteral("--"), epub};
    return arguments;
}

std::optional<int> PicturePages::pageOf(const QString &line)
{
    // At most nine digits keeps toInt within int range, and the whole trimmed line must match, so
    // "page 3 of 40 done" gives nothing.
    static const QRegularExpression expression(QStringLiteral("^page (\\d{1,9}) of \\d{1,9}$"));
    const auto match = expression.match(line.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

bool PicturePages::isEmptySpineError(const QString &line)
{
    return line.contains(QLatin1String("OEBError: Spine is empty"));
}

int PicturePages::dpiOf(const QStringList &secondStageOptions)
{
    // Only the first "-d" counts: "-d 10" gives 25 and "-d 9000" gives 6000, while a missing,
    // non-numeric or non-positive value gives 300.
    const qsizetype at = secondStageOptions.indexOf(QStringLiteral("-d"));
    if (at >= 0 && at + 1 < secondStageOptions.size()) {
        bool ok = false;
        const int dpi = secondStageOptions.at(at + 1).toInt(&ok);
        // DjVuLibre's encoders take no resolution outside these bounds.
        if (ok && dpi > 0)
            return std::clamp(dpi, MinDpi, MaxDpi);
    }
    return DefaultDpi;
}

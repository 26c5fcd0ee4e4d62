/*
 * Parses pdftotext's bbox-layout markup one page element at a time. nextPage fills a PdfPage from
 * the reader's current position and stops at that page's end tag. error reports the reader's
 * failure afterwards, and read loops nextPage over a whole device.
 */
#include "conversion/PdfWordLayout.h"

namespace {

QRectF boxOf(const QXmlStreamAttributes &attributes)
{
    const double left = attributes.value(QLatin1String("xMin")).toDouble();
    const double top = attributes.value(QLatin1String("yMin")).toDouble();
    const double right = attributes.value(QLatin1String("xMax")).toDouble();
    const double bottom = attributes.value(QLatin1String("yMax")).toDouble();
    // normalized swaps reversed corners, so width and height are never negative; a missing
    // attribute reads as 0.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

} // namespace

PdfWordLayout::PdfWordLayout(QIODevice *device)
    : m_xml(device)
{
    // Only the document's own markup counts; its DTD is never fetched.
}

bool PdfWordLayout::nextPage(PdfPage &page)
{
    bool inPage = false;
    // Cleared first, so a reused PdfPage never carries lines over from an earlier page.
    page = PdfPage();
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement && inPage && m_xml.name() == QLatin1String("page"))
            return true;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = m_xml.name();
        if (name == QLatin1String("page")) {
            inPage = true;
            page.size = QSizeF(m_xml.attributes().value(QLatin1String("width")).toDouble(),
                               m_xml.attributes().value(QLatin1String("height")).toDouble());
        } else if (name == QLatin1String("line") && inPage) {
            page.lines.append(PdfLine{boxOf(m_xml.attributes()), {}});
        } else if (name == QLatin1String("word") && !page.lines.isEmpty()) {
            const QRectF box = boxOf(m_xml.attributes());
            // readElementText consumes everything up to the word's end tag, so the loop never sees
            // the word's inner text or children.
            page.lines.last().words.append(PdfWord{box, m_xml.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
    }
    return false;
}

QString PdfWordLayout::error() const
{
    if (!m_xml.hasError())
        return QString();
    //: %1 the XML reader's reason, %2 a line number
    return tr("the PDF's words could not be read (%1, line %2)").arg(m_xml.errorString()).arg(m_xml.lineNumber());
}

QList<PdfPage> PdfWordLayout::read(QIODevice &device, QString *error)
{
    PdfWordLayout layout(&device);
    QList<PdfPage> pages;
    PdfPage page;
    while (layout.nextPage(page))
        pages.append(page);
    if (error)
        *error = layout.error();
    // Pages read before a failure are dropped as well, so a caller gets the whole document or
    // nothing.
    return layout.error().isEmpty() ? pages : QList<PdfPage>();
}

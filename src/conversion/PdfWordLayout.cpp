#include "conversion/PdfWordLayout.h"

#include <QXmlStreamReader>

namespace {

QRectF boxOf(const QXmlStreamAttributes &attributes)
{
    const double left = attributes.value(QLatin1String("xMin")).toDouble();
    const double top = attributes.value(QLatin1String("yMin")).toDouble();
    const double right = attributes.value(QLatin1String("xMax")).toDouble();
    const double bottom = attributes.value(QLatin1String("yMax")).toDouble();
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

} // namespace

QList<PdfPage> PdfWordLayout::read(QIODevice &device, QString *error)
{
    QList<PdfPage> pages;
    QXmlStreamReader xml(&device);
    // Only the document's own markup counts; its DTD is never fetched.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("page")) {
            PdfPage page;
            page.size = QSizeF(xml.attributes().value(QLatin1String("width")).toDouble(),
                               xml.attributes().value(QLatin1String("height")).toDouble());
            pages.append(page);
        } else if (name == QLatin1String("line") && !pages.isEmpty()) {
            pages.last().lines.append(PdfLine{boxOf(xml.attributes()), {}});
        } else if (name == QLatin1String("word") && !pages.isEmpty() && !pages.last().lines.isEmpty()) {
            const QRectF box = boxOf(xml.attributes());
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            pages.last().lines.last().words.append(PdfWord{box, text});
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("the PDF's words could not be read (%1, line %2)")
                         .arg(xml.errorString())
                         .arg(xml.lineNumber());
        return {};
    }
    return pages;
}

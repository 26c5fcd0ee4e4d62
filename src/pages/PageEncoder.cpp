#include "pages/PageEncoder.h"

namespace PageEncoder {

Kind kindOf(const QImage &page)
{
    if (!page.allGray())
        return Kind::Colour;
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] != 0 && line[x] != 255)
                return Kind::Grey;
        }
    }
    return Kind::Bitonal;
}

Call prepare(const QImage &page, const QString &base, const QString &djvu, int dpi)
{
    const Kind kind = kindOf(page);
    const QString dpiText = QString::number(dpi);
    Call call;
    switch (kind) {
    case Kind::Bitonal:
        call.input = base + QStringLiteral(".pbm");
        if (!page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(call.input, "PBM"))
            return {};
        call.tool = QStringLiteral("cjb2");
        break;
    case Kind::Grey:
        call.input = base + QStringLiteral(".pgm");
        if (!page.convertToFormat(QImage::Format_Grayscale8).save(call.input, "PGM"))
            return {};
        call.tool = QStringLiteral("c44");
        break;
    case Kind::Colour:
        call.input = base + QStringLiteral(".ppm");
        if (!page.convertToFormat(QImage::Format_RGB32).save(call.input, "PPM"))
            return {};
        call.tool = QStringLiteral("c44");
        break;
    }
    call.arguments = QStringList{QStringLiteral("-dpi"), dpiText, call.input, djvu};
    return call;
}

} // namespace PageEncoder

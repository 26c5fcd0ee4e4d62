/*
 * Turns a rendered page into an input file and a command for a DjVuLibre encoder. kindOf
 * classifies the page as bitonal, grey or colour. prepare writes a PBM, PGM or PPM file to match
 * and returns cjb2 or c44 arguments, or an empty Call when writing fails.
 */
#include "pages/PageEncoder.h"

#include <QFile>

namespace {

// A binary PGM or PPM file. Its header carries a comment: c44 reads the first 16
// bytes of a file to tell its format, and the smallest pages are shorter than that.
bool writeGreyOrColour(const QImage &page, bool colour, const QString &path)
{
    const QImage pixels = page.convertToFormat(colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    QFile file(path);
    if (pixels.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // For a 2×1 grey page the header is "P5\n# quorvane-pages\n2 1\n255\n". The comment alone puts
    // the header past 16 bytes.
    const QByteArray header = (colour ? QByteArrayLiteral("P6") : QByteArrayLiteral("P5"))
        + QByteArrayLiteral("\n# quorvane-pages\n") + QByteArray::number(pixels.width()) + ' '
        + QByteArray::number(pixels.height()) + QByteArrayLiteral("\n255\n");
    if (file.write(header) != header.size())
        return false;
    // QImage pads scanlines to 4 bytes, so only width times channels bytes are written per row. A
    // colour row 5 pixels wide writes 15 bytes from a 16-byte scanline.
    const qsizetype rowBytes = qsizetype(pixels.width()) * (colour ? 3 : 1);
    for (int y = 0; y < pixels.height(); ++y) {
        if (file.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    return file.flush();
}

} // namespace

namespace PageEncoder {

Kind kindOf(const QImage &page)
{
    // allGray is the cheap test, which rejects colour pages before the per-pixel pass.
    if (!page.allGray())
        return Kind::Colour;
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // A single pixel other than pure black (0) or white (255), such as 128, makes the page
            // grey.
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
        // At this point every pixel is 0 or 255, so thresholding maps them exactly.
        if (!page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(call.input, "PBM"))
            return {};
        call.tool = QStringLiteral("cjb2");
        break;
    case Kind::Grey:
        call.input = base + QStringLiteral(".pgm");
        if (!writeGreyOrColour(page, false, call.input))
            return {};
        call.tool = QStringLiteral("c44");
        break;
    case Kind::Colour:
        call.input = base + QStringLiteral(".ppm");
        if (!writeGreyOrColour(page, true, call.input))
            return {};
        call.tool = QStringLiteral("c44");
        break;
    }
    // Example: "-dpi 300 page.pgm p0001.djvu".
    call.arguments = QStringList{QStringLiteral("-dpi"), dpiText, call.input, djvu};
    return call;
}

} // namespace PageEncoder

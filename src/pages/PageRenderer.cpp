/*
 * Turns the bytes of one page file into an image for a DjVu page. Raster pages are decoded by Qt,
 * and when too large they are decoded straight to a size within MaxSide and MaxPixels. SVG pages
 * are drawn onto a white canvas sized from the view box and the resolution. Transparent pixels end
 * up over white, so no returned image keeps an alpha channel. An SVG page that links pictures of
 * the book is first copied into the scratch folder with those pictures written beside it, and the
 * folder is emptied before the copy and again after drawing.
 */
#include "pages/PageRenderer.h"

#include "conversion/BookEntries.h"
#include "conversion/EpubHref.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace {

constexpr double CssPixelsPerInch = 96.0;
// One file of the book, as stored; a larger one is refused rather than read.
constexpr qint64 MaxEntryBytes = qint64(256) << 20;

// The size that fits both limits, keeping the proportions.
QSize fitted(QSize size)
{
    // The side limit is applied first, then the area limit if still needed: 40000 by 30000 scales
    // by about 0.819 to roughly 32767 by 24575, which is still about 805 million pixels, so the
    // scale drops to about 0.316 and the result is 12649 by 9486.
    double scale = 1.0;
    if (size.width() > PageRenderer::MaxSide || size.height() > PageRenderer::MaxSide)
        scale = double(PageRenderer::MaxSide) / std::max(size.width(), size.height());
    const double pixels = double(size.width()) * size.height() * scale * scale;
    if (pixels > double(PageRenderer::MaxPixels))
        scale *= std::sqrt(double(PageRenderer::MaxPixels) / pixels);
    // A size already within both limits comes back unchanged, so this only ever shrinks.
    if (scale >= 1.0)
        return size;
    // Each side keeps at least 1 pixel, so a very thin image cannot shrink to an empty size.
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

QImage onWhite(const QImage &image)
{
    // Without alpha only the format changes: grayscale images keep one byte per pixel, and all
    // others become RGB32.
    if (!image.hasAlphaChannel())
        return image.isGrayscale() ? image.convertToFormat(QImage::Format_Grayscale8)
                                   : image.convertToFormat(QImage::Format_RGB32);
    // With alpha, the image is painted over a white page, so transparent areas come out white.
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, image);
    painter.end();
    return page;
}

PageRenderer::Result failed(const QString &problem)
{
    return PageRenderer::Result{QImage(), problem};
}

PageRenderer::Result renderImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format: a page's declared type is sometimes wrong.
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // size() reads only the header, so the scaled size is set before any pixel is decoded; when
    // the format cannot report its size, the image is read at full size.
    const QSize size = reader.size();
    if (size.isValid() && fitted(size) != size)
        reader.setScaledSize(fitted(size));
    const QImage image = reader.read();
    if (image.isNull())
        return failed(reader.errorString());
    return PageRenderer::Result{onWhite(image), QString()};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

PageRenderer::Result drawSvg(QSvgRenderer &renderer, int dpi)
{
    if (!renderer.isValid())
        return failed(QStringLiteral("not a valid SVG document"));
    const QRectF viewBox = renderer.viewBoxF();
    // Without a view box, the document's default size is used instead.
    const QSizeF size = viewBox.isEmpty() ? QSizeF(renderer.defaultSize()) : viewBox.size();
    if (size.isEmpty())
        return failed(QStringLiteral("the SVG page has no size"));
    QImage page(PageRenderer::svgPixels(size, dpi), QImage::Format_RGB32);
    // A null image here means the pixel buffer could not be allocated.
    if (page.isNull())
        return failed(QStringLiteral("not enough memory for the page"));
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The drawing is stretched over the whole page; svgPixels scales both sides by one factor, so
    // proportions hold up to rounding.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(page.size())));
    painter.end();
    return PageRenderer::Result{page, QString()};
}

PageRenderer::Result renderSvg(const QByteArray &bytes, int dpi)
{
    QSvgRenderer renderer(bytes);
    return drawSvg(renderer, dpi);
}

} // namespace

namespace PageRenderer {

QSize svgPixels(const QSizeF &viewBox, int dpi)
{
    // Example: a 600 by 800 view box at 300 dpi gives a scale of 3.125 and 1875 by 2500 pixels,
    // well under both limits, so shrink stays 1.
    const double scale = dpi / CssPixelsPerInch;
    // Each side is rounded and clamped to between 1 and 1e9 before the limits apply, so a zero or
    // huge view box still gives a usable size.
    const double width = std::clamp(std::round(viewBox.width() * scale), 1.0, 1e9);
    const double height = std::clamp(std::round(viewBox.height() * scale), 1.0, 1e9);
    // The smallest of the two side factors and the area factor wins; capping at 1.0 means a page
    // is never enlarged.
    const double shrink = std::min({1.0, MaxSide / width, MaxSide / height,
                                     std::sqrt(double(MaxPixels) / (width * height))});
    return QSize(std::max(1, int(width * shrink)), std::max(1, int(height * shrink)));
}

Result render(const QByteArray &bytes, const PicturePage &page, int dpi)
{
    return page.isSvg() ? renderSvg(bytes, dpi) : renderImage(bytes);
}

QList<SvgPicture> svgPictures(const QByteArray &svg, const QString &svgEntry)
{
    QList<SvgPicture> pictures;
    QXmlStreamReader xml(svg);
    // With namespace processing off, names keep their prefixes, so prefixed forms such as
    // "svg:image" or "xlink:href" are matched by suffix alongside the plain names.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView element = xml.qualifiedName();
        if (!xml.isStartElement()
            || (element != QLatin1StringView("image") && !element.endsWith(QLatin1StringView(":image"))))
            continue;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QStringView name = attribute.qualifiedName();
            if (name != QLatin1StringView("href") && !name.endsWith(QLatin1StringView(":href")))
                continue;
            // Only the part before '#' names a file; a fragment is dropped.
            const QString href = attribute.value().toString().section(QLatin1Char('#'), 0, 0);
            const QString entry = EpubHref::resolve(svgEntry, href);
            // A link for which EpubHref::resolve gives an empty entry is left out and never
            // copied.
            if (!entry.isEmpty())
                pictures.append(SvgPicture{href, entry});
        }
    }
    return pictures;
}

Result render(const BookEntries &book, const PicturePage &page, int dpi, const QString &scratchFolder)
{
    // A missing entry, or one the read refuses for its size, fails the page here.
    const auto bytes = book.read(page.path, MaxEntryBytes);
    if (!bytes)
        return failed(QStringLiteral("it cannot be read from the book"));
    if (!page.isSvg())
        return renderImage(*bytes);
    const QList<SvgPicture> pictures = svgPictures(*bytes, page.path);
    // An SVG that names no pictures of the book is drawn from memory, and the scratch folder is
    // not touched.
    if (pictures.isEmpty())
        return renderSvg(*bytes, dpi);

    // Leftovers of an earlier page are cleared so they cannot be picked up by this one.
    QDir(scratchFolder).removeRecursively();
    // The copy keeps the page's path inside the scratch folder, so its relative links point where
    // they did in the book.
    const QString copy = scratchFolder + QLatin1Char('/') + page.path;
    const QString beside = QFileInfo(copy).absolutePath();
    for (const SvgPicture &picture : pictures) {
        const auto pictureBytes = book.read(picture.entry, MaxEntryBytes);
        if (!pictureBytes)
            return failed(QStringLiteral("its picture ") + picture.entry + QStringLiteral(" is missing from the book"));
        // Where Qt will look: the link as a path from the SVG file; never outside the scratch folder.
        const QString target = QDir::cleanPath(beside + QLatin1Char('/') + picture.href);
        // For page OEBPS/p1.svg, href ../img/a.jpg lands at scratch/img/a.jpg and is written;
        // ../../a.jpg cleans to a path above the scratch folder and fails the page.
        if (!target.startsWith(scratchFolder + QLatin1Char('/')) || !writeFile(target, *pictureBytes))
            return failed(QStringLiteral("its picture ") + picture.entry + QStringLiteral(" cannot be placed beside it"));
    }
    if (!writeFile(copy, *bytes))
        return failed(QStringLiteral("it cannot be written to ") + scratchFolder);
    // Loading from the file rather than from the bytes lets Qt find the pictures written beside
    // it.
    QSvgRenderer renderer(copy);
    Result result = drawSvg(renderer, dpi);
    // The folder is emptied whether drawing succeeded or not.
    QDir(scratchFolder).removeRecursively();
    return result;
}

} // namespace PageRenderer

#include "pages/PageRenderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr double CssPixelsPerInch = 96.0;

// The size that fits both limits, keeping the proportions.
QSize fitted(QSize size)
{
    double scale = 1.0;
    if (size.width() > PageRenderer::MaxSide || size.height() > PageRenderer::MaxSide)
        scale = double(PageRenderer::MaxSide) / std::max(size.width(), size.height());
    const double pixels = double(size.width()) * size.height() * scale * scale;
    if (pixels > double(PageRenderer::MaxPixels))
        scale *= std::sqrt(double(PageRenderer::MaxPixels) / pixels);
    if (scale >= 1.0)
        return size;
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.isGrayscale() ? image.convertToFormat(QImage::Format_Grayscale8)
                                   : image.convertToFormat(QImage::Format_RGB32);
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
    const QSize size = reader.size();
    if (size.isValid() && fitted(size) != size)
        reader.setScaledSize(fitted(size));
    const QImage image = reader.read();
    if (image.isNull())
        return failed(reader.errorString());
    return PageRenderer::Result{onWhite(image), QString()};
}

PageRenderer::Result renderSvg(const QByteArray &bytes, int dpi)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return failed(QStringLiteral("not a valid SVG document"));
    const QRectF viewBox = renderer.viewBoxF();
    const QSizeF size = viewBox.isEmpty() ? QSizeF(renderer.defaultSize()) : viewBox.size();
    if (size.isEmpty())
        return failed(QStringLiteral("the SVG page has no size"));
    QImage page(PageRenderer::svgPixels(size, dpi), QImage::Format_RGB32);
    if (page.isNull())
        return failed(QStringLiteral("not enough memory for the page"));
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(page.size())));
    painter.end();
    return PageRenderer::Result{page, QString()};
}

} // namespace

namespace PageRenderer {

QSize svgPixels(const QSizeF &viewBox, int dpi)
{
    const double scale = dpi / CssPixelsPerInch;
    const double width = std::clamp(std::round(viewBox.width() * scale), 1.0, 1e9);
    const double height = std::clamp(std::round(viewBox.height() * scale), 1.0, 1e9);
    const double shrink = std::min({1.0, MaxSide / width, MaxSide / height,
                                     std::sqrt(double(MaxPixels) / (width * height))});
    return QSize(std::max(1, int(width * shrink)), std::max(1, int(height * shrink)));
}

Result render(const QByteArray &bytes, const PicturePage &page, int dpi)
{
    return page.isSvg() ? renderSvg(bytes, dpi) : renderImage(bytes);
}

} // namespace PageRenderer

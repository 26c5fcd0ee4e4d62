#pragma once

#include "conversion/PictureBookSpine.h"

#include <QByteArray>
#include <QImage>

// Turns one page file of a picture book into pixels: an image at its own size
// (decoded by Qt, its orientation applied), an SVG at its view box drawn at the
// run's resolution. Both on white, since a DjVu page has no transparency.
namespace PageRenderer {

// Larger pages are scaled down to fit: DjVu's side limit, and a bound on memory.
constexpr int MaxSide = 32767;
constexpr qint64 MaxPixels = qint64(120) * 1000 * 1000;

struct Result {
    QImage image;   // RGB32 or Grayscale8; null on failure
    QString problem;
};

// The size in pixels of an SVG page whose view box (in CSS pixels, 96 to the inch)
// is drawn at dpi.
QSize svgPixels(const QSizeF &viewBox, int dpi);

Result render(const QByteArray &bytes, const PicturePage &page, int dpi);

} // namespace PageRenderer

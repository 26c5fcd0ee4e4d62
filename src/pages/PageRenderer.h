#pragma once

#include "conversion/PictureBookSpine.h"

class BookEntries;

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

// A page from its bytes alone.
Result render(const QByteArray &bytes, const PicturePage &page, int dpi);

// A page of the book. An SVG page that draws pictures of the book (<image
// href="p1.jpg">) is drawn from a copy in scratchFolder with those pictures
// beside it, since Qt finds such pictures only beside an SVG file; a picture it
// names that the book lacks fails the page rather than leave a blank.
Result render(const BookEntries &book, const PicturePage &page, int dpi, const QString &scratchFolder);

// A picture an SVG page draws: the link as written (which Qt takes as a file path
// beside the SVG file, without decoding it) and the book's entry it names.
struct SvgPicture {
    QString href;
    QString entry;
};

// The pictures of the book that an SVG page's <image> elements name.
QList<SvgPicture> svgPictures(const QByteArray &svg, const QString &svgEntry);

} // namespace PageRenderer

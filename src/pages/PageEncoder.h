#pragma once

#include <QImage>
#include <QStringList>

// How one rendered page becomes a one-page DjVu file. A page of only black and
// white (line art, text, scanned bitonal pages) goes to cjb2, which stores it
// without loss in a fraction of the size; every other page (photographs, colour
// and grey artwork) to c44's wavelet coding, grey pages as grey. Both read the
// page from a netpbm file written beside the result.
namespace PageEncoder {

enum class Kind { Bitonal, Grey, Colour };

struct Call {
    QString tool; // "c44" or "cjb2"
    QStringList arguments;
    QString input; // the netpbm file to remove once the tool has run
};

Kind kindOf(const QImage &page);

// Writes the page to base + ".pbm"/".pgm"/".ppm" and says how to encode it into
// djvu; nothing (an empty tool) when the page cannot be written.
Call prepare(const QImage &page, const QString &base, const QString &djvu, int dpi);

} // namespace PageEncoder

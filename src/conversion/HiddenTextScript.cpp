/*
 * Builds text in the DjVu editor's script language. It parses page sizes from the editor's size
 * output. For each page it writes a select and then either a set-txt block of line and word boxes
 * or, for a wordless page, remove-txt. A final save-bundled line ends the script. Word order
 * within each line comes from LogicalOrder::ofLine, and PageScale maps boxes from PDF points to
 * pixels.
 */
#include "conversion/HiddenTextScript.h"

#include "conversion/LogicalOrder.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class PageScale
{
public:
    // A point size of zero or less gives a factor of 0, which collapses every box to zero width
    // and height.
    PageScale(QSizeF points, QSize pixels)
        : m_pixels(pixels)
        , m_x(points.width() > 0 ? pixels.width() / points.width() : 0.0)
        , m_y(points.height() > 0 ? pixels.height() / points.height() : 0.0)
    {
    }

    PixelBox of(const QRectF &box) const
    {
        PixelBox pixels;
        pixels.left = clamp(std::floor(box.left() * m_x), m_pixels.width());
        pixels.right = clamp(std::ceil(box.right() * m_x), m_pixels.width());
        // The y axis flips from a top-left origin to a bottom-left one, rounding outward so that
        // the box covers the word: on a 3300-pixel-high page at scale 1, top 100 and bottom 200
        // give bottom 3100 and top 3200.
        pixels.bottom = m_pixels.height() - clamp(std::ceil(box.bottom() * m_y), m_pixels.height());
        pixels.top = m_pixels.height() - clamp(std::floor(box.top() * m_y), m_pixels.height());
        return pixels;
    }

private:
    // Coordinates outside the page are held at its edges, so none is negative or beyond the pixel
    // size.
    static int clamp(double value, int limit) { return int(std::clamp(value, 0.0, double(limit))); }

    QSize m_pixels;
    double m_x;
    double m_y;
};

QByteArray numbers(const PixelBox &box)
{
    return QByteArray::number(box.left) + ' ' + QByteArray::number(box.bottom) + ' ' + QByteArray::number(box.right)
        + ' ' + QByteArray::number(box.top);
}

// What a search should find: compatibility forms (presentation forms, ligatures) as plain letters.
QString searchable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).trimmed();
}

} // namespace

QList<QSize> HiddenTextScript::pageSizesOf(const QStringList &sizeLines)
{
    static const QRegularExpression size(QStringLiteral("^width=(\\d+) height=(\\d+)"));
    QList<QSize> sizes;
    for (const QString &line : sizeLines) {
        const QRegularExpressionMatch match = size.match(line);
        // One line of another form empties the whole list, so a caller gets no sizes rather than a
        // list shifted against the pages.
        if (!match.hasMatch())
            return {};
        sizes.append(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    }
    return sizes;
}

QByteArray HiddenTextScript::quotedText(const QString &text)
{
    QByteArray quoted = "\"";
    // Works on UTF-8 bytes, so multibyte letters pass through unchanged; quotes and backslashes
    // get a backslash, and control bytes become three octal digits, e.g. a newline gives \012.
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

QByteArray HiddenTextScript::forPage(int number, const PdfPage &page, QSize pixels)
{
    const PageScale scale(page.size, pixels);
    QByteArray lines;
    for (const PdfLine &line : page.lines) {
        QByteArray words;
        for (const PdfWord &word : LogicalOrder::ofLine(line.words)) {
            const QString text = searchable(word.text);
            // Words that come to nothing after normalising, such as bare spaces, are left out.
            if (!text.isEmpty())
                words += "\n  (word " + numbers(scale.of(word.box)) + ' ' + quotedText(text) + ')';
        }
        // A line whose words were all dropped writes no line box.
        if (!words.isEmpty())
            lines += "\n (line " + numbers(scale.of(line.box)) + words + ')';
    }
    const QByteArray select = "select " + QByteArray::number(number) + '\n';
    // A page without words keeps no text of the first reading either.
    if (lines.isEmpty())
        return select + "remove-txt\n";
    // The page box spans the whole image in pixels, and the lone "." line ends set-txt's input.
    return select + "set-txt\n(page 0 0 " + QByteArray::number(pixels.width()) + ' '
        + QByteArray::number(pixels.height()) + lines + ")\n.\n";
}

QByteArray HiddenTextScript::savedAs(const QString &path)
{
    return "save-bundled " + quotedText(path) + '\n';
}

QByteArray HiddenTextScript::write(const QList<PdfPage> &pages, const QList<QSize> &pixelSizes, const QString &savedAs)
{
    QByteArray script;
    // Pages or sizes beyond the shorter list are ignored.
    const qsizetype count = std::min(pages.size(), pixelSizes.size());
    for (qsizetype n = 0; n < count; ++n)
        script += forPage(int(n + 1), pages.at(n), pixelSizes.at(n));
    return script + HiddenTextScript::savedAs(savedAs);
}

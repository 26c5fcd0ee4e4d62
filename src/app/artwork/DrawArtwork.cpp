// Draws the program's own pointer and icon images into the given folder:
// HAND-M.CUR (a 32 x 32 pointing hand) and icons/quorvane-<size>.png.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>

namespace {

// X outline, . fill, blank transparent. The fingertip (row 0, column 9) is the hot spot.
const char *const HandRows[] = {
    "         XX         ",
    "        X..X        ",
    "        X..X        ",
    "        X..X        ",
    "        X..X        ",
    "        X..XXX      ",
    "        X..X..XXX   ",
    "        X..X..X..XX ",
    "        X..X..X..X.X",
    "   XX   X..X..X..X.X",
    "  X..X  X..........X",
    "  X...X X..........X",
    "   X...XX..........X",
    "    X..............X",
    "    X.............X ",
    "     X............X ",
    "     X...........X  ",
    "      X..........X  ",
    "      X.........X   ",
    "       X........X   ",
    "       X........X   ",
    "       XXXXXXXXXX   ",
};
// The pattern's top-left corner in the 32 x 32 image. The pattern is 20 columns by 22 rows, so it
// covers columns 6 to 25 and rows 2 to 23.
constexpr QPoint HandOrigin(6, 2);
// Column and row of the fingertip within the pattern. Added to HandOrigin it gives the image hot
// spot (6 + 9, 2 + 0) = (15, 2).
constexpr QPoint HandTip(9, 0);

bool writeHandCursor(const QString &path)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    for (const char *row : HandRows) {
        // Each row ends at its NUL. Blanks and any other characters are never set, so they keep
        // the transparent fill.
        for (int x = 0; row[x]; ++x) {
            if (row[x] == 'X')
                image.setPixel(HandOrigin + QPoint(x, y), qRgba(0, 0, 0, 255));
            else if (row[x] == '.')
                image.setPixel(HandOrigin + QPoint(x, y), qRgba(255, 255, 255, 255));
        }
        ++y;
    }

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The ICO writer produces the whole file in memory, so its header can be patched before
    // anything reaches the disk. A failed write leaves no file.
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image))
        return false;
    // A cursor file is an icon file of type 2 whose entry holds the hot spot where
    // an icon keeps its planes and bit count.
    auto *bytes = reinterpret_cast<uchar *>(data.data());
    const QPoint hotSpot = HandOrigin + HandTip;
    // Offset 2 of the six-byte file header is the resource type. Offsets 4 and 6 inside the first
    // directory entry, which starts at byte 6, receive the hot spot's x and y.
    qToLittleEndian<quint16>(2, bytes + 2);
    qToLittleEndian<quint16>(quint16(hotSpot.x()), bytes + 6 + 4);
    qToLittleEndian<quint16>(quint16(hotSpot.y()), bytes + 6 + 6);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QPainterPath page(bool left)
{
    // Drawn for the left page; the right one is its mirror image.
    QPainterPath path;
    path.moveTo(44, 78);
    path.cubicTo(76, 66, 106, 70, 126, 90);
    path.lineTo(126, 196);
    path.cubicTo(106, 178, 76, 174, 44, 184);
    path.closeSubpath();
    if (left)
        return path;
    // Maps x to 256 - x, mirroring across the centre of the 256-unit design, so the left page's
    // span of 44 to 126 becomes 130 to 212.
    return QTransform(-1, 0, 0, 1, 256, 0).map(path);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in a 256 x 256 design space scaled to the requested size.
    painter.scale(size / 256.0, size / 256.0);

    QLinearGradient background(0, 0, 0, 256);
    background.setColorAt(0, QColor(0x2a, 0x86, 0xa8));
    background.setColorAt(1, QColor(0x15, 0x46, 0x5e));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // Width 0 is Qt's cosmetic pen, one device pixel wide, and is used for the 16-pixel icon. From
    // 32 pixels on the edge is 4 design units: 0.5 pixel at 32 and 4 pixels at 256.
    painter.setPen(QPen(QColor(0xd0, 0xd8, 0xde), size >= 32 ? 4 : 0));
    painter.setBrush(Qt::white);
    painter.drawPath(page(true));
    painter.drawPath(page(false));

    if (size >= 48) {
        painter.setPen(QPen(QColor(0x9a, 0xa8, 0xb2), 6, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 4; ++line) {
            // Four lines at y = 104, 124, 144 and 164. Each left-page line drops 8 units toward
            // the spine, and its right-page twin at x 146 to 194 mirrors the span 62 to 110.
            const qreal y = 104 + line * 20;
            painter.drawLine(QPointF(62, y - 6), QPointF(110, y + 2));
            painter.drawLine(QPointF(146, y + 2), QPointF(194, y - 6));
        }
    }

    // The badge: an arrow for "converts into".
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0x8a, 0x1c));
    painter.drawEllipse(QPointF(188, 190), 50, 50);
    painter.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(164, 190), QPointF(210, 190));
    painter.drawPolyline(QPolygonF({QPointF(192, 170), QPointF(212, 190), QPointF(192, 210)}));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <artwork folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!writeHandCursor(folder + QStringLiteral("/HAND-M.CUR"))) {
        std::fprintf(stderr, "cannot write the hand pointer\n");
        return 1;
    }
    // The icons subfolder is not created here, so saving fails with exit code 1 when it is
    // missing. The first failure stops before the remaining sizes.
    for (int size : {16, 32, 48, 256}) {
        const QString path = folder + QStringLiteral("/icons/quorvane-%1.png").arg(size);
        if (!drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

#include "app/CursorFile.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace {

constexpr int InvalidPicture = 481;

// The header of an icon or cursor file: reserved 0, type (1 icon, 2 cursor),
// image count; then one 16-byte entry per image, whose bytes 4..7 hold the hot
// spot in a cursor file.
QPoint hotSpotOf(const QByteArray &data)
{
    if (data.size() < 6 + 16)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (qFromLittleEndian<quint16>(bytes + 2) != 2)
        return {};
    return QPoint(qFromLittleEndian<quint16>(bytes + 6 + 4), qFromLittleEndian<quint16>(bytes + 6 + 6));
}

} // namespace

QCursor loadCursorFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(InvalidPicture, QCoreApplication::translate("CursorFile", "Invalid picture: %1").arg(path));
    const QByteArray data = file.readAll();
    QImage image;
    if (!image.loadFromData(data, "ICO") && !image.loadFromData(data))
        throw Failure(InvalidPicture, QCoreApplication::translate("CursorFile", "Invalid picture: %1").arg(path));
    QPoint hotSpot = hotSpotOf(data);
    if (!image.rect().contains(hotSpot))
        hotSpot = {};
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

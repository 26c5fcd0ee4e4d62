#include "conversion/BookMemory.h"

#include <QFile>

#include <zip.h>

#include <algorithm>

namespace BookMemory {

namespace {

bool isPicture(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    for (const char *extension : {".jpg", ".jpeg", ".png", ".gif", ".webp", ".svg", ".bmp", ".tif", ".tiff"}) {
        if (lower.endsWith(extension))
            return true;
    }
    return false;
}

qint64 pictureBytes(const QString &epubPath)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(epubPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return 0;
    qint64 bytes = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &info) == 0 && info.name && (info.valid & ZIP_STAT_SIZE)
            && isPicture(QByteArray(info.name)))
            bytes += qint64(std::min<zip_uint64_t>(info.size, zip_uint64_t(1) << 32));
    }
    zip_discard(archive);
    return bytes;
}

} // namespace

qint64 estimate(const QString &epubPath, int estimatedPages)
{
    return BaseBytes + BytesPerPage * std::max(1, estimatedPages) + BytesPerImageByte * pictureBytes(epubPath);
}

bool fits(qint64 estimate, qint64 availableMemory)
{
    return availableMemory < 0 || estimate <= availableMemory;
}

} // namespace BookMemory

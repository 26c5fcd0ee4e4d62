/*
 * Estimates a book's peak memory while converting, from its estimated pages and the bytes of its
 * picture entries, and tests such an estimate against the memory free.
 */
#include "conversion/BookMemory.h"

#include "conversion/EpubEntrySizes.h"

#include <algorithm>

namespace BookMemory {

qint64 estimate(const QString &epubPath, int estimatedPages)
{
    const qint64 pictureBytes = EpubEntrySizes::total(epubPath, [](const QByteArray &name) {
        return EpubEntrySizes::endsWithAny(name, {".jpg", ".jpeg", ".png", ".gif", ".webp", ".svg", ".bmp", ".tif", ".tiff"});
    });
    return BaseBytes + BytesPerPage * std::max(1, estimatedPages) + BytesPerImageByte * pictureBytes;
}

bool fits(qint64 estimate, qint64 availableMemory)
{
    // A negative amount, which means unknown, lets every book start.
    return availableMemory < 0 || estimate <= availableMemory;
}

} // namespace BookMemory

/*
 * Adds up the uncompressed sizes that a zip archive's entries declare, for the entries that the
 * caller's predicate accepts by lower-cased name; endsWithAny is a ready test for such predicates.
 * The archive is opened read-only and discarded before returning, and a file that cannot be opened
 * gives 0.
 */
#include "conversion/EpubEntrySizes.h"

#include <QFile>

#include <zip.h>

namespace EpubEntrySizes {

qint64 total(const QString &epubPath, const std::function<bool(const QByteArray &lowerCaseName)> &counts)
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
        // An entry whose stat fails, or that has no name or no known size, adds nothing to the
        // sum.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &info) != 0 || !info.name || !(info.valid & ZIP_STAT_SIZE))
            continue;
        // A declared size past 4 GiB is a broken or hostile archive; it must not overflow the sum.
        if (counts(QByteArray(info.name).toLower()))
            bytes += qint64(std::min<zip_uint64_t>(info.size, zip_uint64_t(1) << 32));
    }
    zip_discard(archive);
    return bytes;
}

bool endsWithAny(const QByteArray &lowerCaseName, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (lowerCaseName.endsWith(ending))
            return true;
    }
    return false;
}

} // namespace EpubEntrySizes

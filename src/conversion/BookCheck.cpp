#include "conversion/BookCheck.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

const QByteArray EpubMimeType = QByteArrayLiteral("application/epub+zip");
const QByteArray LocalHeaderMagic = QByteArrayLiteral("PK\x03\x04");

BookCheck make(BookCheck::Verdict verdict, QString reason = QString())
{
    return BookCheck{verdict, std::move(reason)};
}

BookCheck notAnEbook()
{
    return make(BookCheck::Verdict::NotAnEbook, BookCheck::tr("not an e-book (only EPUB files are converted)"));
}

BookCheck damaged(const QString &what)
{
    // The status column shows the part before " (".
    return make(BookCheck::Verdict::DamagedEpub, BookCheck::tr("damaged EPUB, the result may be incomplete (%1)").arg(what));
}

QString sizeText(quint64 bytes, int decimals = 1)
{
    return QLocale::c().formattedDataSize(qint64(std::min<quint64>(bytes, quint64(std::numeric_limits<qint64>::max()))),
                                          decimals, QLocale::DataSizeIecFormat);
}

// Whether unpacked bytes made from packed ones are more than a book holds.
bool packedLikeABomb(quint64 unpacked, quint64 packed)
{
    return unpacked > BookCheck::LargeUnpackedBytes && unpacked / BookCheck::MaxPackingRatio >= std::max<quint64>(packed, 1);
}

// What the central directory declares, checked before a byte is unpacked: the
// converter unpacks every entry into the run's folder.
std::optional<BookCheck> tooLarge(zip_t *archive, zip_int64_t count)
{
    quint64 unpacked = 0;
    quint64 packed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
            continue;
        const quint64 entryPacked = (info.valid & ZIP_STAT_COMP_SIZE) ? info.comp_size : 0;
        if (packedLikeABomb(info.size, entryPacked))
            // One pass over the arguments: an entry's name may hold "%1" itself.
            //: %1 unpacked size, %2 packed size, %3 the entry's name inside the archive, %4 a number (100)
            return make(BookCheck::Verdict::TooLarge,
                        BookCheck::tr("unpacks to %1 from %2 (%3, over %4 times its packed size); refused as an archive bomb")
                            .arg(sizeText(info.size), sizeText(entryPacked), QString::fromUtf8(info.name ? info.name : ""),
                                 QString::number(BookCheck::MaxPackingRatio)));
        // Saturating: the sizes are the archive's word, as large as it likes.
        unpacked = info.size > std::numeric_limits<quint64>::max() - unpacked ? std::numeric_limits<quint64>::max() : unpacked + info.size;
        packed = entryPacked > std::numeric_limits<quint64>::max() - packed ? std::numeric_limits<quint64>::max() : packed + entryPacked;
    }
    if (unpacked > BookCheck::MaxUnpackedBytes)
        return make(BookCheck::Verdict::TooLarge,
                    BookCheck::tr("unpacks to %1 (more than the %2 a book may take); refused as an archive bomb")
                        .arg(sizeText(unpacked), sizeText(BookCheck::MaxUnpackedBytes, 0)));
    if (packedLikeABomb(unpacked, packed))
        return make(BookCheck::Verdict::TooLarge,
                    BookCheck::tr("unpacks to %1 from %2 (over %3 times its packed size); refused as an archive bomb")
                        .arg(sizeText(unpacked), sizeText(packed), QString::number(BookCheck::MaxPackingRatio)));
    return std::nullopt;
}

// The whole of an entry, or nothing when it does not read back whole and intact.
std::optional<QByteArray> readEntry(zip_t *archive, zip_uint64_t index, zip_uint64_t limit)
{
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, index, 0, &info) != 0)
        return std::nullopt;
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray kept;
    char buffer[64 * 1024];
    bool intact = true;
    for (;;) {
        const zip_int64_t read = zip_fread(file, buffer, sizeof buffer);
        if (read < 0) {
            intact = false;
            break;
        }
        if (read == 0)
            break;
        if (zip_uint64_t(kept.size()) < limit)
            kept.append(buffer, qsizetype(std::min<zip_uint64_t>(zip_uint64_t(read), limit - zip_uint64_t(kept.size()))));
    }
    zip_fclose(file);
    if (!intact)
        return std::nullopt;
    return kept;
}

// Looks inside an archive that libzip could open.
BookCheck inspect(zip_t *archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0)
        return notAnEbook();
    const char *first = zip_get_name(archive, 0, 0);
    const bool mimetypeFirst = first && std::strcmp(first, "mimetype") == 0;
    const bool hasContainer = zip_name_locate(archive, "META-INF/container.xml", 0) >= 0;
    if (!mimetypeFirst && !hasContainer)
        return notAnEbook();
    if (mimetypeFirst && !hasContainer) {
        const auto mimetype = readEntry(archive, 0, 64);
        if (!mimetype || mimetype->trimmed() != EpubMimeType)
            return notAnEbook();
    }

    if (auto refusal = tooLarge(archive, count))
        return *refusal;

    int broken = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (!readEntry(archive, zip_uint64_t(i), 0))
            ++broken;
    }
    if (broken > 0)
        return damaged(broken == 1 ? BookCheck::tr("1 entry fails its check")
                                   : BookCheck::tr("%1 entries fail its check").arg(broken));
    return make(BookCheck::Verdict::Epub);
}

} // namespace

BookCheck BookCheck::of(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return make(Verdict::Missing, tr("cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return make(Verdict::NotRegular, S_ISDIR(info.st_mode)
                        ? tr("a folder, not a book file")
                        : tr("not a regular file (a FIFO, device or socket)"));
    }

    char magic[4] = {};
    const bool zipShaped = ::pread(fd, magic, sizeof magic, 0) == ssize_t(sizeof magic)
        && QByteArray(magic, sizeof magic) == LocalHeaderMagic;

    int error = 0;
    // libzip takes the descriptor over only when it opens the archive.
    zip_t *archive = zip_fdopen(fd, 0, &error);
    if (!archive) {
        ::close(fd);
        if (!zipShaped)
            return notAnEbook();
        // A ZIP start without a readable end: a cut-off download or copy. The
        // converter reads what is there, so it still goes on, with a warning.
        return damaged(BookCheck::tr("its table of contents is missing"));

    }
    const BookCheck result = inspect(archive);
    zip_discard(archive);
    return result;
}

#include "conversion/BookCheck.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
    return make(BookCheck::Verdict::NotAnEbook, QStringLiteral("not an e-book (only EPUB files are converted)"));
}

BookCheck damaged(const QString &what)
{
    return make(BookCheck::Verdict::DamagedEpub,
                QStringLiteral("damaged EPUB, the result may be incomplete (") + what + QLatin1Char(')'));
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

    int broken = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (!readEntry(archive, zip_uint64_t(i), 0))
            ++broken;
    }
    if (broken > 0)
        return damaged(QString::number(broken) + (broken == 1 ? QStringLiteral(" entry fails") : QStringLiteral(" entries fail"))
                       + QStringLiteral(" its check"));
    return make(BookCheck::Verdict::Epub);
}

} // namespace

BookCheck BookCheck::of(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return make(Verdict::Missing, QStringLiteral("cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return make(Verdict::NotRegular, S_ISDIR(info.st_mode)
                        ? QStringLiteral("a folder, not a book file")
                        : QStringLiteral("not a regular file (a FIFO, device or socket)"));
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
        return damaged(QStringLiteral("its table of contents is missing"));
    }
    const BookCheck result = inspect(archive);
    zip_discard(archive);
    return result;
}

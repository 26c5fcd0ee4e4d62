/*
 * Reads entries of an archive whose layout ZipLayout has already parsed from one read-only
 * descriptor. Unencrypted stored or deflated entries are streamed straight from that descriptor
 * with pread. Every other entry goes through a libzip archive that is opened lazily on a duplicate
 * of the descriptor, offset by the layout's prefix, and then cached. EntryStream hides the
 * difference: it either owns a libzip file handle or borrows the reader's descriptor. A borrowed
 * descriptor is closed only by ~ArchiveReader, so a direct stream must not be read after its
 * reader is destroyed.
 */
#include "unzip/engine/ArchiveReader.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UnzipEngine {

namespace {

constexpr uint16_t MethodStored = 0;
constexpr uint16_t MethodDeflated = 8;

std::string libzipError(zip_error_t *error)
{
    return zip_error_strerror(error);
}

} // namespace

EntryStream::EntryStream(EntryStream &&other) noexcept
    : m_file(other.m_file)
    , m_fd(other.m_fd)
    , m_offset(other.m_offset)
    , m_left(other.m_left)
    , m_error(other.m_error)
{
    // Emptying the source keeps its destructor from closing the libzip file a second time and
    // makes its isOpen() false.
    other.m_file = nullptr;
    other.m_fd = -1;
}

EntryStream &EntryStream::operator=(EntryStream &&other) noexcept
{
    if (this != &other) {
        // The libzip file this stream held is closed before it is replaced.
        if (m_file)
            zip_fclose(m_file);
        m_file = other.m_file;
        m_fd = other.m_fd;
        m_offset = other.m_offset;
        m_left = other.m_left;
        m_error = other.m_error;
        other.m_file = nullptr;
        other.m_fd = -1;
    }
    return *this;
}

EntryStream::~EntryStream()
{
    if (m_file)
        zip_fclose(m_file);
}

int64_t EntryStream::read(uint8_t *buffer, uint64_t size)
{
    if (m_file)
        return zip_fread(m_file, buffer, size);
    // Direct streams stop at the entry's packed size, so read() returns 0 at the end without
    // touching bytes past the entry.
    const uint64_t wanted = std::min(size, m_left);
    if (wanted == 0)
        return 0;
    for (;;) {
        // pread leaves the shared file offset alone, so streams and readers can use the same
        // descriptor side by side. An interrupted call is retried.
        const ssize_t n = ::pread(m_fd, buffer, wanted, off_t(m_offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A zero-byte read before m_left is exhausted means the file ends early; it is
            // reported as EIO.
            m_error = n < 0 ? errno : EIO;
            return -1;
        }
        m_offset += uint64_t(n);
        m_left -= uint64_t(n);
        return n;
    }
}

std::string EntryStream::error() const
{
    if (m_file)
        return zip_file_strerror(m_file);
    return m_fd >= 0 ? std::string(std::strerror(m_error)) : std::string("not open");
}

bool EntryStream::failedCheck() const
{
    // Only the libzip path can report a check failure here; a direct stream always answers false.
    return m_file && zip_error_code_zip(zip_file_get_error(m_file)) == ZIP_ER_CRC;
}

ArchiveReader::~ArchiveReader()
{
    // zip_discard closes without writing anything back, and the descriptor is closed after it.
    if (m_archive)
        zip_discard(m_archive);
    if (m_fd >= 0)
        ::close(m_fd);
}

ArchiveReader::OpenResult ArchiveReader::open(const std::string &path, std::string &error)
{
    m_path = path;
    // On any failure below, m_fd stays open until the destructor closes it.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        error = std::strerror(errno);
        return OpenResult::Missing;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a file";
        return OpenResult::Missing;
    }

    // NotZip is reported as Missing rather than Damaged, the same as an unreadable path.
    switch (ZipLayout::read(m_fd, uint64_t(info.st_size), m_layout, error)) {
    case ZipLayout::ReadResult::NotZip:
        return OpenResult::Missing;
    case ZipLayout::ReadResult::Damaged:
        return OpenResult::Damaged;
    case ZipLayout::ReadResult::Ok:
        break;
    }
    return m_layout.locateEntries(m_fd, error) ? OpenResult::Ok : OpenResult::Damaged;
}

zip *ArchiveReader::libzipArchive(std::string &error)
{
    // Success and failure are both cached, so after one failed open every later call gets the same
    // error without retrying.
    if (m_archive || m_archiveFailed) {
        error = m_archiveError;
        return m_archive;
    }
    // Set first so that every early return below leaves the archive marked failed; it is cleared
    // only on success.
    m_archiveFailed = true;
    // libzip reads the same open file, from where the archive proper begins.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    FILE *stream = copy >= 0 ? ::fdopen(copy, "rb") : nullptr;
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        m_archiveError = error = std::strerror(errno);
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // Starting at m_layout.prefix with length -1 lets libzip see the archive from its first byte
    // to the end of the file.
    zip_source_t *source = zip_source_filep_create(stream, m_layout.prefix, -1, &zipError);
    if (!source) {
        std::fclose(stream);
        m_archiveError = error = libzipError(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    m_archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!m_archive) {
        // A source that zip_open_from_source rejects still belongs to the caller, so it is freed
        // here.
        zip_source_free(source);
        m_archiveError = error = libzipError(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    // entry.index is used as a libzip index, so both readings of the directory must hold the same
    // number of entries.
    if (count < 0 || uint64_t(count) != m_layout.entries.size()) {
        zip_discard(m_archive);
        m_archive = nullptr;
        m_archiveError = error = "inconsistent central directory (entry count)";
        return nullptr;
    }
    m_archiveFailed = false;
    return m_archive;
}

bool ArchiveReader::decodesItself(const EngineEntry &entry)
{
    return entry.method == MethodStored || entry.method == MethodDeflated;
}

bool ArchiveReader::canDecode(const EngineEntry &entry, std::string &reason)
{
    // Asked before libzip opens the entry: libzip 1.7.3 leaks memory when it fails on these.
    if (entry.isEncrypted() && !zip_encryption_method_supported(entry.encryption, 0)) {
        // Encryption is checked first, so an entry failing both checks reports its encryption
        // method.
        reason = "unsupported encryption method " + std::to_string(entry.encryption);
        return false;
    }
    // Stored and deflated entries skip libzip's compression check, because libzip only delivers
    // their packed bytes.
    if (!decodesItself(entry) && !zip_compression_method_supported(entry.method, 0)) {
        reason = "unsupported compression method " + std::to_string(entry.method);
        return false;
    }
    return true;
}

bool ArchiveReader::readPacked(const EngineEntry &entry, uint8_t *into, std::string &error) const
{
    return readPackedPart(entry, 0, into, entry.packedSize, error);
}

bool ArchiveReader::readPackedPart(const EngineEntry &entry, uint64_t offset, uint8_t *into, uint64_t size,
                                   std::string &error) const
{
    // The check is written as a subtraction so that offset + size cannot overflow. For example,
    // packedSize 100, offset 90 and size 20 give 20 > 10, which is rejected.
    if (offset > entry.packedSize || size > entry.packedSize - offset) {
        error = "outside the entry";
        return false;
    }
    return readRange(entry.dataOffset + offset, into, size, error);
}

bool ArchiveReader::readRange(uint64_t position, uint8_t *into, uint64_t size, std::string &error) const
{
    uint64_t done = 0;
    while (done < size) {
        // The loop handles short reads; pread returning 0 before size bytes are read means the
        // file is shorter than the layout claims.
        const ssize_t n = ::pread(m_fd, into + done, size - done, off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "truncated archive";
            return false;
        }
        done += uint64_t(n);
    }
    return true;
}

ArchiveReader::StreamResult ArchiveReader::openStream(const EngineEntry &entry, const char *password,
                                                      EntryStream &stream, std::string &error)
{
    // This path never opens libzip, so a failed libzip open cannot affect these entries.
    if (!entry.isEncrypted() && decodesItself(entry)) {
        stream = EntryStream(m_fd, entry.dataOffset, entry.packedSize);
        return StreamResult::Ok;
    }
    if (!canDecode(entry, error))
        return StreamResult::Unsupported;
    zip *archive = libzipArchive(error);
    if (!archive)
        return StreamResult::Failed;
    zip_stat_t stat;
    // The sizes from libzip must agree with those the layout found; otherwise the two directory
    // readings disagree about this entry.
    if (zip_stat_index(archive, entry.index, 0, &stat) != 0 || stat.comp_size != entry.packedSize
        || stat.size != entry.size) {
        error = "inconsistent central directory (sizes)";
        return StreamResult::Failed;
    }
    // For stored or deflated entries libzip only decrypts and leaves the inflating to the engine.
    const zip_flags_t flags = decodesItself(entry) ? ZIP_FL_COMPRESSED : 0;
    zip_file_t *file = entry.isEncrypted()
        ? zip_fopen_index_encrypted(archive, entry.index, flags, password ? password : "")
        : zip_fopen_index(archive, entry.index, flags);
    if (file) {
        stream = EntryStream(file);
        return StreamResult::Ok;
    }
    zip_error_t *zipError = zip_get_error(archive);
    error = zip_error_strerror(zipError);
    switch (zip_error_code_zip(zipError)) {
    case ZIP_ER_WRONGPASSWD:
        return StreamResult::WrongPassword;
    case ZIP_ER_NOPASSWD:
        return StreamResult::NeedPassword;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_COMPNOTSUPP:
        return StreamResult::Unsupported;
    default:
        return StreamResult::Failed;
    }
}

} // namespace UnzipEngine

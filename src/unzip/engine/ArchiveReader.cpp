#include "ArchiveReader.h"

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

// Archivers on these systems write "\" between folders (against the format's
// rule), so there it is read as "/"; elsewhere it is an ordinary character of
// a name. One rule for listing, name matching and writing.
bool separatesWithBackslash(zip_uint8_t system)
{
    return system == ZIP_OPSYS_DOS || system == ZIP_OPSYS_OS_2 || system == ZIP_OPSYS_WINDOWS_NTFS
        || system == ZIP_OPSYS_VFAT;
}

} // namespace

EntryStream::EntryStream(EntryStream &&other) noexcept : m_file(other.m_file)
{
    other.m_file = nullptr;
}

EntryStream &EntryStream::operator=(EntryStream &&other) noexcept
{
    if (this != &other) {
        if (m_file)
            zip_fclose(m_file);
        m_file = other.m_file;
        other.m_file = nullptr;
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
    return zip_fread(m_file, buffer, size);
}

std::string EntryStream::error() const
{
    return m_file ? zip_file_strerror(m_file) : std::string("not open");
}

bool EntryStream::failedCheck() const
{
    return m_file && zip_error_code_zip(zip_file_get_error(m_file)) == ZIP_ER_CRC;
}

ArchiveReader::~ArchiveReader()
{
    if (m_archive)
        zip_discard(m_archive);
    if (m_fd >= 0)
        ::close(m_fd);
}

ArchiveReader::OpenResult ArchiveReader::open(const std::string &path, std::string &error)
{
    m_path = path;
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
    m_device = info.st_dev;
    m_inode = info.st_ino;

    switch (ZipLayout::read(m_fd, uint64_t(info.st_size), m_layout, error)) {
    case ZipLayout::ReadResult::NotZip:
        return OpenResult::Missing;
    case ZipLayout::ReadResult::Damaged:
        return OpenResult::Damaged;
    case ZipLayout::ReadResult::Ok:
        break;
    }
    if (!m_layout.locateEntries(m_fd, error))
        return OpenResult::Damaged;

    // libzip reads the same open file, from where the archive proper begins.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    FILE *stream = copy >= 0 ? ::fdopen(copy, "rb") : nullptr;
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        error = std::strerror(errno);
        return OpenResult::Missing;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_filep_create(stream, m_layout.prefix, -1, &zipError);
    if (!source) {
        std::fclose(stream);
        error = libzipError(&zipError);
        zip_error_fini(&zipError);
        return OpenResult::Damaged;
    }
    m_archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!m_archive) {
        zip_source_free(source);
        const bool notZip = zip_error_code_zip(&zipError) == ZIP_ER_NOZIP;
        error = libzipError(&zipError);
        zip_error_fini(&zipError);
        return notZip ? OpenResult::Missing : OpenResult::Damaged;
    }
    zip_error_fini(&zipError);
    return readEntries(error) ? OpenResult::Ok : OpenResult::Damaged;
}

bool ArchiveReader::readEntries(std::string &error)
{
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (count < 0 || uint64_t(count) != m_layout.entries.size()) {
        error = "inconsistent central directory (entry count)";
        return false;
    }
    m_entries.reserve(size_t(count));
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        const ZipLayoutEntry &layout = m_layout.entries[i];
        zip_stat_t stat;
        const char *name = zip_get_name(m_archive, i, ZIP_FL_ENC_GUESS);
        if (!name || zip_stat_index(m_archive, i, ZIP_FL_ENC_GUESS, &stat) != 0) {
            error = "damaged central directory: " + std::string(zip_strerror(m_archive));
            return false;
        }
        if (stat.comp_size != layout.packedSize || stat.size != layout.size) {
            error = "inconsistent central directory (sizes of entry " + std::to_string(i + 1) + ")";
            return false;
        }
        EngineEntry entry;
        entry.index = i;
        entry.name = name;
        entry.size = stat.size;
        entry.packedSize = stat.comp_size;
        entry.dataOffset = layout.dataStart;
        entry.crc = stat.crc;
        entry.crcKnown = (stat.valid & ZIP_STAT_CRC) != 0 && !(layout.aesVersion == 2 && stat.crc == 0);
        entry.method = stat.comp_method;
        entry.encryption = stat.encryption_method;
        entry.modified = stat.mtime;
        entry.dosDate = layout.dosDate;
        entry.dosTime = layout.dosTime;
        entry.isText = (layout.internalAttributes & 1) != 0;
        entry.faults = layout.faults;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(m_archive, i, 0, &system, &attributes) == 0) {
            if (system == ZIP_OPSYS_UNIX) {
                const uint32_t mode = attributes >> 16;
                entry.isSymbolicLink = S_ISLNK(mode);
                entry.unixMode = mode & 0777;
            } else if (separatesWithBackslash(system)) {
                std::replace(entry.name.begin(), entry.name.end(), '\\', '/');
            }
        }
        entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
        m_entries.push_back(std::move(entry));
    }
    return true;
}

bool ArchiveReader::decodesItself(const EngineEntry &entry)
{
    return entry.method == MethodStored || entry.method == MethodDeflated;
}

bool ArchiveReader::readPacked(const EngineEntry &entry, uint8_t *into, std::string &error) const
{
    return readPackedPart(entry, 0, into, entry.packedSize, error);
}

bool ArchiveReader::readPackedPart(const EngineEntry &entry, uint64_t offset, uint8_t *into, uint64_t size,
                                   std::string &error) const
{
    if (offset > entry.packedSize || size > entry.packedSize - offset) {
        error = "outside the entry";
        return false;
    }
    uint64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(m_fd, into + done, size - done, off_t(entry.dataOffset + offset + done));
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
    // Asked first: libzip 1.7.3 leaks memory when it fails on these.
    if (entry.isEncrypted() && !zip_encryption_method_supported(entry.encryption, 0)) {
        error = "unsupported encryption method " + std::to_string(entry.encryption);
        return StreamResult::Unsupported;
    }
    if (!decodesItself(entry) && !zip_compression_method_supported(entry.method, 0)) {
        error = "unsupported compression method " + std::to_string(entry.method);
        return StreamResult::Unsupported;
    }
    const zip_flags_t flags = decodesItself(entry) ? ZIP_FL_COMPRESSED : 0;
    zip_file_t *file = entry.isEncrypted()
        ? zip_fopen_index_encrypted(m_archive, entry.index, flags, password ? password : "")
        : zip_fopen_index(m_archive, entry.index, flags);
    if (file) {
        stream = EntryStream(file);
        return StreamResult::Ok;
    }
    zip_error_t *zipError = zip_get_error(m_archive);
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

#include "unzip/engine/ZipLayout.h"

#include "unzip/engine/EntryName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <libdeflate.h>
#include <unistd.h>

namespace UnzipEngine {

namespace {

constexpr uint32_t LocalHeaderSignature = 0x04034b50;
constexpr uint32_t CentralHeaderSignature = 0x02014b50;
constexpr uint32_t EndSignature = 0x06054b50;
constexpr uint32_t Zip64EndSignature = 0x06064b50;
constexpr uint32_t Zip64LocatorSignature = 0x07064b50;
constexpr uint64_t EndSize = 22;
constexpr uint64_t Zip64LocatorSize = 20;
constexpr uint64_t Zip64EndSize = 56;
constexpr uint64_t CentralHeaderSize = 46;
constexpr uint64_t LocalHeaderSize = 30;
constexpr uint64_t MaxCommentLength = 0xffff;
constexpr uint8_t UnixSystem = 3;

// Archivers on MS-DOS, OS/2 and Windows write "\" between folders (against
// the format's rule), so there it is read as "/"; elsewhere it is an ordinary
// character of a name. One rule for listing, name matching and writing.
bool separatesWithBackslash(uint8_t system)
{
    constexpr uint8_t Dos = 0, Os2 = 6, WindowsNtfs = 10, Vfat = 14;
    return system == Dos || system == Os2 || system == WindowsNtfs || system == Vfat;
}

uint16_t read16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t read32(const uint8_t *p) { return uint32_t(read16(p)) | (uint32_t(read16(p + 2)) << 16); }
uint64_t read64(const uint8_t *p) { return uint64_t(read32(p)) | (uint64_t(read32(p + 4)) << 32); }

bool readAt(int fd, uint8_t *buffer, uint64_t size, uint64_t offset)
{
    uint64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += uint64_t(n);
    }
    return true;
}

bool signatureAt(int fd, uint64_t offset, uint32_t signature)
{
    uint8_t bytes[4];
    return readAt(fd, bytes, 4, offset) && read32(bytes) == signature;
}

struct EndRecord
{
    uint64_t position = 0;
    uint64_t entryCount = 0;
    uint64_t directorySize = 0;
    uint64_t directoryOffset = 0;
    uint16_t commentLength = 0;
    bool multiDisk = false;
};

// The zip64 extra field replaces the 32-bit fields that hold all ones, in this order.
bool applyZip64Extra(const uint8_t *data, uint16_t length, EngineEntry &entry,
                     bool sizeMissing, bool packedMissing, bool offsetMissing)
{
    uint16_t at = 0;
    auto take = [&](uint64_t &field) {
        if (at + 8 > length)
            return false;
        field = read64(data + at);
        at += 8;
        return true;
    };
    return (!sizeMissing || take(entry.size)) && (!packedMissing || take(entry.packedSize))
        && (!offsetMissing || take(entry.localHeader));
}

// Calls visit(id, data, length) for each extra field until it returns false.
// A ragged tail is left alone, as the common tools do.
template <typename Visit>
void walkExtraFields(const uint8_t *extra, uint32_t length, Visit visit)
{
    uint32_t at = 0;
    while (at + 4 <= length) {
        const uint16_t id = read16(extra + at);
        const uint16_t fieldLength = read16(extra + at + 2);
        if (at + 4 + fieldLength > length || !visit(id, extra + at + 4, fieldLength))
            return;
        at += 4 + fieldLength;
    }
}

// An Info-ZIP Unicode Path field: the name in UTF-8 and the CRC of the stored
// name it was written for.
struct UnicodePath
{
    const uint8_t *data = nullptr;
    uint16_t length = 0;

    static bool holds(uint16_t id, uint16_t length) { return id == 0x7075 && length >= 5; }
};

UnicodePath unicodePathIn(const uint8_t *extra, uint32_t length)
{
    UnicodePath found;
    walkExtraFields(extra, length, [&](uint16_t id, const uint8_t *data, uint16_t fieldLength) {
        if (!UnicodePath::holds(id, fieldLength))
            return true;
        found = {data, fieldLength};
        return false;
    });
    return found;
}

// What the extra fields of a directory record add.
struct ExtraFields
{
    uint16_t aesVersion = 0; // 1 or 2 for WinZip AES entries
    uint8_t aesStrength = 0; // 1, 2, 3: 128, 192, 256 bits
    uint16_t aesMethod = 0;  // the compression method behind the encryption
    UnicodePath unicodePath;
};

bool parseExtraFields(const uint8_t *extra, uint16_t length, EngineEntry &entry, ExtraFields &fields,
                      bool sizeMissing, bool packedMissing, bool offsetMissing, std::string &error)
{
    bool zip64Seen = false;
    bool zip64Damaged = false;
    walkExtraFields(extra, length, [&](uint16_t id, const uint8_t *data, uint16_t fieldLength) {
        if (id == 0x0001 && !zip64Seen) {
            zip64Seen = true;
            zip64Damaged = !applyZip64Extra(data, fieldLength, entry, sizeMissing, packedMissing, offsetMissing);
        } else if (id == 0x9901 && fieldLength >= 7) {
            fields.aesVersion = read16(data);
            fields.aesStrength = data[4];
            fields.aesMethod = read16(data + 5);
        } else if (UnicodePath::holds(id, fieldLength) && !fields.unicodePath.data) {
            fields.unicodePath = {data, fieldLength};
        }
        return !zip64Damaged;
    });
    if (zip64Damaged) {
        error = "damaged zip64 extra field";
        return false;
    }
    // Values of all ones without a zip64 field are taken literally.
    return true;
}

// libzip's names for the encryption of an entry.
uint16_t encryptionOf(uint16_t flags, uint16_t storedMethod, const ExtraFields &fields)
{
    constexpr uint16_t Encrypted = 0x0001;
    constexpr uint16_t StrongEncryption = 0x0040;
    constexpr uint16_t AesMethod = 99;
    if ((flags & Encrypted) == 0)
        return 0;
    if (storedMethod == AesMethod) {
        switch (fields.aesVersion != 0 ? fields.aesStrength : 0) {
        case 1:
            return 0x0101;
        case 2:
            return 0x0102;
        case 3:
            return 0x0103;
        default:
            return 0xffff;
        }
    }
    return (flags & StrongEncryption) != 0 ? 0xffff : 0x0001;
}

// The name in UTF-8 and "/" separated, by the same rules for the directory
// record and the local header: the Unicode Path field's when it belongs to the
// stored name (its CRC matches; a tool that renamed the entry without knowing
// the field leaves a stale one), otherwise the stored one, read as UTF-8 or
// code page 437.
std::string nameOf(const uint8_t *stored, uint16_t length, uint16_t flags, const UnicodePath &unicodePath,
                   bool backslashSeparates)
{
    constexpr uint16_t Utf8Name = 0x0800;
    const std::string_view storedName(reinterpret_cast<const char *>(stored), length);
    std::string name;
    if (unicodePath.data && unicodePath.data[0] == 1
        && read32(unicodePath.data + 1) == libdeflate_crc32(0, stored, length)) {
        const std::string_view unicode(reinterpret_cast<const char *>(unicodePath.data + 5), unicodePath.length - 5u);
        if (EntryName::isValidUtf8(unicode))
            name = unicode;
    }
    if (name.empty())
        name = EntryName::decoded(storedName, (flags & Utf8Name) != 0);
    if (backslashSeparates)
        std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// The directory, read piece by piece so that a large one is not held whole.
class DirectoryStream
{
public:
    DirectoryStream(int fd, uint64_t start, uint64_t size) : m_fd(fd), m_next(start), m_left(size) {}

    // Makes size bytes available at data(); false when the directory ends first.
    bool need(size_t size)
    {
        if (m_end - m_begin >= size)
            return true;
        if (size - (m_end - m_begin) > m_left)
            return false;
        std::copy(m_buffer.begin() + long(m_begin), m_buffer.begin() + long(m_end), m_buffer.begin());
        m_end -= m_begin;
        m_begin = 0;
        const size_t wanted = std::max(size, ChunkSize);
        if (m_buffer.size() < wanted)
            m_buffer.resize(wanted);
        const uint64_t n = std::min<uint64_t>(m_buffer.size() - m_end, m_left);
        if (!readAt(m_fd, m_buffer.data() + m_end, n, m_next))
            return false;
        m_next += n;
        m_left -= n;
        m_end += size_t(n);
        return true;
    }
    const uint8_t *data() const { return m_buffer.data() + m_begin; }
    void skip(size_t size) { m_begin += size; }

private:
    static constexpr size_t ChunkSize = 256 * 1024;
    int m_fd;
    uint64_t m_next;
    uint64_t m_left;
    std::vector<uint8_t> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
};

bool findEnd(int fd, uint64_t fileSize, EndRecord &end, std::string &error)
{
    if (fileSize < EndSize) {
        error = "not a ZIP archive (too short)";
        return false;
    }
    const uint64_t tailSize = std::min<uint64_t>(fileSize, EndSize + MaxCommentLength);
    std::vector<uint8_t> tail(tailSize);
    const uint64_t tailStart = fileSize - tailSize;
    if (!readAt(fd, tail.data(), tailSize, tailStart)) {
        error = "cannot read the archive";
        return false;
    }
    for (uint64_t i = tailSize - EndSize + 1; i-- > 0;) {
        const uint8_t *p = tail.data() + i;
        if (read32(p) != EndSignature)
            continue;
        const uint16_t commentLength = read16(p + 20);
        if (i + EndSize + commentLength > tailSize)
            continue;
        end.position = tailStart + i;
        end.multiDisk = read16(p + 4) != 0 || read16(p + 6) != 0 || read16(p + 8) != read16(p + 10);
        end.entryCount = read16(p + 10);
        end.directorySize = read32(p + 12);
        end.directoryOffset = read32(p + 16);
        end.commentLength = commentLength;
        return true;
    }
    error = "not a ZIP archive (no end of central directory)";
    return false;
}

// Fills the zip64 values when a locator stands before the end record. Returns the
// file position of the zip64 end record in zip64Position (0 when there is none).
bool readZip64End(int fd, EndRecord &end, uint64_t &zip64Position, uint64_t &prefixFromZip64,
                  std::string &error)
{
    zip64Position = 0;
    prefixFromZip64 = 0;
    if (end.position < Zip64LocatorSize + Zip64EndSize)
        return true;
    uint8_t locator[Zip64LocatorSize];
    if (!readAt(fd, locator, Zip64LocatorSize, end.position - Zip64LocatorSize)
        || read32(locator) != Zip64LocatorSignature)
        return true;
    if (read32(locator + 4) != 0 || read32(locator + 16) > 1) {
        end.multiDisk = true;
        return true;
    }
    const uint64_t stated = read64(locator + 8);
    uint64_t position = stated;
    if (position >= end.position || !signatureAt(fd, position, Zip64EndSignature)) {
        // Bytes in front of the archive shift every stated offset; the record
        // then sits right before its locator.
        position = end.position - Zip64LocatorSize - Zip64EndSize;
        if (!signatureAt(fd, position, Zip64EndSignature) || position < stated) {
            error = "damaged zip64 end of central directory";
            return false;
        }
        prefixFromZip64 = position - stated;
    }
    uint8_t record[Zip64EndSize];
    if (!readAt(fd, record, Zip64EndSize, position)) {
        error = "damaged zip64 end of central directory";
        return false;
    }
    if (read32(record + 16) != 0 || read32(record + 20) != 0 || read64(record + 24) != read64(record + 32))
        end.multiDisk = true;
    end.entryCount = read64(record + 32);
    end.directorySize = read64(record + 40);
    end.directoryOffset = read64(record + 48);
    zip64Position = position;
    return true;
}

// The sizes of a local header's zip64 extra field, which holds both.
bool localZip64Sizes(const uint8_t *extra, uint32_t extraLength, uint64_t &size, uint64_t &packedSize)
{
    bool found = false;
    walkExtraFields(extra, extraLength, [&](uint16_t id, const uint8_t *data, uint16_t length) {
        if (id != 0x0001 || length < 16)
            return true;
        size = read64(data);
        packedSize = read64(data + 8);
        found = true;
        return false;
    });
    return found;
}

// Compares the local header's name with the directory's once both are decoded
// by the same rules, so that names stored in different encodings, or with "\"
// for "/" where that separates folders, agree. Where the directory names
// nothing, the local header's name is taken.
void compareLocalName(const uint8_t *name, uint16_t nameLength, const uint8_t *extra, uint32_t extraLength,
                      uint16_t flags, EngineEntry &entry)
{
    const bool sameBytes =
        nameLength == entry.nameLength && libdeflate_crc32(0, name, nameLength) == entry.nameCrc;
    if (sameBytes && !entry.name.empty())
        return;
    const std::string local =
        nameOf(name, nameLength, flags, unicodePathIn(extra, extraLength), entry.backslashSeparates);
    if (entry.name.empty()) {
        entry.name = local;
        entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    } else if (local != entry.name) {
        entry.faults |= LocalNameDiffers;
    }
}

// Marks where the local header disagrees with the directory record. The header
// holds headerSize bytes: its fixed part, and its name and extra field as far as
// they lie before the central directory. Archivers that stream their output
// leave the CRC and sizes of the local header empty (flag bit 3) and write them
// after the data; those are not compared.
void compareLocalHeader(const uint8_t *header, uint64_t headerSize, EngineEntry &entry)
{
    const uint16_t flags = read16(header + 6);
    const uint16_t nameLength = read16(header + 26);
    const uint16_t extraLength = read16(header + 28);
    const uint64_t extraStart = LocalHeaderSize + nameLength;
    const uint32_t extraHeld = uint32_t(std::min<uint64_t>(extraLength, headerSize - std::min(headerSize, extraStart)));
    if (read16(header + 8) != entry.storedMethod)
        entry.faults |= LocalMethodDiffers;
    if (extraStart > headerSize)
        entry.faults |= LocalNameDiffers;
    else
        compareLocalName(header + LocalHeaderSize, nameLength, header + extraStart, extraHeld, flags, entry);
    if ((flags & 0x08) != 0)
        return;
    if (read32(header + 14) != entry.crc)
        entry.faults |= LocalCrcDiffers;
    uint64_t packedSize = read32(header + 18);
    uint64_t size = read32(header + 22);
    if (packedSize == 0xffffffffu || size == 0xffffffffu) {
        if (extraHeld < extraLength || !localZip64Sizes(header + extraStart, extraHeld, size, packedSize))
            return; // nothing to compare with
    }
    if (packedSize != entry.packedSize || size != entry.size)
        entry.faults |= LocalSizesDiffer;
}

} // namespace

ZipLayout::ReadResult ZipLayout::read(int fd, uint64_t fileSize, ZipLayout &layout, std::string &error)
{
    layout = ZipLayout();
    EndRecord end;
    if (!findEnd(fd, fileSize, end, error))
        return ReadResult::NotZip;
    const ReadResult damaged = ReadResult::Damaged;
    uint64_t zip64Position = 0;
    uint64_t prefixFromZip64 = 0;
    if (!readZip64End(fd, end, zip64Position, prefixFromZip64, error))
        return damaged;
    if (end.multiDisk) {
        error = "archives split over several parts are not supported";
        return damaged;
    }
    layout.commentLength = end.commentLength;

    // The directory ends where the (zip64) end record begins.
    const uint64_t directoryEnd = zip64Position != 0 ? zip64Position : end.position;
    if (end.directorySize > directoryEnd) {
        error = "damaged central directory (larger than the archive)";
        return damaged;
    }
    const uint64_t actualStart = directoryEnd - end.directorySize;
    bool found = false;
    if (zip64Position != 0) {
        layout.prefix = prefixFromZip64;
        found = end.directoryOffset + layout.prefix == actualStart;
    } else if (end.directoryOffset <= actualStart) {
        // Offsets that already count the bytes in front (adjusted self-extractors)
        // need no prefix; otherwise the shift is where the directory really starts.
        const bool absolute = end.entryCount == 0
            || (end.directoryOffset + end.directorySize <= directoryEnd
                && signatureAt(fd, end.directoryOffset, CentralHeaderSignature));
        layout.prefix = absolute ? 0 : actualStart - end.directoryOffset;
        found = true;
    }
    if (!found) {
        error = "damaged central directory (wrong offset)";
        return damaged;
    }
    layout.directoryStart = end.directoryOffset + layout.prefix;
    if (end.entryCount > end.directorySize / CentralHeaderSize) {
        error = "damaged central directory (entry count)";
        return damaged;
    }

    DirectoryStream directory(fd, layout.directoryStart, end.directorySize);
    layout.entries.reserve(end.entryCount);
    for (uint64_t i = 0; i < end.entryCount; ++i) {
        if (!directory.need(CentralHeaderSize) || read32(directory.data()) != CentralHeaderSignature) {
            error = "damaged central directory (entry " + std::to_string(i + 1) + ")";
            return damaged;
        }
        const uint16_t nameLength = read16(directory.data() + 28);
        const uint16_t extraLength = read16(directory.data() + 30);
        const uint16_t commentLength = read16(directory.data() + 32);
        const size_t recordSize = CentralHeaderSize + nameLength + extraLength + commentLength;
        if (!directory.need(recordSize)) {
            error = "damaged central directory (entry " + std::to_string(i + 1) + ")";
            return damaged;
        }
        const uint8_t *p = directory.data();
        EngineEntry entry;
        entry.index = i;
        entry.flags = read16(p + 8);
        entry.storedMethod = read16(p + 10);
        entry.dosTime = read16(p + 12);
        entry.dosDate = read16(p + 14);
        entry.crc = read32(p + 16);
        entry.packedSize = read32(p + 20);
        entry.size = read32(p + 24);
        entry.nameLength = nameLength;
        entry.nameCrc = libdeflate_crc32(0, p + CentralHeaderSize, nameLength);
        entry.isText = (read16(p + 36) & 1) != 0;
        entry.localHeader = read32(p + 42);
        ExtraFields fields;
        if (!parseExtraFields(p + CentralHeaderSize + nameLength, extraLength, entry, fields,
                              entry.size == 0xffffffffu, entry.packedSize == 0xffffffffu,
                              entry.localHeader == 0xffffffffu, error))
            return damaged;
        entry.encryption = encryptionOf(entry.flags, entry.storedMethod, fields);
        const bool aes = entry.encryption >= 0x0101 && entry.encryption <= 0x0103;
        entry.method = aes ? fields.aesMethod : entry.storedMethod;
        // AE-2 entries carry no CRC; the authentication code checks them.
        entry.crcKnown = !(fields.aesVersion == 2 && entry.crc == 0);
        const uint8_t system = p[5];
        entry.backslashSeparates = separatesWithBackslash(system);
        entry.name = nameOf(p + CentralHeaderSize, nameLength, entry.flags, fields.unicodePath,
                            entry.backslashSeparates);

        const uint32_t attributes = read32(p + 38);
        if (system == UnixSystem) {
            const uint32_t mode = attributes >> 16;
            entry.isSymbolicLink = (mode & 0170000) == 0120000;
            entry.unixMode = mode & 0777;
        }
        entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
        layout.entries.push_back(std::move(entry));
        directory.skip(recordSize);
    }
    return ReadResult::Ok;
}

bool ZipLayout::locateEntries(int fd, std::string &error)
{
    struct Span
    {
        uint64_t begin;
        uint64_t end;
    };
    std::vector<Span> spans;
    spans.reserve(entries.size());
    // Headers are read through a window of the file: in archives of small
    // files one read finds many.
    constexpr uint64_t WindowSize = 16 * 1024;
    std::vector<uint8_t> window;
    uint64_t windowStart = 0;
    // Makes the size bytes from begin on available in the window.
    auto hold = [&](uint64_t begin, uint64_t size) {
        if (begin >= windowStart && begin + size <= windowStart + window.size())
            return true;
        window.resize(std::min<uint64_t>(std::max(WindowSize, size), directoryStart - begin));
        windowStart = begin;
        return readAt(fd, window.data(), window.size(), begin);
    };
    for (EngineEntry &entry : entries) {
        const uint64_t begin = entry.localHeader + prefix;
        entry.localHeader = begin;
        if (begin < prefix || begin + LocalHeaderSize > directoryStart || !hold(begin, LocalHeaderSize)
            || read32(window.data() + (begin - windowStart)) != LocalHeaderSignature) {
            error = "damaged archive (missing local header)";
            return false;
        }
        // The header with its name and extra field, as far as they lie before the directory.
        const uint8_t *fixed = window.data() + (begin - windowStart);
        const uint16_t nameLength = read16(fixed + 26);
        const uint16_t extraLength = read16(fixed + 28);
        const uint64_t headerSize =
            std::min<uint64_t>(LocalHeaderSize + nameLength + extraLength, directoryStart - begin);
        if (!hold(begin, headerSize)) {
            error = "damaged archive (missing local header)";
            return false;
        }
        entry.dataOffset = begin + LocalHeaderSize + nameLength + extraLength;
        compareLocalHeader(window.data() + (begin - windowStart), headerSize, entry);
        const uint64_t end = entry.dataOffset + entry.packedSize;
        if (end < entry.dataOffset || end > directoryStart) {
            entry.faults |= DataBeyondEnd;
            continue;
        }
        spans.push_back({begin, end});
    }
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].begin < spans[i - 1].end) {
            error = "unsafe archive: entries overlap";
            return false;
        }
    }
    return true;
}

} // namespace UnzipEngine

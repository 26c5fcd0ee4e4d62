#pragma once

#include "unzip/engine/ByteBuffer.h"
#include "unzip/engine/EngineEntry.h"
#include "unzip/engine/ZipLayout.h"

#include <string>
#include <vector>

#include <sys/types.h>

struct zip;
struct zip_file;

namespace UnzipEngine {

// One entry's data: read straight from the file for the entries the engine
// decodes itself, otherwise as libzip delivers it (decrypted, and still
// compressed when the engine inflates it).
class EntryStream
{
public:
    EntryStream() = default;
    EntryStream(const EntryStream &) = delete;
    EntryStream &operator=(const EntryStream &) = delete;
    EntryStream(EntryStream &&other) noexcept;
    EntryStream &operator=(EntryStream &&other) noexcept;
    ~EntryStream();

    bool isOpen() const { return m_file != nullptr || m_fd >= 0; }
    // Bytes read, 0 at the end, -1 on failure (see error()).
    int64_t read(uint8_t *buffer, uint64_t size);
    std::string error() const;
    // True when the last failure was a failed check of the data (CRC, or the
    // authentication code of an AES entry).
    bool failedCheck() const;

private:
    friend class ArchiveReader;
    explicit EntryStream(zip_file *file) : m_file(file) {}
    EntryStream(int fd, uint64_t offset, uint64_t size) : m_fd(fd), m_offset(offset), m_left(size) {}
    zip_file *m_file = nullptr;
    // Packed bytes read from the file itself.
    int m_fd = -1;
    uint64_t m_offset = 0;
    uint64_t m_left = 0;
    int m_error = 0;
};

// The archive: its entries as the engine's own reading of the directory finds
// them; libzip is opened only when an entry needs it (encrypted entries and
// compression methods other than deflate).
class ArchiveReader
{
public:
    enum class OpenResult { Ok, Missing, Damaged };
    enum class StreamResult { Ok, NeedPassword, WrongPassword, Unsupported, Failed };

    ArchiveReader() = default;
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;
    ~ArchiveReader();

    OpenResult open(const std::string &path, std::string &error);

    const std::vector<EngineEntry> &entries() const { return m_layout.entries; }
    uint16_t commentLength() const { return m_layout.commentLength; }

    // True for the methods the engine inflates itself.
    static bool decodesItself(const EngineEntry &entry);
    // False, with the reason, when neither the engine nor libzip can decode the
    // entry's compression or encryption method.
    static bool canDecode(const EngineEntry &entry, std::string &reason);

    // Reads the packed bytes of an entry (stored, or compressed and not
    // encrypted) straight from the file, where the layout check found them.
    // Safe to call from several threads at once.
    bool readPacked(const EngineEntry &entry, uint8_t *into, std::string &error) const;
    // Bytes of the file from a file position on.
    bool readRange(uint64_t position, uint8_t *into, uint64_t size, std::string &error) const;
    // The packed bytes from offset on, size of them.
    bool readPackedPart(const EngineEntry &entry, uint64_t offset, uint8_t *into, uint64_t size,
                        std::string &error) const;

    // Opens an entry's data: compressed for the methods the engine decodes
    // itself, decompressed by libzip for the others.
    StreamResult openStream(const EngineEntry &entry, const char *password, EntryStream &stream,
                            std::string &error);

private:
    // libzip's view of the same archive, opened on first use.
    zip *libzipArchive(std::string &error);

    zip *m_archive = nullptr;
    bool m_archiveFailed = false;
    std::string m_archiveError;
    int m_fd = -1;
    std::string m_path;
    ZipLayout m_layout;
};

} // namespace UnzipEngine

#pragma once

#include "ByteBuffer.h"
#include "EngineEntry.h"
#include "ZipLayout.h"

#include <string>
#include <vector>

#include <sys/types.h>

struct zip;
struct zip_file;

namespace UnzipEngine {

// One entry's data as libzip delivers it: decrypted, and still compressed when
// the engine inflates it itself (stored and deflated entries).
class EntryStream
{
public:
    EntryStream() = default;
    EntryStream(const EntryStream &) = delete;
    EntryStream &operator=(const EntryStream &) = delete;
    EntryStream(EntryStream &&other) noexcept;
    EntryStream &operator=(EntryStream &&other) noexcept;
    ~EntryStream();

    bool isOpen() const { return m_file != nullptr; }
    // Bytes read, 0 at the end, -1 on failure (see error()).
    int64_t read(uint8_t *buffer, uint64_t size);
    std::string error() const;
    // True when the last failure was a failed check of the data (CRC, or the
    // authentication code of an AES entry).
    bool failedCheck() const;

private:
    friend class ArchiveReader;
    explicit EntryStream(zip_file *file) : m_file(file) {}
    zip_file *m_file = nullptr;
};

// The archive, opened through libzip after the engine's own layout checks.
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

    const std::vector<EngineEntry> &entries() const { return m_entries; }
    uint16_t commentLength() const { return m_layout.commentLength; }

    // True for the methods the engine inflates itself.
    static bool decodesItself(const EngineEntry &entry);

    // Reads the packed bytes of an entry (stored, or compressed and not
    // encrypted) straight from the file, where the layout check found them.
    // Safe to call from several threads at once.
    bool readPacked(const EngineEntry &entry, uint8_t *into, std::string &error) const;
    // The packed bytes from offset on, size of them.
    bool readPackedPart(const EngineEntry &entry, uint64_t offset, uint8_t *into, uint64_t size,
                        std::string &error) const;

    // Opens an entry's data: compressed for the methods the engine decodes
    // itself, decompressed by libzip for the others.
    StreamResult openStream(const EngineEntry &entry, const char *password, EntryStream &stream,
                            std::string &error);

private:
    bool readEntries(std::string &error);

    zip *m_archive = nullptr;
    int m_fd = -1;
    std::string m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    ZipLayout m_layout;
    std::vector<EngineEntry> m_entries;
};

} // namespace UnzipEngine

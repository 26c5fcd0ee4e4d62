#pragma once

#include "ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

#include <sys/types.h>

struct zip;

namespace UnzipEngine {

// Reads the packed (stored, still compressed) bytes of unencrypted entries
// through a libzip archive handle. Each worker thread has its own handle on its
// own open file, as libzip handles must not be shared between threads.
class PackedDataReader
{
public:
    // Opens the archive file at path again, taking the archive proper from
    // prefix on; fails unless it is the file with the given identity.
    static std::unique_ptr<PackedDataReader> open(const std::string &path, uint64_t prefix, dev_t device,
                                                  ino_t inode, std::string &error);
    // Reads through an existing handle, which stays the caller's.
    explicit PackedDataReader(zip *archive);
    PackedDataReader(const PackedDataReader &) = delete;
    PackedDataReader &operator=(const PackedDataReader &) = delete;
    ~PackedDataReader();

    // Fills packed with exactly packedSize bytes; packed must hold that many.
    bool read(uint64_t index, uint64_t packedSize, ByteBuffer &packed, std::string &error);

private:
    PackedDataReader(zip *archive, bool owned);

    zip *m_archive;
    bool m_owned;
};

} // namespace UnzipEngine

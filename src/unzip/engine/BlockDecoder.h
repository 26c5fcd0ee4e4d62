#pragma once

#include "unzip/engine/BufferPool.h"
#include "unzip/engine/ByteBuffer.h"
#include "unzip/engine/DecodeResult.h"

#include <cstdint>

struct libdeflate_decompressor;

namespace UnzipEngine {

// Decodes a whole deflated entry held in memory into exactly its declared
// number of bytes, or an error. One decoder per thread.
class BlockDecoder
{
public:
    BlockDecoder();
    BlockDecoder(const BlockDecoder &) = delete;
    BlockDecoder &operator=(const BlockDecoder &) = delete;
    ~BlockDecoder();

    DecodeResult inflate(const uint8_t *packed, size_t packedSize, uint64_t declaredSize, BufferPool &pool,
                         ByteBuffer &data);
    // Into a block of at least declaredSize bytes.
    DecodeResult inflateInto(const uint8_t *packed, size_t packedSize, uint64_t declaredSize, uint8_t *into);
    static bool crcMatches(const ByteBuffer &data, uint32_t crc);
    static bool crcMatches(const uint8_t *data, size_t size, uint32_t crc);

private:
    libdeflate_decompressor *m_decompressor;
};

} // namespace UnzipEngine

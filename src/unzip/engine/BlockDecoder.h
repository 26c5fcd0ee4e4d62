#pragma once

#include "BufferPool.h"
#include "ByteBuffer.h"
#include "DecodeResult.h"

#include <cstdint>

namespace UnzipEngine {

// Decodes a whole deflated entry held in memory into exactly its declared
// number of bytes, or an error. Uses one libdeflate decompressor per thread,
// so workers may call it at once.
class BlockDecoder
{
public:
    static DecodeResult inflate(const ByteBuffer &packed, uint64_t declaredSize, BufferPool &pool, ByteBuffer &data);
    static bool crcMatches(const ByteBuffer &data, uint32_t crc);
};

} // namespace UnzipEngine

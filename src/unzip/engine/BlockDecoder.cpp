/*
 * Wraps one libdeflate decompressor for whole deflate streams held in memory. inflate() takes an
 * output block of exactly the declared size from the BufferPool and decodes into it with
 * inflateInto(). The CRC helpers check the decoded bytes afterwards.
 */
#include "unzip/engine/BlockDecoder.h"

#include <libdeflate.h>

#include <new>

namespace UnzipEngine {

// Allocation may fail and leave this null; each decode then reports NoMemory instead of failing
// here.
BlockDecoder::BlockDecoder()
    : m_decompressor(libdeflate_alloc_decompressor())
{
}

BlockDecoder::~BlockDecoder()
{
    libdeflate_free_decompressor(m_decompressor);
}

DecodeResult BlockDecoder::inflate(const uint8_t *packed, size_t packedSize, uint64_t declaredSize, BufferPool &pool,
                                   ByteBuffer &data)
{
    if (!m_decompressor)
        return DecodeResult::NoMemory;
    try {
        // take() throws bad_alloc when neither mmap nor new can supply the block.
        data = pool.take(declaredSize);
    } catch (const std::bad_alloc &) {
        return DecodeResult::NoMemory;
    }
    // On any result other than Ok, data still holds the pool's block, and the caller decides what
    // to do with it.
    return inflateInto(packed, packedSize, declaredSize, data.data());
}

DecodeResult BlockDecoder::inflateInto(const uint8_t *packed, size_t packedSize, uint64_t declaredSize, uint8_t *into)
{
    if (!m_decompressor)
        return DecodeResult::NoMemory;
    size_t produced = 0;
    size_t consumed = 0;
    // The output buffer is exactly the declared size, so a longer stream cannot
    // write past it: it fails with "insufficient space".
    switch (libdeflate_deflate_decompress_ex(m_decompressor, packed, packedSize, into, declaredSize,
                                             &consumed, &produced)) {
    case LIBDEFLATE_SUCCESS:
        // A stream that ends cleanly but produces fewer bytes than declared counts as too short;
        // for example, 900 bytes produced for 1000 declared gives TooShort.
        return produced == declaredSize ? DecodeResult::Ok : DecodeResult::TooShort;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        return DecodeResult::TooLong;
    case LIBDEFLATE_SHORT_OUTPUT:
        return DecodeResult::TooShort;
    default:
        return DecodeResult::DataError;
    }
}

bool BlockDecoder::crcMatches(const ByteBuffer &data, uint32_t crc)
{
    return crcMatches(data.data(), data.size, crc);
}

bool BlockDecoder::crcMatches(const uint8_t *data, size_t size, uint32_t crc)
{
    // Starting from 0 gives the standard zip CRC-32. Empty data yield 0, so an empty entry matches
    // only a CRC of 0.
    return libdeflate_crc32(0, data, size) == crc;
}

} // namespace UnzipEngine

/*
 * Feeds an EntryStream through 256 kB chunks, either straight to the sink or through raw inflate.
 * It counts output against the declared size and keeps a running CRC-32 with libdeflate. After the
 * input ends, it checks the deflate end, the length and the CRC in that order. When the stream
 * reports its own check failure, m_failedOnlyFinalCheck records whether everything else was
 * already correct.
 */
#include "unzip/engine/StreamDecoder.h"

#include "unzip/engine/ArchiveReader.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <vector>

namespace UnzipEngine {

namespace {

constexpr size_t ChunkSize = 256 * 1024;

class Inflater
{
public:
    Inflater()
    {
        // Negative window bits select raw deflate with no zlib header.
        m_ready = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
    ~Inflater()
    {
        // inflateEnd only after a successful init.
        if (m_ready)
            inflateEnd(&m_stream);
    }
    bool ready() const { return m_ready; }
    z_stream &stream() { return m_stream; }

private:
    z_stream m_stream {};
    bool m_ready = false;
};

} // namespace

StreamDecoder::StreamDecoder(bool inflate, uint64_t declaredSize, uint32_t crc, bool checkCrc)
    : m_inflate(inflate)
    , m_declaredSize(declaredSize)
    , m_crc(crc)
    , m_checkCrc(checkCrc)
{
}

DecodeResult StreamDecoder::run(EntryStream &stream, const Sink &sink, std::string &readError)
{
    std::vector<uint8_t> input(ChunkSize);
    // Stored data needs no output buffer.
    std::vector<uint8_t> output(m_inflate ? ChunkSize : 0);
    Inflater inflater;
    if (m_inflate && !inflater.ready())
        return DecodeResult::NoMemory;

    uint64_t produced = 0;
    uint32_t crc = 0;
    // Stored data has no end marker, so it counts as ended from the start.
    bool streamEnded = !m_inflate;
    auto deliver = [&](const uint8_t *data, size_t size) {
        // produced never exceeds the declared size, so the subtraction cannot wrap. For example,
        // declared 10, produced 8 and size 3 gives TooLong without delivering anything.
        if (size > m_declaredSize - produced)
            return DecodeResult::TooLong;
        produced += size;
        crc = libdeflate_crc32(crc, data, size);
        return sink(data, size) ? DecodeResult::Ok : DecodeResult::WriteError;
    };

    for (;;) {
        const int64_t n = stream.read(input.data(), input.size());
        if (n < 0) {
            readError = stream.error();
            if (!stream.failedCheck())
                return DecodeResult::ReadError;
            // Whether the stream's own check was the only fault.
            m_failedOnlyFinalCheck = streamEnded && produced == m_declaredSize
                && (!m_checkCrc || crc == m_crc);
            return DecodeResult::CrcMismatch;
        }
        // A read of 0 is the end of the stream.
        if (n == 0)
            break;
        if (!m_inflate) {
            const DecodeResult result = deliver(input.data(), size_t(n));
            if (result != DecodeResult::Ok)
                return result;
            continue;
        }
        // Bytes after the deflate end are read and dropped.
        if (streamEnded)
            continue; // read on to the end, where libzip checks what it can
        z_stream &z = inflater.stream();
        z.next_in = input.data();
        z.avail_in = uInt(n);
        // zlib stops when the input is used up or the output is full; a full
        // output may hide more, so go on until it is not.
        do {
            z.next_out = output.data();
            z.avail_out = uInt(output.size());
            const int status = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only means no progress without more input. Output stays empty then, so
            // the loop ends.
            if (status == Z_STREAM_END)
                streamEnded = true;
            else if (status == Z_MEM_ERROR)
                return DecodeResult::NoMemory;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return DecodeResult::DataError;
            const DecodeResult result = deliver(output.data(), output.size() - z.avail_out);
            if (result != DecodeResult::Ok)
                return result;
        } while (!streamEnded && z.avail_out == 0);
    }
    // The input ended before the deflate end marker.
    if (!streamEnded)
        return DecodeResult::DataError;
    if (produced < m_declaredSize)
        return DecodeResult::TooShort;
    if (m_checkCrc && crc != m_crc)
        return DecodeResult::CrcMismatch;
    return DecodeResult::Ok;
}

} // namespace UnzipEngine

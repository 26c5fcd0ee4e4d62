#pragma once

#include "unzip/engine/DecodeResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace UnzipEngine {

class EntryStream;

// Decodes an entry's data piece by piece, for entries too large to hold in
// memory and for encrypted ones. Never hands the sink more than the declared
// size, and checks the CRC where the entry has one.
class StreamDecoder
{
public:
    // Takes each decoded piece; false when it could not be written.
    using Sink = std::function<bool(const uint8_t *data, size_t size)>;

    // inflate: the stream delivers raw deflate data; otherwise it delivers the
    // entry's bytes themselves.
    StreamDecoder(bool inflate, uint64_t declaredSize, uint32_t crc, bool checkCrc);

    DecodeResult run(EntryStream &stream, const Sink &sink, std::string &readError);

    // True when run() failed on libzip's own check (CRC or authentication
    // code) after the whole declared data had arrived intact by every other
    // measure.
    bool failedOnlyFinalCheck() const { return m_failedOnlyFinalCheck; }

private:
    bool m_inflate;
    uint64_t m_declaredSize;
    uint32_t m_crc;
    bool m_checkCrc;
    bool m_failedOnlyFinalCheck = false;
};

} // namespace UnzipEngine

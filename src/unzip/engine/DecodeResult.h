#pragma once

namespace UnzipEngine {

// How decoding one entry's data ended.
enum class DecodeResult {
    Ok,
    DataError,   // the compressed data is invalid or ends early
    TooLong,     // the data goes on past the size the entry declares
    TooShort,    // the data ends before the size the entry declares
    CrcMismatch,
    ReadError,   // the archive could not be read (see the message)
    WriteError,  // the output could not be written
    NoMemory,
};

const char *describe(DecodeResult result);

} // namespace UnzipEngine

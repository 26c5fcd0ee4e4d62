/*
 * Turns a DecodeResult into the phrase shown after an entry's name in error messages.
 */
#include "unzip/engine/DecodeResult.h"

namespace UnzipEngine {

const char *describe(DecodeResult result)
{
    switch (result) {
    case DecodeResult::Ok:
        return "OK";
    case DecodeResult::DataError:
        return "invalid compressed data";
    case DecodeResult::TooLong:
        return "data longer than the entry's declared size";
    case DecodeResult::TooShort:
        return "data shorter than the entry's declared size";
    case DecodeResult::CrcMismatch:
        return "CRC error";
    case DecodeResult::ReadError:
        return "read error";
    case DecodeResult::WriteError:
        return "write error";
    case DecodeResult::NoMemory:
        return "out of memory";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; every
    // named case returns above.
    return "unknown error";
}

} // namespace UnzipEngine

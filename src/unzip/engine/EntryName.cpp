/*
 * Converts stored entry names to UTF-8. A name flagged as UTF-8, or whose bytes already form valid
 * UTF-8, is kept byte for byte. Any other name is read one byte per character, with bytes from
 * 0x80 up looked up in a 128-entry table, and each result is re-encoded. The validator checks lead
 * bytes, continuation bytes, sequence length, overlong forms, surrogates and the Unicode ceiling.
 */
#include "unzip/engine/EntryName.h"

#include <cstdint>

namespace UnzipEngine {

namespace {

// Code page 437 from 0x80 on.
constexpr uint16_t UpperHalf[128] = {
    0x00c7, 0x00fc, 0x00e9, 0x00e2, 0x00e4, 0x00e0, 0x00e5, 0x00e7,
    0x00ea, 0x00eb, 0x00e8, 0x00ef, 0x00ee, 0x00ec, 0x00c4, 0x00c5,
    0x00c9, 0x00e6, 0x00c6, 0x00f4, 0x00f6, 0x00f2, 0x00fb, 0x00f9,
    0x00ff, 0x00d6, 0x00dc, 0x00a2, 0x00a3, 0x00a5, 0x20a7, 0x0192,
    0x00e1, 0x00ed, 0x00f3, 0x00fa, 0x00f1, 0x00d1, 0x00aa, 0x00ba,
    0x00bf, 0x2310, 0x00ac, 0x00bd, 0x00bc, 0x00a1, 0x00ab, 0x00bb,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255d, 0x255c, 0x255b, 0x2510,
    0x2514, 0x2534, 0x252c, 0x251c, 0x2500, 0x253c, 0x255e, 0x255f,
    0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256c, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256b,
    0x256a, 0x2518, 0x250c, 0x2588, 0x2584, 0x258c, 0x2590, 0x2580,
    0x03b1, 0x00df, 0x0393, 0x03c0, 0x03a3, 0x03c3, 0x00b5, 0x03c4,
    0x03a6, 0x0398, 0x03a9, 0x03b4, 0x221e, 0x03c6, 0x03b5, 0x2229,
    0x2261, 0x00b1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00f7, 0x2248,
    0x00b0, 0x2219, 0x00b7, 0x221a, 0x207f, 0x00b2, 0x25a0, 0x00a0,
};

// Encodes one code point as one to three UTF-8 bytes. Three suffice because every value passed in
// is a byte below 0x80 or a table entry below 0x10000. Example: 0x100 gives 0xc4 0x80.
void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

} // namespace

bool EntryName::isValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length;
        uint32_t code;
        // ASCII bytes stand alone and need no further check.
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xe0) == 0xc0) {
            length = 2;
            code = byte & 0x1f;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            code = byte & 0x0f;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid, so a name ending mid-character is
        // read as code page 437 instead.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Example: the bytes 0xc0 0x80 assemble to 0 with length 2, which is below the smallest
        // two-byte value 0x80, so they are rejected as overlong.
        if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        i += length;
    }
    return true;
}

std::string EntryName::decoded(std::string_view stored, bool markedUtf8)
{
    // The flag wins even when the bytes are not valid UTF-8; such bytes are returned unchanged.
    if (markedUtf8 || isValidUtf8(stored))
        return std::string(stored);
    std::string result;
    // Each byte becomes at most three bytes, so reserving two per byte is only a starting size.
    result.reserve(stored.size() * 2);
    for (const char c : stored) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(result, byte < 0x80 ? byte : UpperHalf[byte - 0x80]);
    }
    return result;
}

} // namespace UnzipEngine

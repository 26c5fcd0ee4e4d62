/*
 * Implements the Bloom filter with two bits per path in a 2^21-bit array. The array is 32768
 * words, allocated on the first checkAndAdd.
 */
#include "unzip/engine/SeenNames.h"

#include <functional>

namespace UnzipEngine {

void SeenNames::bitsOf(const std::string &path, uint64_t (&bits)[2])
{
    const uint64_t hash = std::hash<std::string> {}(path);
    // Bit positions run from 0 to 2097151.
    const uint64_t mask = (uint64_t(1) << BitsLog2) - 1;
    bits[0] = hash & mask;
    // Mixes the high half with a multiplied hash, so the second bit differs from the first for
    // most paths. When the two coincide, a path sets only one bit.
    bits[1] = ((hash >> 32) ^ (hash * 0x9e3779b97f4a7c15ull)) & mask;
}

bool SeenNames::mayContain(const std::string &path) const
{
    // Nothing has been added yet, and the array is not allocated.
    if (m_words.empty())
        return false;
    uint64_t bits[2];
    bitsOf(path, bits);
    for (const uint64_t bit : bits) {
        if ((m_words[bit / 64] & (uint64_t(1) << (bit % 64))) == 0)
            return false;
    }
    return true;
}

bool SeenNames::checkAndAdd(const std::string &path)
{
    if (m_words.empty())
        m_words.assign((size_t(1) << BitsLog2) / 64, 0);
    uint64_t bits[2];
    bitsOf(path, bits);
    bool seen = true;
    for (const uint64_t bit : bits) {
        uint64_t &word = m_words[bit / 64];
        const uint64_t flag = uint64_t(1) << (bit % 64);
        // The path counts as seen only when every bit was already set. Both bits are set in any
        // case.
        seen = seen && (word & flag) != 0;
        word |= flag;
    }
    return seen;
}

} // namespace UnzipEngine

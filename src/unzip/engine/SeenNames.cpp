#include "SeenNames.h"

#include <functional>

namespace UnzipEngine {

bool SeenNames::checkAndAdd(const std::string &path)
{
    if (m_words.empty())
        m_words.assign((size_t(1) << BitsLog2) / 64, 0);
    const uint64_t hash = std::hash<std::string> {}(path);
    const uint64_t mask = (uint64_t(1) << BitsLog2) - 1;
    const uint64_t bits[2] = {hash & mask, ((hash >> 32) ^ (hash * 0x9e3779b97f4a7c15ull)) & mask};
    bool seen = true;
    for (const uint64_t bit : bits) {
        uint64_t &word = m_words[bit / 64];
        const uint64_t flag = uint64_t(1) << (bit % 64);
        seen = seen && (word & flag) != 0;
        word |= flag;
    }
    return seen;
}

} // namespace UnzipEngine

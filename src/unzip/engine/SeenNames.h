#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace UnzipEngine {

// Remembers the paths a run has written, in fixed memory (a Bloom filter):
// it may take a path never added for one seen (rarely), never the reverse.
// A name met twice must wait for the first file; a false alarm only waits.
class SeenNames
{
public:
    // True when the path may have been added before; adds it.
    bool checkAndAdd(const std::string &path);
    // True when the path may have been added before.
    bool mayContain(const std::string &path) const;

private:
    // The two bits of a path.
    static void bitsOf(const std::string &path, uint64_t (&bits)[2]);

    static constexpr unsigned BitsLog2 = 21; // 256 kB
    std::vector<uint64_t> m_words;
};

} // namespace UnzipEngine

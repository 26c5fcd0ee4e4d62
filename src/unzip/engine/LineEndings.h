#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UnzipEngine {

// Turns every line end of a text (LF, CR, or CR LF) into CR LF. Keeps a
// trailing CR between pieces, so the text may arrive in any pieces.
class LineEndings
{
public:
    // Appends the converted piece to out.
    void convert(const uint8_t *data, size_t size, std::vector<uint8_t> &out);

private:
    bool m_afterCarriageReturn = false;
};

} // namespace UnzipEngine

#include "unzip/engine/LineEndings.h"

namespace UnzipEngine {

void LineEndings::convert(const uint8_t *data, size_t size, std::vector<uint8_t> &out)
{
    out.reserve(out.size() + size + size / 8);
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte == '\n') {
            if (!m_afterCarriageReturn) {
                out.push_back('\r');
                out.push_back('\n');
            }
            m_afterCarriageReturn = false;
        } else if (byte == '\r') {
            // A CR becomes CR LF at once; an LF right after it is then dropped.
            out.push_back('\r');
            out.push_back('\n');
            m_afterCarriageReturn = true;
        } else {
            out.push_back(byte);
            m_afterCarriageReturn = false;
        }
    }
}

} // namespace UnzipEngine

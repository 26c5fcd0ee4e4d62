#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace UnzipEngine {

// A block of bytes whose contents are written before they are read, so it is
// allocated without zero-filling (entries can be tens of megabytes).
struct ByteBuffer
{
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    size_t capacity = 0;

    static ByteBuffer allocate(size_t size)
    {
        ByteBuffer buffer;
        buffer.bytes = std::make_unique_for_overwrite<uint8_t[]>(size == 0 ? 1 : size);
        buffer.size = size;
        buffer.capacity = size;
        return buffer;
    }
    uint8_t *data() { return bytes.get(); }
    const uint8_t *data() const { return bytes.get(); }
};

} // namespace UnzipEngine

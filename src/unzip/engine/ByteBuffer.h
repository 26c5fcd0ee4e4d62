#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace UnzipEngine {

// Frees a ByteBuffer's block the way it was allocated.
struct ByteBufferRelease
{
    size_t mapped = 0; // length of the mapping; 0 for a block from new[]
    void operator()(uint8_t *bytes) const noexcept
    {
        if (mapped != 0)
            ::munmap(bytes, mapped);
        else
            delete[] bytes;
    }
};

// A block of bytes whose contents are written before they are read, so it is
// allocated without zero-filling (entries can be megabytes). Large blocks are
// mapped directly, so freeing one gives its pages back to the system at once
// instead of leaving them in the allocator's heaps.
struct ByteBuffer
{
    static constexpr size_t MappedFrom = 64 * 1024;

    using Owned = std::unique_ptr<uint8_t[], ByteBufferRelease>;

    Owned bytes;
    size_t size = 0;
    size_t capacity = 0;

    static ByteBuffer allocate(size_t size)
    {
        ByteBuffer buffer;
        if (size >= MappedFrom) {
            void *mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            buffer.bytes = Owned(static_cast<uint8_t *>(mapped), ByteBufferRelease {size});
        } else {
            buffer.bytes = Owned(new uint8_t[size == 0 ? 1 : size], ByteBufferRelease {});
        }
        buffer.size = size;
        buffer.capacity = size;
        return buffer;
    }
    uint8_t *data() { return bytes.get(); }
    const uint8_t *data() const { return bytes.get(); }
};

} // namespace UnzipEngine

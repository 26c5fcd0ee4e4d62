#pragma once

#include "unzip/engine/ByteBuffer.h"

#include <cstddef>
#include <map>
#include <mutex>

namespace UnzipEngine {

// Keeps some of the large blocks that entries were held in, so the next
// entries reuse memory that is already mapped instead of faulting in fresh
// pages (large blocks are mapped and unmapped directly); small blocks are left
// to the allocator, which keeps them well already. What it keeps is bounded,
// as it adds to the engine's peak memory. Shared by the workers and the
// calling thread.
class BufferPool
{
public:
    explicit BufferPool(size_t bytesKept);

    // A block of at least size bytes; its size is set to size. Large blocks
    // are whole powers of two, so freed blocks fit later entries.
    ByteBuffer take(size_t size);
    void give(ByteBuffer buffer);

private:
    std::mutex m_lock;
    std::multimap<size_t, ByteBuffer> m_free; // by capacity
    size_t m_bytesKept;
    size_t m_bytesFree = 0;
};

} // namespace UnzipEngine

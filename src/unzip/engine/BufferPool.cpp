/*
 * Recycles large blocks between entries. take() rounds large sizes up to a power of two and looks
 * for a freed block of exactly that capacity under the lock. give() keeps a block only while the
 * total held stays within bytesKept.
 */
#include "unzip/engine/BufferPool.h"

#include <algorithm>
#include <bit>

namespace UnzipEngine {

BufferPool::BufferPool(size_t bytesKept)
    : m_bytesKept(bytesKept)
{
}

ByteBuffer BufferPool::take(size_t size)
{
    if (size < ByteBuffer::MappedFrom)
        return ByteBuffer::allocate(size);
    // For example, 100,000 bytes round up to 131,072, so any later request between 65,537 and
    // 131,072 bytes can reuse the block.
    const size_t block = std::bit_ceil(size);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_free.find(block);
        if (found != m_free.end()) {
            ByteBuffer buffer = std::move(found->second);
            m_bytesFree -= block;
            m_free.erase(found);
            buffer.size = size;
            return buffer;
        }
    }
    // Allocation happens outside the lock, so a slow mmap does not hold up other threads.
    ByteBuffer buffer = ByteBuffer::allocate(block);
    buffer.size = size;
    return buffer;
}

void BufferPool::give(ByteBuffer buffer)
{
    // Small blocks, blocks that are not a power of two and empty buffers are dropped and freed
    // when the argument is destroyed.
    if (!buffer.bytes || !std::has_single_bit(buffer.capacity) || buffer.capacity < ByteBuffer::MappedFrom)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    // A block that would exceed the bound is not kept; it is released when the argument goes out
    // of scope.
    if (m_bytesFree + buffer.capacity > m_bytesKept)
        return;
    m_bytesFree += buffer.capacity;
    const size_t capacity = buffer.capacity;
    m_free.emplace(capacity, std::move(buffer));
}

} // namespace UnzipEngine

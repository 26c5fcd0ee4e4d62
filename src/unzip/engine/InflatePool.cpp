#include "InflatePool.h"

#include "BlockDecoder.h"

#include <algorithm>
#include <bit>
#include <new>

namespace UnzipEngine {

InflatePool::InflatePool(unsigned workers, ReaderFactory openReader, BufferPool &buffers)
    : m_openReader(std::move(openReader))
    , m_buffers(buffers)
{
    const unsigned count = std::max(1u, workers);
    m_threads.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        m_threads.emplace_back([this] { work(); });
}

InflatePool::~InflatePool()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
        m_queue.clear();
    }
    m_queued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

unsigned InflatePool::defaultWorkers()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

void InflatePool::submit(const std::shared_ptr<InflateJob> &job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.push_back(job);
    }
    m_queued.notify_one();
}

void InflatePool::waitFor(InflateJob &job)
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_finished.wait(guard, [&job] { return job.done; });
    job.collected = true;
}

void InflatePool::work()
{
    std::string openError;
    std::unique_ptr<PackedDataReader> reader;
    try {
        reader = m_openReader(openError);
    } catch (const std::bad_alloc &) {
        openError = "out of memory";
    }
    ByteBuffer packed; // reused from entry to entry
    for (;;) {
        std::shared_ptr<InflateJob> job;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_queued.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        try {
            run(*job, reader.get(), openError, packed);
        } catch (...) {
            // Nothing but allocation fails here; a worker must not take the process down.
            job->result = DecodeResult::NoMemory;
        }
        {
            std::lock_guard<std::mutex> guard(m_lock);
            job->done = true;
        }
        m_finished.notify_all();
    }
}

void InflatePool::run(InflateJob &job, PackedDataReader *reader, const std::string &openError, ByteBuffer &packed)
{
    if (!reader) {
        job.result = DecodeResult::ReadError;
        job.error = openError;
        return;
    }
    if (job.method == 0) {
        // Stored data is read straight into place.
        if (job.packedSize != job.size) {
            job.result = job.packedSize > job.size ? DecodeResult::TooLong : DecodeResult::TooShort;
            return;
        }
        job.data = m_buffers.take(job.size);
        if (!reader->read(job.index, job.packedSize, job.data, job.error)) {
            job.result = DecodeResult::ReadError;
            return;
        }
    } else {
        if (packed.capacity < job.packedSize)
            packed = ByteBuffer::allocate(std::bit_ceil(std::max<size_t>(job.packedSize, 65536)));
        packed.size = job.packedSize;
        if (!reader->read(job.index, job.packedSize, packed, job.error)) {
            job.result = DecodeResult::ReadError;
            return;
        }
        job.result = BlockDecoder::inflate(packed, job.size, m_buffers, job.data);
        if (job.result != DecodeResult::Ok)
            return;
    }
    if (job.checkCrc && !BlockDecoder::crcMatches(job.data, job.crc))
        job.result = DecodeResult::CrcMismatch;
}

} // namespace UnzipEngine

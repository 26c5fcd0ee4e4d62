#include "InflatePool.h"

#include "BlockDecoder.h"

#include <algorithm>

namespace UnzipEngine {

InflatePool::InflatePool(unsigned workers, const ArchiveReader &reader, BufferPool &buffers)
    : m_reader(reader)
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

void InflatePool::submit(const std::vector<std::shared_ptr<InflateJob>> &jobs)
{
    if (jobs.empty())
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.insert(m_queue.end(), jobs.begin(), jobs.end());
    }
    if (jobs.size() == 1)
        m_queued.notify_one();
    else
        m_queued.notify_all();
}

void InflatePool::waitFor(InflateJob &job)
{
    std::unique_lock<std::mutex> guard(m_lock);
    // A job no worker has taken yet is done here rather than waited for.
    const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                                     [&job](const std::shared_ptr<InflateJob> &q) { return q.get() == &job; });
    if (queued != m_queue.end()) {
        const std::shared_ptr<InflateJob> mine = *queued;
        m_queue.erase(queued);
        guard.unlock();
        runGuarded(job, m_callerTools);
        guard.lock();
        job.done = true;
    }
    m_finished.wait(guard, [&job] { return job.done; });
    job.collected = true;
}

void InflatePool::work()
{
    Tools tools;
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
        runGuarded(*job, tools);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            job->done = true;
        }
        m_finished.notify_all();
    }
}

void InflatePool::runGuarded(InflateJob &job, Tools &tools)
{
    try {
        run(job, tools);
    } catch (...) {
        // Nothing but allocation fails here; a worker must not take the process down.
        job.result = DecodeResult::NoMemory;
    }
}

void InflatePool::run(InflateJob &job, Tools &tools)
{
    const EngineEntry &entry = *job.entry;
    if (entry.method == 0) {
        // Stored data is read straight into place.
        if (entry.packedSize != entry.size) {
            job.result = entry.packedSize > entry.size ? DecodeResult::TooLong : DecodeResult::TooShort;
            return;
        }
        job.data = m_buffers.take(entry.size);
        if (!m_reader.readPacked(entry, job.data.data(), job.error)) {
            job.result = DecodeResult::ReadError;
            return;
        }
    } else {
        // The packed bytes are held only while they are decoded.
        ByteBuffer packed = m_buffers.take(entry.packedSize);
        if (!m_reader.readPacked(entry, packed.data(), job.error)) {
            job.result = DecodeResult::ReadError;
            m_buffers.give(std::move(packed));
            return;
        }
        job.result = tools.decoder.inflate(packed, entry.size, m_buffers, job.data);
        m_buffers.give(std::move(packed));
        if (job.result != DecodeResult::Ok)
            return;
    }
    if (entry.crcKnown && !BlockDecoder::crcMatches(job.data, entry.crc))
        job.result = DecodeResult::CrcMismatch;
}

} // namespace UnzipEngine

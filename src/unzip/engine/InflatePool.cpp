/*
 * Runs decode jobs on a fixed set of worker threads that share one queue of job groups under
 * m_lock. submit splits a batch into groups of neighbouring entries. A worker takes a whole group,
 * reads its packed bytes in one range when they lie close, decodes each job, then marks them all
 * done together and wakes waiters on m_finished. waitFor lets the calling thread pull a
 * still-queued group off the queue and run it with its own tools, so it never waits behind work no
 * worker has started.
 */
#include "unzip/engine/InflatePool.h"

#include "unzip/engine/BlockDecoder.h"

#include <algorithm>

namespace UnzipEngine {

InflatePool::InflatePool(unsigned workers, const ArchiveReader &reader, BufferPool &buffers)
    : m_reader(reader)
    , m_buffers(buffers)
{
    // A worker count of zero still starts one thread, so queued jobs are always taken.
    const unsigned count = std::max(1u, workers);
    m_threads.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        m_threads.emplace_back([this] { work(); });
}

InflatePool::~InflatePool()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Workers test m_stopping before taking a group, so once the queue is cleared the joins
        // wait only for groups already taken.
        m_stopping = true;
        m_queue.clear();
    }
    m_queued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

unsigned InflatePool::defaultWorkers()
{
    // hardware_concurrency may report 0; the clamp then gives one worker.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

namespace {

// Bounds of one group: small entries go together, each large one alone.
constexpr size_t GroupEntries = 32;
constexpr uint64_t GroupBytes = 256 * 1024;

} // namespace

void InflatePool::submit(const std::vector<std::shared_ptr<InflateJob>> &jobs)
{
    if (jobs.empty())
        return;
    size_t groups = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        uint64_t bytes = 0;
        for (const std::shared_ptr<InflateJob> &job : jobs) {
            const uint64_t packed = job->entry->packedSize;
            // The first job of each batch always opens a new group, so a group never mixes
            // batches. A new group also starts at 32 jobs, or when the packed bytes would pass 256
            // KiB: packed sizes of 100, 100 and 100 KiB give a group of two and a group of one. An
            // entry larger than the bound gets its own group, and the job after it starts another.
            if (m_queue.empty() || groups == 0 || m_queue.back().size() >= GroupEntries
                || bytes + packed > GroupBytes) {
                m_queue.emplace_back();
                ++groups;
                bytes = 0;
            }
            m_queue.back().push_back(job);
            bytes += packed;
        }
    }
    // A single group needs only one worker; several groups wake them all.
    if (groups == 1)
        m_queued.notify_one();
    else
        m_queued.notify_all();
}

void InflatePool::waitFor(InflateJob &job)
{
    std::unique_lock<std::mutex> guard(m_lock);
    // A job finished earlier is only marked collected.
    if (job.done) {
        job.collected = true;
        return;
    }
    // A group no worker has taken yet is done here rather than waited for.
    const auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&job](const Group &group) {
        return std::any_of(group.begin(), group.end(),
                           [&job](const std::shared_ptr<InflateJob> &q) { return q.get() == &job; });
    });
    if (queued != m_queue.end()) {
        // The whole group is moved out and run, not just this job, since its other jobs are no
        // longer queued for any worker.
        const Group mine = std::move(*queued);
        m_queue.erase(queued);
        guard.unlock();
        runGroup(mine, m_callerTools);
        guard.lock();
    }
    // This also covers a group a worker already holds; done is set under m_lock, so the predicate
    // sees it.
    m_finished.wait(guard, [&job] { return job.done; });
    job.collected = true;
}

void InflatePool::work()
{
    Tools tools;
    for (;;) {
        Group group;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_queued.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            group = std::move(m_queue.front());
            m_queue.pop_front();
        }
        runGroup(group, tools);
    }
}

bool InflatePool::readSpan(const Group &group, Tools &tools)
{
    // A lone job reads its own bytes.
    if (group.size() < 2)
        return false;
    // The span runs from the lowest data offset to the highest end. Two entries of 10 KiB packed
    // are read together while that span is at most 2 × 20 KiB + 2 × 64 KiB = 168 KiB.
    uint64_t begin = UINT64_MAX;
    uint64_t end = 0;
    uint64_t packed = 0;
    for (const std::shared_ptr<InflateJob> &job : group) {
        begin = std::min(begin, job->entry->dataOffset);
        end = std::max(end, job->entry->dataOffset + job->entry->packedSize);
        packed += job->entry->packedSize;
    }
    // Headers between the entries are read along; much more than that is not worth it.
    if (end - begin > 2 * packed + 64 * 1024 * group.size())
        return false;
    // A failed allocation or a failed read falls back to each job reading its own bytes, instead
    // of failing the jobs.
    try {
        tools.span.resize(end - begin);
    } catch (const std::bad_alloc &) {
        return false;
    }
    std::string error;
    return m_reader.readRange(begin, tools.span.data(), end - begin, error);
}

void InflatePool::runGroup(const Group &group, Tools &tools)
{
    const bool spanRead = readSpan(group, tools);
    uint64_t begin = UINT64_MAX;
    for (const std::shared_ptr<InflateJob> &job : group)
        begin = std::min(begin, job->entry->dataOffset);
    // Within the span, a job's bytes start at its dataOffset minus the group's lowest offset.
    for (const std::shared_ptr<InflateJob> &job : group)
        runGuarded(*job, spanRead ? tools.span.data() + (job->entry->dataOffset - begin) : nullptr, tools);
    {
        // Jobs are marked done only after the whole group ran, so a waiter on the first job also
        // waits for the others.
        std::lock_guard<std::mutex> guard(m_lock);
        for (const std::shared_ptr<InflateJob> &job : group)
            job->done = true;
    }
    m_finished.notify_all();
    // A large span is not kept from group to group.
    if (tools.span.capacity() > GroupBytes * 4)
        std::vector<uint8_t>().swap(tools.span);
}

void InflatePool::runGuarded(InflateJob &job, const uint8_t *packed, Tools &tools)
{
    // Any exception becomes NoMemory on that job alone; the group's remaining jobs still run.
    try {
        run(job, packed, tools);
    } catch (...) {
        // Nothing but allocation fails here; a worker must not take the process down.
        job.result = DecodeResult::NoMemory;
    }
}

void InflatePool::run(InflateJob &job, const uint8_t *packed, Tools &tools)
{
    const EngineEntry &entry = *job.entry;
    if (entry.method == 0) {
        // A stored entry's packed and unpacked sizes must match; a larger packed size is TooLong,
        // a smaller one TooShort.
        if (entry.packedSize != entry.size) {
            job.result = entry.packedSize > entry.size ? DecodeResult::TooLong : DecodeResult::TooShort;
            return;
        }
        job.data = m_buffers.take(entry.size);
        if (packed) {
            std::copy(packed, packed + entry.size, job.data.data());
        } else if (!m_reader.readPacked(entry, job.data.data(), job.error)) { // straight into place
            job.result = DecodeResult::ReadError;
            return;
        }
    } else if (packed) {
        job.result = tools.decoder.inflate(packed, entry.packedSize, entry.size, m_buffers, job.data);
        if (job.result != DecodeResult::Ok)
            return;
    } else {
        // The packed bytes are held only while they are decoded.
        ByteBuffer block = m_buffers.take(entry.packedSize);
        // The packed bytes sit in a pool block that is given back both after a failed read and
        // after decoding.
        if (!m_reader.readPacked(entry, block.data(), job.error)) {
            job.result = DecodeResult::ReadError;
            m_buffers.give(std::move(block));
            return;
        }
        job.result = tools.decoder.inflate(block.data(), block.size, entry.size, m_buffers, job.data);
        m_buffers.give(std::move(block));
        if (job.result != DecodeResult::Ok)
            return;
    }
    // The CRC is checked only when the entry records one, after whichever of the three paths
    // filled job.data.
    if (entry.crcKnown && !BlockDecoder::crcMatches(job.data, entry.crc))
        job.result = DecodeResult::CrcMismatch;
}

} // namespace UnzipEngine

#include "unzip/engine/DecodeAhead.h"

#include <algorithm>

namespace UnzipEngine {

namespace {

// What decoding an entry ahead holds at most: its decoded bytes, and for a
// deflated entry also its packed bytes while they are decoded.
uint64_t costOf(const EngineEntry &entry)
{
    return entry.method == 0 ? entry.size : entry.size + entry.packedSize;
}

} // namespace

DecodeAhead::DecodeAhead(ArchiveReader &reader, std::vector<const EngineEntry *> entries, Limits limits,
                         std::function<bool(const EngineEntry &)> decodes)
    : m_reader(reader)
    , m_entries(std::move(entries))
    , m_limits(limits)
    , m_decodes(std::move(decodes))
    // Freed blocks are kept for reuse up to as much as may be held ahead:
    // fresh blocks of that size cost more to fault in than to fill.
    , m_buffers(limits.bytes)
    , m_jobs(m_entries.size())
{
}

DecodeAhead::~DecodeAhead()
{
    // The workers go first: they use the buffers.
    m_pool.reset();
}

void DecodeAhead::fillFrom(size_t position)
{
    m_next = std::max(m_next, position);
    // Refilled in batches once half of what may be held ahead is used, so the
    // workers are woken once per batch rather than once per entry.
    const bool enoughEntries = m_next > position + m_limits.entries / 2;
    const bool enoughBytes = m_next > position && m_bytes * 2 > m_limits.bytes;
    if (enoughEntries || enoughBytes)
        return;
    std::vector<std::shared_ptr<InflateJob>> batch;
    while (m_next < m_entries.size() && m_next < position + m_limits.entries) {
        const EngineEntry &entry = *m_entries[m_next];
        if (!m_decodes(entry)) {
            ++m_next;
            continue;
        }
        // One entry may exceed the limit alone; it is then decoded by itself.
        const uint64_t cost = costOf(entry);
        if (m_count > 0 && m_bytes + cost > m_limits.bytes)
            break;
        auto job = std::make_shared<InflateJob>();
        job->entry = &entry;
        if (!m_pool) {
            m_pool = std::make_unique<InflatePool>(
                m_limits.workers != 0 ? m_limits.workers : InflatePool::defaultWorkers(), m_reader, m_buffers);
        }
        batch.push_back(job);
        m_jobs[m_next] = std::move(job);
        m_bytes += cost;
        ++m_count;
        ++m_next;
    }
    if (m_pool)
        m_pool->submit(batch);
}

InflateJob *DecodeAhead::finished(size_t position)
{
    InflateJob *job = m_jobs[position].get();
    if (job)
        m_pool->waitFor(*job);
    return job;
}

void DecodeAhead::release(size_t position)
{
    std::shared_ptr<InflateJob> &job = m_jobs[position];
    if (!job)
        return;
    m_bytes -= costOf(*job->entry);
    --m_count;
    // Only a job waited for is surely done with its block.
    if (job->collected)
        m_buffers.give(std::move(job->data));
    job.reset();
}

} // namespace UnzipEngine

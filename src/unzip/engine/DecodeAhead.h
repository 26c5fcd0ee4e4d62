#pragma once

#include "unzip/engine/ArchiveReader.h"
#include "unzip/engine/BufferPool.h"
#include "unzip/engine/InflatePool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace UnzipEngine {

// Decodes the next entries of a run on worker threads while the calling thread
// handles the current one, within limits on what is held ahead. Entries are
// numbered by their position in the run.
class DecodeAhead
{
public:
    struct Limits
    {
        uint64_t bytes;  // packed plus decoded bytes held ahead
        size_t entries;
        unsigned workers; // 0: one per processor, at most four
    };

    // decodes: whether an entry is decoded ahead (in memory) at all.
    DecodeAhead(ArchiveReader &reader, std::vector<const EngineEntry *> entries, Limits limits,
                std::function<bool(const EngineEntry &)> decodes);
    ~DecodeAhead();

    // Hands the entries after position to the workers, as far as the limits allow.
    void fillFrom(size_t position);
    // The finished job of the entry at position, or null when it is not decoded ahead.
    InflateJob *finished(size_t position);
    // Forgets the entry at position, giving back what it held.
    void release(size_t position);
    // Where blocks taken out of finished jobs go back.
    BufferPool &buffers() { return m_buffers; }

private:
    ArchiveReader &m_reader;
    std::vector<const EngineEntry *> m_entries;
    Limits m_limits;
    std::function<bool(const EngineEntry &)> m_decodes;
    BufferPool m_buffers;
    std::unique_ptr<InflatePool> m_pool; // started with the first job
    std::vector<std::shared_ptr<InflateJob>> m_jobs;
    size_t m_next = 0;
    uint64_t m_bytes = 0;
    size_t m_count = 0;
};

} // namespace UnzipEngine

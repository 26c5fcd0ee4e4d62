#pragma once

#include "unzip/engine/ArchiveReader.h"
#include "unzip/engine/BlockDecoder.h"
#include "unzip/engine/BufferPool.h"
#include "unzip/engine/ByteBuffer.h"
#include "unzip/engine/DecodeResult.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace UnzipEngine {

// One unencrypted stored or deflated entry to read and decode in memory, and
// its outcome.
struct InflateJob
{
    const EngineEntry *entry = nullptr;

    ByteBuffer data;
    DecodeResult result = DecodeResult::Ok;
    std::string error; // detail of a failed read
    bool done = false;      // guarded by the pool's lock
    bool collected = false; // the calling thread has waited for it
};

// Worker threads that read and decode entries ahead of the calling thread,
// which takes the results in entry order and makes every callback itself.
class InflatePool
{
public:
    InflatePool(unsigned workers, const ArchiveReader &reader, BufferPool &buffers);
    InflatePool(const InflatePool &) = delete;
    InflatePool &operator=(const InflatePool &) = delete;
    // Lets the jobs in hand finish; queued jobs are dropped.
    ~InflatePool();

    // Queues the jobs and wakes the workers once for all of them. Jobs are
    // taken in groups of neighbours, whose packed bytes are read at once.
    void submit(const std::vector<std::shared_ptr<InflateJob>> &jobs);
    // Waits until the job is done (doing it here when no worker has taken it
    // yet); its outcome may then be read. Only the calling thread waits.
    void waitFor(InflateJob &job);

    // One worker per processor, at most four.
    static unsigned defaultWorkers();

private:
    using Group = std::vector<std::shared_ptr<InflateJob>>;
    // What a thread keeps from job to job.
    struct Tools
    {
        BlockDecoder decoder;
        std::vector<uint8_t> span; // the packed bytes of a group
    };

    void work();
    // Runs the group's jobs and marks them done.
    void runGroup(const Group &group, Tools &tools);
    void runGuarded(InflateJob &job, const uint8_t *packed, Tools &tools);
    void run(InflateJob &job, const uint8_t *packed, Tools &tools);
    // Reads the packed bytes of the whole group into tools.span when they lie
    // close together; false when each job is to read its own.
    bool readSpan(const Group &group, Tools &tools);

    const ArchiveReader &m_reader;
    BufferPool &m_buffers;
    std::mutex m_lock;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::deque<Group> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    Tools m_callerTools; // for the jobs the calling thread does itself
};

} // namespace UnzipEngine

#pragma once

#include "ArchiveReader.h"
#include "BlockDecoder.h"
#include "BufferPool.h"
#include "ByteBuffer.h"
#include "DecodeResult.h"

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

    // Queues the jobs and wakes the workers once for all of them.
    void submit(const std::vector<std::shared_ptr<InflateJob>> &jobs);
    // Waits until the job is done (doing it here when no worker has taken it
    // yet); its outcome may then be read. Only the calling thread waits.
    void waitFor(InflateJob &job);

    // One worker per processor, at most four.
    static unsigned defaultWorkers();

private:
    void work();
    // What a thread keeps from job to job.
    struct Tools
    {
        BlockDecoder decoder;
    };

    void runGuarded(InflateJob &job, Tools &tools);
    void run(InflateJob &job, Tools &tools);

    const ArchiveReader &m_reader;
    BufferPool &m_buffers;
    std::mutex m_lock;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<InflateJob>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    Tools m_callerTools; // for the jobs the calling thread does itself
};

} // namespace UnzipEngine

#pragma once

#include "BufferPool.h"
#include "ByteBuffer.h"
#include "DecodeResult.h"
#include "PackedDataReader.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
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
    uint64_t index = 0;
    uint64_t packedSize = 0;
    uint16_t method = 0;
    uint64_t size = 0;
    uint32_t crc = 0;
    bool checkCrc = true;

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
    // Opens a worker's own reader of the archive; null with a reason on failure.
    using ReaderFactory = std::function<std::unique_ptr<PackedDataReader>(std::string &error)>;

    InflatePool(unsigned workers, ReaderFactory openReader, BufferPool &buffers);
    InflatePool(const InflatePool &) = delete;
    InflatePool &operator=(const InflatePool &) = delete;
    // Lets the jobs in hand finish; queued jobs are dropped.
    ~InflatePool();

    void submit(const std::shared_ptr<InflateJob> &job);
    // Waits until the job is done; its outcome may then be read.
    void waitFor(InflateJob &job);

    // One worker per processor, at most four.
    static unsigned defaultWorkers();

private:
    void work();
    void run(InflateJob &job, PackedDataReader *reader, const std::string &openError, ByteBuffer &packed);

    ReaderFactory m_openReader;
    BufferPool &m_buffers;
    std::mutex m_lock;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<InflateJob>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace UnzipEngine

#pragma once

#include "BufferPool.h"
#include "ByteBuffer.h"
#include "OutputFile.h"

#include <condition_variable>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace UnzipEngine {

// Writes decoded entries into new files the calling thread has created, on
// worker threads, while the calling thread goes on with the next entries: for
// archives of many small files, writing and closing files is most of the
// work. What is pending is bounded in files (each holds an open file) and bytes.
class WritePool
{
public:
    struct Failure
    {
        std::string path; // as shown
        int error;        // errno
        std::string reason;
    };

    WritePool(unsigned workers, BufferPool &buffers);
    WritePool(const WritePool &) = delete;
    WritePool &operator=(const WritePool &) = delete;
    // Finishes every file handed over.
    ~WritePool();

    // One worker per processor, at most two.
    static unsigned defaultWorkers();

    // Takes over the open file and its contents; waits while too much is pending.
    void submit(std::unique_ptr<OutputFile> file, ByteBuffer data, bool convertLineEnds, time_t modified,
                std::string shown);
    // The failures so far, taken out; does not wait.
    std::vector<Failure> takeFailures();
    // Waits until every file handed over is written or has failed.
    void drain();

private:
    struct Task
    {
        std::unique_ptr<OutputFile> file;
        ByteBuffer data;
        bool convertLineEnds = false;
        time_t modified = 0;
        std::string shown;
    };

    void work();
    void write(Task &task);
    // Hands the tasks gathered by the calling thread to the workers.
    void flush();

    // Handed over in batches, so the workers are woken once per batch.
    static constexpr size_t BatchSize = 16;
    static constexpr size_t MaxPendingFiles = 64;
    static constexpr size_t MaxPendingBytes = 2u << 20;

    BufferPool &m_buffers;
    std::mutex m_lock;
    std::condition_variable m_queued;
    std::condition_variable m_progress;
    std::deque<std::vector<Task>> m_queue;
    std::vector<Task> m_batch; // the calling thread's, not yet handed over
    size_t m_pendingFiles = 0; // queued or being written
    size_t m_pendingBytes = 0;
    bool m_stopping = false;
    std::vector<Failure> m_failures;
    std::vector<std::thread> m_threads;
};

} // namespace UnzipEngine

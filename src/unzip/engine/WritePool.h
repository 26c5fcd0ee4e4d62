#pragma once

#include "ArchiveReader.h"
#include "BufferPool.h"
#include "ByteBuffer.h"
#include "DecodeResult.h"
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

// Writes entries into files the calling thread has created, on worker
// threads, while the calling thread goes on with the next entries: for
// archives of many small files, writing and closing files is most of the
// work; large entries are decoded piece by piece here as well. What is pending
// is bounded in files (each holds an open file) and in decoded bytes held.
class WritePool
{
public:
    struct Failure
    {
        std::string path; // as shown
        int error;        // errno of a failed write
        std::string reason;
        DecodeResult decoding = DecodeResult::Ok; // else the data were at fault, not the write
        std::string entryName;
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
    // Takes over the open file and the entry's packed data, to decode piece
    // by piece (an unencrypted stored or deflated entry).
    void submitStreamed(std::unique_ptr<OutputFile> file, EntryStream stream, const EngineEntry &entry,
                        bool convertLineEnds, std::string shown);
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
        // Set for a streamed entry, whose data are decoded here.
        const EngineEntry *entry = nullptr;
        EntryStream stream;
    };

    void work();
    void write(Task &task);
    // Waits for room for one more file holding bytes, then counts it.
    void reserve(size_t bytes);
    void queue(Task task);
    // Hands the tasks gathered by the calling thread to the workers.
    void flush();

    // Handed over in batches, so the workers are woken once per batch.
    static constexpr size_t BatchSize = 16;
    static constexpr size_t MaxPendingFiles = 64;
    static constexpr size_t MaxPendingBytes = 2u << 20;
    // What decoding a streamed entry holds: its pieces in and out.
    static constexpr size_t StreamedBytes = 512u << 10;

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

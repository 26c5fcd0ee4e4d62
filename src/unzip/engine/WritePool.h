#pragma once

#include "unzip/engine/ArchiveReader.h"
#include "unzip/engine/BlockDecoder.h"
#include "unzip/engine/BufferPool.h"
#include "unzip/engine/ByteBuffer.h"
#include "unzip/engine/DecodeResult.h"
#include "unzip/engine/OutputFile.h"
#include "unzip/engine/StreamDecoder.h"

#include <condition_variable>
#include <ctime>

#include <sys/types.h>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <string>
#include <thread>
#include <vector>

namespace UnzipEngine {

// Writes entries into files on worker threads, while the calling thread goes
// on with the next entries: for archives of many small files, creating,
// writing and closing files is most of the work; larger entries are decoded
// here as well, whole or piece by piece. The files are created here unless
// the calling thread had to create them itself (see Task::file). What is
// pending is bounded in tasks, in open files and in decoded bytes held.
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

    // Deflated entries handed over as streams are decoded whole, their packed
    // bytes read from the reader at once, when neither their packed nor their
    // decoded size exceeds wholeSize.
    WritePool(unsigned workers, const ArchiveReader &reader, BufferPool &buffers, uint64_t wholeSize);
    WritePool(const WritePool &) = delete;
    WritePool &operator=(const WritePool &) = delete;
    // Finishes every file handed over.
    ~WritePool();

    // One worker per processor, at most two.
    static unsigned defaultWorkers();

    // One file to write: its contents in memory, or for a larger unencrypted
    // stored or deflated entry its packed data, decoded here.
    struct Task
    {
        const EngineEntry *entry = nullptr;
        std::string shown;
        time_t modified = 0;
        bool convertLineEnds = false;
        // Open already, or created here as a new file (see takeExisting).
        std::unique_ptr<OutputFile> file;
        int folder = -1;
        std::string name;
        mode_t mode = 0;
        ByteBuffer data;    // contents in memory, or
        EntryStream stream; // packed data to decode
        bool streamed = false;
        uint64_t number = 0; // set on submission
    };

    // Takes the task over; waits while too much is pending.
    void submit(Task task);
    // The failures so far, taken out; does not wait.
    std::vector<Failure> takeFailures();
    // Tasks whose new file could not be created because something stands at
    // the name: handed back, in the order they were submitted, to decide on.
    std::vector<Task> takeExisting();
    // Waits until every task handed over is done.
    void drain();

private:
    using Batch = std::vector<Task>;

    void work();
    // The next batch for a worker: the first whose folder no other worker is
    // writing in, as files created side by side in one folder wait for each
    // other in the kernel; else the first. Called with the lock held.
    Batch takeBatch();
    // What a worker keeps from task to task: its decoder, and the blocks of
    // the last entry it decoded whole, reused for the next one (fresh blocks
    // of megabytes cost more to fault in than to decode).
    struct WorkerTools
    {
        BlockDecoder decoder;
        ByteBuffer packed;
        ByteBuffer decoded;
    };

    // False when the task went to the existing ones.
    bool write(Task &task, WorkerTools &tools);
    // Decodes a streamed entry small enough to hold whole at once, which is
    // much faster than piece by piece.
    DecodeResult decodeWhole(const Task &task, WorkerTools &tools, const StreamDecoder::Sink &sink, std::string &reason);
    // Waits for room for one more task holding bytes (and an open file when
    // opened), then counts it.
    void reserve(size_t bytes, bool opened);
    bool hasRoom(size_t bytes, bool opened) const;
    // Hands the tasks gathered by the calling thread to the workers.
    void flush();

    // Handed over in batches of one folder, so the workers are woken once per batch.
    static constexpr size_t BatchSize = 32;
    // Tasks whose file is created here hold no file open while they wait, so
    // more of them may wait: enough for the workers to be in different folders.
    static constexpr size_t MaxPendingTasks = 512;
    static constexpr size_t MaxPendingOpenFiles = 64;
    static constexpr size_t MaxPendingBytes = 2u << 20;
    // What decoding a streamed entry holds: its pieces in and out (a whole
    // one is not counted beyond that: each worker decodes one at a time).
    static constexpr size_t StreamedBytes = 512u << 10;

    const ArchiveReader &m_reader;
    BufferPool &m_buffers;
    uint64_t m_wholeSize;
    std::mutex m_lock;
    std::condition_variable m_queued;
    std::condition_variable m_progress;
    std::deque<Batch> m_queue;
    Batch m_batch; // the calling thread's, not yet handed over
    size_t m_pendingTasks = 0; // queued or being written
    size_t m_pendingOpenFiles = 0;
    size_t m_pendingBytes = 0;
    std::vector<int> m_foldersInWork; // of the batches being written
    bool m_stopping = false;
    std::vector<Failure> m_failures;
    std::vector<std::pair<uint64_t, Task>> m_existing; // by submission number
    uint64_t m_submitted = 0;
    std::vector<std::thread> m_threads;
};

} // namespace UnzipEngine

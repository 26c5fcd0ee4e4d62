/*
 * The calling thread gathers tasks in m_batch through submit(). reserve() counts each task and,
 * when a bound is hit, flushes and blocks. Batches are handed to m_queue; workers take them, write
 * each task, and set aside tasks whose file exists. After each batch the counters drop and
 * m_progress wakes the waiters. m_batch and m_submitted are used without the lock, so submit and
 * drain belong to one thread.
 */
#include "unzip/engine/WritePool.h"

#include "unzip/engine/LineEndings.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace UnzipEngine {

WritePool::WritePool(unsigned workers, const ArchiveReader &reader, BufferPool &buffers, uint64_t wholeSize)
    : m_reader(reader)
    , m_buffers(buffers)
    , m_wholeSize(wholeSize)
{
    // Zero workers still gives one thread, so tasks are always written.
    const unsigned count = std::max(1u, workers);
    m_threads.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        m_threads.emplace_back([this] { work(); });
}

WritePool::~WritePool()
{
    // Workers leave only on an empty queue, so draining first finishes everything.
    drain();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

unsigned WritePool::defaultWorkers()
{
    // hardware_concurrency may return 0; the clamp makes that 1.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
}

bool WritePool::hasRoom(size_t bytes, bool opened) const
{
    // One task larger than the byte bound alone still goes.
    if (m_pendingTasks == 0)
        return true;
    // For example, with 1,900,000 bytes pending, a 300,000-byte task exceeds the 2 MiB bound and
    // waits.
    return m_pendingTasks < MaxPendingTasks && (!opened || m_pendingOpenFiles < MaxPendingOpenFiles)
        && m_pendingBytes + bytes <= MaxPendingBytes;
}

void WritePool::reserve(size_t bytes, bool opened)
{
    std::unique_lock<std::mutex> guard(m_lock);
    if (!hasRoom(bytes, opened)) {
        guard.unlock();
        // Tasks in m_batch are counted but no worker can see them. Waiting without flushing could
        // block forever.
        flush();
        guard.lock();
        m_progress.wait(guard, [&] { return hasRoom(bytes, opened); });
    }
    ++m_pendingTasks;
    m_pendingOpenFiles += opened ? 1 : 0;
    m_pendingBytes += bytes;
}

void WritePool::submit(Task task)
{
    // A streamed task counts a fixed StreamedBytes, whatever its data holds.
    reserve(task.streamed ? StreamedBytes : task.data.size, task.file != nullptr);
    // Submission order, so takeExisting can restore it.
    task.number = m_submitted++;
    // Keeps each batch within one folder; takeBatch looks only at the first task.
    if (!m_batch.empty() && m_batch.back().folder != task.folder)
        flush();
    m_batch.push_back(std::move(task));
    // A streamed entry is worth a worker of its own at once.
    if (m_batch.size() >= BatchSize || m_batch.back().streamed)
        flush();
}

std::vector<WritePool::Task> WritePool::takeExisting()
{
    std::vector<std::pair<uint64_t, Task>> existing;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        existing.swap(m_existing);
    }
    // Workers finish batches in any order.
    std::sort(existing.begin(), existing.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Task> tasks;
    tasks.reserve(existing.size());
    for (auto &[number, task] : existing)
        tasks.push_back(std::move(task));
    return tasks;
}

void WritePool::flush()
{
    if (m_batch.empty())
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.push_back(std::move(m_batch));
    }
    // Clearing gives the moved-from batch a known empty state.
    m_batch.clear();
    m_queued.notify_one();
}

std::vector<WritePool::Failure> WritePool::takeFailures()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return std::exchange(m_failures, {});
}

void WritePool::drain()
{
    flush();
    std::unique_lock<std::mutex> guard(m_lock);
    // Also waits for batches being written, not only queued ones.
    m_progress.wait(guard, [this] { return m_pendingTasks == 0; });
}

WritePool::Batch WritePool::takeBatch()
{
    auto chosen = std::find_if(m_queue.begin(), m_queue.end(), [this](const Batch &batch) {
        return std::find(m_foldersInWork.begin(), m_foldersInWork.end(), batch.front().folder)
            == m_foldersInWork.end();
    });
    // With every queued folder busy, two workers may share a folder.
    if (chosen == m_queue.end())
        chosen = m_queue.begin();
    Batch batch = std::move(*chosen);
    m_queue.erase(chosen);
    m_foldersInWork.push_back(batch.front().folder);
    return batch;
}

void WritePool::work()
{
    WorkerTools tools;
    for (;;) {
        Batch batch;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_queued.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            // Stops only on an empty queue, so leftover batches are still written.
            if (m_queue.empty())
                return; // stopping, and nothing left
            batch = takeBatch();
        }
        const int folder = batch.front().folder;
        size_t bytes = 0;
        size_t opened = 0;
        for (Task &task : batch) {
            bytes += task.streamed ? StreamedBytes : task.data.size;
            opened += task.file ? 1 : 0;
            // The task keeps its data while set aside, but its bytes and open file are uncounted
            // below all the same.
            if (!write(task, tools)) {
                std::lock_guard<std::mutex> guard(m_lock);
                m_existing.emplace_back(task.number, std::move(task));
            }
        }
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_pendingTasks -= batch.size();
            m_pendingOpenFiles -= opened;
            m_pendingBytes -= bytes;
            // Erases one occurrence, since a folder can appear twice.
            m_foldersInWork.erase(std::find(m_foldersInWork.begin(), m_foldersInWork.end(), folder));
        }
        m_progress.notify_all();
    }
}

namespace {

// A block of at least size bytes: the one given when it is large enough.
uint8_t *blockOf(ByteBuffer &block, uint64_t size)
{
    // The block only grows and is reused whenever it is large enough.
    if (!block.bytes || block.capacity < size)
        block = ByteBuffer::allocate(size);
    block.size = size;
    return block.data();
}

} // namespace

DecodeResult WritePool::decodeWhole(const Task &task, WorkerTools &tools, const StreamDecoder::Sink &sink,
                                    std::string &reason)
{
    const EngineEntry &entry = *task.entry;
    uint8_t *packed = blockOf(tools.packed, entry.packedSize);
    uint8_t *decoded = blockOf(tools.decoded, entry.size);
    if (!m_reader.readPacked(entry, packed, reason))
        return DecodeResult::ReadError;
    DecodeResult result = tools.decoder.inflateInto(packed, entry.packedSize, entry.size, decoded);
    if (result == DecodeResult::Ok && entry.crcKnown && !BlockDecoder::crcMatches(decoded, entry.size, entry.crc))
        result = DecodeResult::CrcMismatch;
    if (result == DecodeResult::Ok && !sink(decoded, entry.size))
        result = DecodeResult::WriteError;
    return result;
}

bool WritePool::write(Task &task, WorkerTools &tools)
{
    bool written = true;
    std::string reason;
    DecodeResult decoding = DecodeResult::Ok;
    try {
        if (!task.file) {
            auto file = std::make_unique<OutputFile>();
            // On Exists, the task returns intact with its data, for takeExisting.
            switch (file->createNew(task.folder, task.name, task.mode, reason)) {
            case OutputFile::Opened::Ok:
                task.file = std::move(file);
                break;
            case OutputFile::Opened::Exists:
                return false;
            case OutputFile::Opened::Failed: {
                std::lock_guard<std::mutex> guard(m_lock);
                // Decoding Ok marks the file creation, not the data, as at fault.
                m_failures.push_back(
                    Failure {std::move(task.shown), file->lastError(), std::move(reason), DecodeResult::Ok, {}});
                m_buffers.give(std::move(task.data));
                return true;
            }
            }
        }
        LineEndings lineEnds;
        std::vector<uint8_t> converted;
        auto sink = [&](const uint8_t *data, size_t size) {
            if (!task.convertLineEnds)
                return task.file->write(data, size);
            converted.clear();
            lineEnds.convert(data, size, converted);
            return task.file->write(converted.data(), converted.size());
        };
        if (task.streamed) {
            const EngineEntry &entry = *task.entry;
            // Stored entries always go piece by piece; only entries with a nonzero method may be
            // decoded whole.
            if (entry.method != 0 && entry.size <= m_wholeSize && entry.packedSize <= m_wholeSize) {
                decoding = decodeWhole(task, tools, sink, reason);
            } else {
                StreamDecoder pieces(entry.method != 0, entry.size, entry.crc, entry.crcKnown);
                decoding = pieces.run(task.stream, sink, reason);
            }
            // A sink failure is a write fault, so decoding is reset and errno is reported instead.
            if (decoding == DecodeResult::WriteError) {
                decoding = DecodeResult::Ok;
                written = false;
                reason = std::strerror(task.file->lastError());
            }
        } else {
            written = sink(task.data.data(), task.data.size);
            if (!written)
                reason = std::strerror(task.file->lastError());
        }
        // Commit only when data and write both succeeded.
        if (written && decoding == DecodeResult::Ok)
            written = task.file->commit(task.modified, reason);
    } catch (const std::bad_alloc &) {
        // Allocation failures, e.g. in blockOf or conversion, are reported as NoMemory.
        decoding = DecodeResult::NoMemory;
    }
    if (!written || decoding != DecodeResult::Ok) {
        int error = 0;
        if (task.file) {
            // Removes the partial file.
            task.file->discard();
            error = task.file->lastError();
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_failures.push_back(Failure {std::move(task.shown), error, std::move(reason), decoding,
                                      task.entry ? task.entry->name : std::string()});
    }
    // Releases the file, stream and buffer before the worker moves on.
    task.file.reset();
    task.stream = EntryStream();
    m_buffers.give(std::move(task.data));
    return true;
}

} // namespace UnzipEngine

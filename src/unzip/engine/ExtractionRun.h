#pragma once

#include "ArchiveReader.h"
#include "BufferPool.h"
#include "CallbackChannel.h"
#include "DecodeResult.h"
#include "EngineInterface.h"
#include "NameSelection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnzipEngine {

class InflatePool;
class OutputFile;
class OutputFolder;
struct InflateJob;
struct OutputPath;

// Bounds on the work done ahead of the calling thread.
struct EngineLimits
{
    uint64_t inMemoryEntrySize = 32ull << 20; // larger entries are decoded piece by piece
    uint64_t bytesAhead = 16ull << 20;        // packed plus decoded bytes held ahead
    size_t entriesAhead = 128;
    unsigned workers = 0;                     // 0: one per processor, at most four
    int passwordAttempts = 3;                 // answers asked per encrypted entry
};

// One call of the engine: a listing, a test or an extraction, with the
// caller's options, names and callbacks. Entries are handled in archive order;
// decoding may run ahead on worker threads, but every callback is made here,
// on the calling thread, before run() returns.
class ExtractionRun
{
public:
    ExtractionRun(int32_t inclusionCount, NameList *inclusion, int32_t exclusionCount, NameList *exclusion,
                  UnzipOptions *options, UnzipCallbacks *callbacks, EngineLimits limits = {});
    ~ExtractionRun();

    int32_t run();

private:
    enum class Existing { Create, Replace, Keep, Stop };

    bool parametersValid() const;
    void list();
    void extractOrTest();
    void decodeAhead(size_t position);
    void release(size_t position);
    bool decodesInMemory(const EngineEntry &entry) const;
    void handle(size_t position);
    void test(size_t position, const EngineEntry &entry);
    void extractFile(size_t position, const EngineEntry &entry, const OutputPath &path, int folder);
    Existing decideExisting(const EngineEntry &entry, int folder, const OutputPath &path);
    // Each reports its own failures; false when the entry failed.
    bool writeDecoded(const EngineEntry &entry, OutputFile &file, const ByteBuffer &data, const std::string &shown);
    // Decodes through libzip piece by piece, asking for passwords where needed;
    // into the file, or only checking without one.
    bool decodeStreamed(const EngineEntry &entry, OutputFile *file, const std::string &shown);
    DecodeResult decodeOnce(const EngineEntry &entry, EntryStream &stream, OutputFile *file, std::string &reason);
    void reportFailure(const std::string &name, DecodeResult result, const std::string &detail);
    void writeFailed(const std::string &path, int error, const std::string &reason);
    void raise(int32_t status);
    bool convertsLineEnds(const EngineEntry &entry) const;

    int32_t m_inclusionCount;
    NameList *m_inclusion;
    int32_t m_exclusionCount;
    NameList *m_exclusion;
    UnzipOptions *m_options;
    CallbackChannel m_channel;
    EngineLimits m_limits;

    std::string m_archivePath;
    std::optional<NameSelection> m_selection;
    ArchiveReader m_reader;
    std::unique_ptr<OutputFolder> m_output;
    BufferPool m_buffers;
    std::unique_ptr<InflatePool> m_pool;
    std::vector<size_t> m_selected;                 // entry indexes, archive order
    std::vector<std::shared_ptr<InflateJob>> m_jobs; // by position in m_selected
    size_t m_nextAhead = 0;
    uint64_t m_bytesAhead = 0;
    size_t m_entriesAhead = 0;

    std::string m_lastPassword;
    bool m_replaceAll = false;
    bool m_replaceNone = false;
    bool m_stop = false;
    int32_t m_status = UNZIP_OK;
};

} // namespace UnzipEngine

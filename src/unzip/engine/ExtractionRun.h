#pragma once

#include "unzip/engine/ArchiveReader.h"
#include "unzip/engine/CallbackChannel.h"
#include "unzip/engine/DecodeResult.h"
#include "unzip/engine/NameSelection.h"
#include "unzip/engine/SeenNames.h"
#include "unzip/engine/WritePool.h"
#include "unzip/EngineInterface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnzipEngine {

class DecodeAhead;
struct InflateJob;
class OutputFile;
class OutputFolder;
class OverwriteRule;
struct ByteBuffer;
struct OutputPath;

// Bounds on the work done ahead of the calling thread.
struct EngineLimits
{
    // Entries up to inMemoryEntrySize are decoded ahead; larger ones behind,
    // by the writers, which then write bytes still in their own cache:
    // deflated ones up to wholeBehindSize at once, the others piece by piece.
    uint64_t inMemoryEntrySize = 64ull << 10;
    uint64_t wholeBehindSize = 4ull << 20;
    uint64_t bytesAhead = 3ull << 20;         // packed plus decoded bytes held ahead
    size_t entriesAhead = 128;
    unsigned workers = 0;                     // 0: one per processor, at most four
    int passwordAttempts = 3;                 // answers asked per encrypted entry
};

// One call of the engine: a listing, a test or an extraction, with the
// caller's options, names and callbacks. Entries are handled in archive order;
// decoding may run ahead on worker threads, and files are created and written
// behind on others (a failure there is reported a few entries later), but
// every callback is made here, on the calling thread, before run() returns.
class ExtractionRun
{
public:
    ExtractionRun(int32_t inclusionCount, NameList *inclusion, int32_t exclusionCount, NameList *exclusion,
                  UnzipOptions *options, UnzipCallbacks *callbacks, EngineLimits limits = {});
    ~ExtractionRun();

    int32_t run();

private:
    enum class Existing { Replace, Skip };

    bool parametersValid() const;
    void list();
    void extractOrTest();
    bool decodesInMemory(const EngineEntry &entry) const;
    void handle(size_t position);
    // Reports an entry whose method cannot be decoded, or whose local header or
    // data location is faulty; false when the entry is not decoded for it.
    bool accepts(const EngineEntry &entry);
    void test(size_t position, const EngineEntry &entry);
    void extractFile(size_t position, const EngineEntry &entry, const OutputPath &path, int folder);
    Existing decideExisting(const EngineEntry &entry, int folder, const std::string &name, const std::string &shown);
    WritePool &writes();
    // Gives the task the entry's data: the decoded block of the job, or a
    // stream of its packed data; false (reported) when that cannot be opened.
    bool handOver(const EngineEntry &entry, InflateJob *job, WritePool::Task &task);
    // Decodes piece by piece (through libzip where it decrypts or decompresses),
    // asking for passwords where needed, into the file, or only checking
    // without one. Reports its own failures; false when the entry failed.
    bool decodeStreamed(const EngineEntry &entry, OutputFile *file, const std::string &shown);
    DecodeResult decodeOnce(const EngineEntry &entry, EntryStream &stream, OutputFile *file, std::string &reason,
                            bool &onlyFinalCheckFailed);
    void reportFailure(const std::string &name, DecodeResult result, const std::string &detail);
    void writeFailed(const std::string &path, int error, const std::string &reason);
    // Reports what the write pool failed to write so far; with wait, first
    // lets it finish everything handed over.
    void collectWrites(bool wait);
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
    std::unique_ptr<OverwriteRule> m_overwrite;
    std::vector<const EngineEntry *> m_selected; // archive order
    std::unique_ptr<DecodeAhead> m_ahead;
    std::unique_ptr<WritePool> m_writes; // gives blocks back to m_ahead's pool, so goes first

    std::string m_lastPassword;
    SeenNames m_written; // paths handed to the write pool to create
    bool m_stop = false;
    bool m_diskFull = false;
    int32_t m_status = UNZIP_OK;
};

} // namespace UnzipEngine

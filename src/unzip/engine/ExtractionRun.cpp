/*
 * Carries out one call of the exported unzip entry point. It checks the parameters and opens the
 * archive. It then either lists the selected entries or tests or extracts them in archive order,
 * and finally reports names that matched nothing. During extraction, DecodeAhead may already hold
 * an entry decoded on a worker; such data, and streams needing no password, go to a WritePool,
 * while the rest are decoded here by decodeStreamed. collectWrites brings the pool's failures, and
 * the files it found in the way, back to this thread, where overwrite questions are asked. The
 * status only grows through raise, and m_stop ends the entry loop.
 */
#include "unzip/engine/ExtractionRun.h"

#include "unzip/engine/AesAuthentication.h"
#include "unzip/engine/DecodeAhead.h"
#include "unzip/engine/LineEndings.h"
#include "unzip/engine/OutputFile.h"
#include "unzip/engine/OutputFolder.h"
#include "unzip/engine/OutputPath.h"
#include "unzip/engine/OverwriteRule.h"
#include "unzip/engine/StreamDecoder.h"
#include "unzip/engine/WritePool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace UnzipEngine {

namespace {

// ENOSPC and EDQUOT both count as a full disk, so an exhausted quota also stops the run.
bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Failures of the data itself, which after a password mean a wrong password:
// the traditional check byte lets about one wrong password in 256 through.
bool isDataFailure(DecodeResult result)
{
    // ReadError, WriteError and NoMemory are left out: they say nothing about the password, so
    // decodeStreamed reports them instead of asking again.
    return result == DecodeResult::DataError || result == DecodeResult::TooLong
        || result == DecodeResult::TooShort || result == DecodeResult::CrcMismatch;
}

} // namespace

// Only stores the caller's pointers and counts. Nothing is checked or opened until run, so a bad
// parameter shows up only in run's return value.
ExtractionRun::ExtractionRun(int32_t inclusionCount, NameList *inclusion, int32_t exclusionCount,
                             NameList *exclusion, UnzipOptions *options, UnzipCallbacks *callbacks,
                             EngineLimits limits)
    : m_inclusionCount(inclusionCount)
    , m_inclusion(inclusion)
    , m_exclusionCount(exclusionCount)
    , m_exclusion(exclusion)
    , m_options(options)
    , m_channel(callbacks)
    , m_limits(limits)
{
}

ExtractionRun::~ExtractionRun() = default;

// Keeps the largest status code raised so far; a later, numerically smaller code never lowers the
// result.
void ExtractionRun::raise(int32_t status)
{
    m_status = std::max(m_status, status);
}

bool ExtractionRun::parametersValid() const
{
    // A list is valid with a count from 0 to UNZIP_MAX_NAMES. With count 0 its pointer may be
    // null; otherwise the pointer and each of the first count names must be non-null.
    auto listValid = [](int32_t count, const NameList *list) {
        if (count < 0 || count > UNZIP_MAX_NAMES)
            return false;
        if (count == 0)
            return true;
        if (!list)
            return false;
        return std::all_of(list->Names, list->Names + count, [](const char *name) { return name != nullptr; });
    };
    // Options are required, and both name lists are checked the same way.
    return m_options && listValid(m_inclusionCount, m_inclusion) && listValid(m_exclusionCount, m_exclusion);
}

int32_t ExtractionRun::run()
{
    if (!parametersValid()) {
        m_channel.print("error: invalid parameters");
        return UNZIP_BAD_PARAMETER;
    }
    // A null path is read as empty, so the single empty check below covers both cases.
    m_archivePath = m_options->ArchivePath ? m_options->ArchivePath : "";
    if (m_archivePath.empty()) {
        m_channel.print("error: no archive given");
        return UNZIP_BAD_PARAMETER;
    }
    // The selection is built only after the lists have passed the checks; matching is
    // case-sensitive only when the option asks for it.
    m_selection.emplace(m_inclusionCount, m_inclusion, m_exclusionCount, m_exclusion,
                        m_options->CaseSensitiveFileNames != 0);

    std::string error;
    // Missing and Damaged each end the run with their own code before anything is listed or
    // written.
    switch (m_reader.open(m_archivePath, error)) {
    case ArchiveReader::OpenResult::Missing:
        m_channel.print("error: cannot open archive ", m_archivePath, ": " + error);
        return UNZIP_NO_ARCHIVE;
    case ArchiveReader::OpenResult::Damaged:
        m_channel.print("error: ", m_archivePath, ": " + error);
        return UNZIP_BAD_ARCHIVE;
    case ArchiveReader::OpenResult::Ok:
        break;
    }

    // Totals cover every entry in the archive, not only the selected ones, and are given to the
    // channel before any entry is handled.
    uint64_t packed = 0;
    uint64_t size = 0;
    for (const EngineEntry &entry : m_reader.entries()) {
        packed += entry.packedSize;
        size += entry.size;
    }
    m_channel.setTotals(packed, size, m_reader.entries().size(), m_reader.commentLength());

    if (m_options->ListOnly != 0)
        list();
    else
        extractOrTest();

    // After a cancellation or a full disk, nothing is said about unmatched names; otherwise each
    // one is printed and raises UNZIP_NO_MATCH.
    if (!m_stop) {
        for (const std::string &name : m_selection->unmatched()) {
            m_channel.print("caution: name not matched: ", name, "");
            raise(UNZIP_NO_MATCH);
        }
    }
    return m_status;
}

void ExtractionRun::list()
{
    // Listing uses the same selection as extraction but decodes nothing.
    for (const EngineEntry &entry : m_reader.entries()) {
        if (m_selection->takes(entry.name))
            m_channel.reportEntry(entry);
    }
}

bool ExtractionRun::convertsLineEnds(const EngineEntry &entry) const
{
    // Line ends are converted only when the option is on and the archiver marked the entry as
    // text.
    return m_options->ConvertCRToCRLF != 0 && entry.isText;
}

bool ExtractionRun::decodesInMemory(const EngineEntry &entry) const
{
    const bool testing = m_options->TestZip != 0;
    // Folders, encrypted entries, refused entries and, outside testing, symbolic links are never
    // decoded ahead. Encrypted entries may need a password asked on this thread, and links are not
    // created when extracting.
    if (entry.isFolder || (entry.isSymbolicLink && !testing) || entry.isEncrypted()
        || entry.isRefused())
        return false;
    // Only entries the reader decodes itself, with both packed and unpacked sizes within
    // inMemoryEntrySize, are decoded ahead; larger ones are streamed.
    return ArchiveReader::decodesItself(entry) && entry.size <= m_limits.inMemoryEntrySize
        && entry.packedSize <= m_limits.inMemoryEntrySize;
}

void ExtractionRun::extractOrTest()
{
    const bool testing = m_options->TestZip != 0;
    // Testing creates no OutputFolder, so m_output stays null, and the test path never uses it.
    if (!testing) {
        // Only a file handed to the write pool under the folder's own path can
        // stand in its way; the others need not be waited for.
        m_output = std::make_unique<OutputFolder>(
            m_options->ExtractFolder ? m_options->ExtractFolder : "", [this] { collectWrites(true); },
            [this](const std::string &folder) {
                // Waits for the pool only when m_written reports that this folder may hold a path
                // already handed over; otherwise the folder is used at once.
                if (m_written.mayContain(folder))
                    collectWrites(true);
            });
    }
    m_overwrite = std::make_unique<OverwriteRule>(*m_options, m_channel);
    if (m_options->MessageLevel > 0)
        m_channel.print("Archive:  ", m_archivePath, "");

    // m_selected holds pointers into the reader's entries in archive order; its positions are the
    // positions DecodeAhead numbers.
    for (const EngineEntry &entry : m_reader.entries()) {
        if (m_selection->takes(entry.name))
            m_selected.push_back(&entry);
    }
    // DecodeAhead asks decodesInMemory about each entry, so only entries that qualify there are
    // decoded on its workers.
    m_ahead = std::make_unique<DecodeAhead>(
        m_reader, m_selected,
        DecodeAhead::Limits {m_limits.bytesAhead, m_limits.entriesAhead, m_limits.workers},
        [this](const EngineEntry &entry) { return decodesInMemory(entry); });
    // For each position, the loop lets the workers decode ahead from here, handles this entry,
    // frees what was held for it, and picks up finished writes without waiting. It ends early once
    // m_stop is set.
    for (size_t position = 0; position < m_selected.size() && !m_stop; ++position) {
        m_ahead->fillFrom(position);
        handle(position);
        m_ahead->release(position);
        collectWrites(false);
    }
    collectWrites(true);
    // The write pool is destroyed before DecodeAhead because it was built with DecodeAhead's
    // buffer pool and gives blocks back to it.
    m_writes.reset();
    m_ahead.reset();
}

void ExtractionRun::handle(size_t position)
{
    const EngineEntry &entry = *m_selected[position];
    const bool testing = m_options->TestZip != 0;
    OutputPath path;
    // The verdict is computed even when testing, but it then serves only to choose the path shown
    // below.
    const OutputPath::Verdict verdict = OutputPath::fromEntryName(
        entry.name, entry.isFolder, m_options->UseFolderNames != 0, m_options->SpaceToUnderScore != 0, path);

    // The output path is shown only when extracting a name that passed. Tests and refused names
    // show the entry's own name, so m_output is never touched while testing.
    const std::string servicePath = testing || verdict != OutputPath::Verdict::Ok
        ? entry.name
        : m_output->pathOf(path.text());
    // The stop question comes before any other check, so a cancellation is honoured even for
    // entries that would be skipped.
    if (m_channel.askStop(servicePath)) {
        m_channel.print("stopped: the run was cancelled");
        raise(UNZIP_CANCELLED);
        m_stop = true;
        return;
    }
    // Runs before the testing branch, so refused or undecodable entries are not tested either.
    if (!accepts(entry))
        return;
    if (testing) {
        test(position, entry);
        return;
    }
    // Only a folder with an empty path is dropped silently; an empty file name falls through to
    // the refusal below.
    if (verdict == OutputPath::Verdict::Empty && entry.isFolder)
        return; // "./" and the like name nothing to create
    if (verdict != OutputPath::Verdict::Ok) {
        m_channel.print("refused: ", entry.name, std::string(": ") + OutputPath::describe(verdict));
        raise(UNZIP_WARNING);
        return;
    }
    if (entry.isFolder && path.folders.empty())
        return; // folders are dropped without UseFolderNames
    if (entry.isSymbolicLink) {
        m_channel.print("skipped: ", entry.name, ": symbolic links are not created");
        raise(UNZIP_WARNING);
        return;
    }

    int folder = -1;
    std::string reason;
    // Refused counts as a warning and Failed as an error; either way the entry is skipped.
    switch (m_output->open(path.folders, folder, reason)) {
    case OutputFolder::Outcome::Refused:
        m_channel.print("refused: ", entry.name, ": " + reason);
        raise(UNZIP_WARNING);
        return;
    case OutputFolder::Outcome::Failed:
        m_channel.print("error: ", entry.name, ": " + reason);
        raise(UNZIP_ERROR);
        return;
    case OutputFolder::Outcome::Ok:
        break;
    }
    // A folder is complete once open has made its path; nothing is written for it.
    if (entry.isFolder) {
        if (m_options->MessageLevel > 0)
            m_channel.print("   creating: ", m_output->pathOf(path.text()), "");
        return;
    }
    extractFile(position, entry, path, folder);
}

// Checks run in order: undecodable, data beyond the end, refused, then the two warnings. The first
// three skip the entry with an error; the warnings let it through.
bool ExtractionRun::accepts(const EngineEntry &entry)
{
    // Said first: whatever else is wrong, the entry could not be decoded anyway.
    std::string reason;
    if (!entry.isFolder && !ArchiveReader::canDecode(entry, reason)) {
        m_channel.print("skipped: ", entry.name, ": " + reason);
        raise(UNZIP_ERROR);
        return false;
    }
    if ((entry.faults & DataBeyondEnd) != 0) {
        m_channel.print("error: ", entry.name, ": the entry's data run past the end of the archive");
        raise(UNZIP_ERROR);
        return false;
    }
    if (entry.isRefused()) {
        std::string fields;
        // DataBeyondEnd is not listed here because it returned above, so only the four header
        // fields can be named.
        const std::pair<uint8_t, const char *> named[] = {{LocalNameDiffers, "name"},
                                                          {LocalCrcDiffers, "CRC"},
                                                          {LocalSizesDiffer, "sizes"},
                                                          {LocalMethodDiffers, "method"}};
        for (const auto &[fault, field] : named) {
            if ((entry.faults & fault) != 0)
                fields += (fields.empty() ? "" : ", ") + std::string(field);
        }
        m_channel.print("error: ", entry.name,
                        ": the local header disagrees with the central directory (" + fields + ")");
        raise(UNZIP_ERROR);
        return false;
    }
    // Reached only when the name alone or the CRC alone differs, since both together make
    // isRefused true.
    if ((entry.faults & LocalNameDiffers) != 0) {
        m_channel.print("warning: ", entry.name,
                        ": the local header's name differs from the central directory's, which is used");
        raise(UNZIP_WARNING);
    }
    if ((entry.faults & LocalCrcDiffers) != 0) {
        // What is written is checked against the central directory's CRC.
        m_channel.print("warning: ", entry.name,
                        ": the local header's CRC differs from the central directory's");
        raise(UNZIP_WARNING);
    }
    return true;
}

void ExtractionRun::test(size_t position, const EngineEntry &entry)
{
    if (entry.isFolder)
        return;
    // A job finished ahead already holds the whole result; testing writes nothing, so only its
    // outcome is reported.
    if (const InflateJob *job = m_ahead->finished(position)) {
        if (job->result != DecodeResult::Ok) {
            reportFailure(entry.name, job->result, job->error);
            return;
        }
        if (m_options->MessageLevel > 0)
            m_channel.print("    testing: ", entry.name, "   OK");
        return;
    }
    // Entries not decoded ahead are decoded here with no file, which checks the data and asks for
    // passwords where needed.
    decodeStreamed(entry, nullptr, entry.name);
}

// Looks at what stands at name in folder. Only a plain file goes to the overwrite rule; links and
// folders are never replaced, and a target that has vanished counts as replaceable.
ExtractionRun::Existing ExtractionRun::decideExisting(const EngineEntry &entry, int folder, const std::string &name,
                                                     const std::string &shown)
{
    time_t existingTime = 0;
    switch (OutputFile::inspect(folder, name, existingTime)) {
    case OutputFile::Target::Missing:
        return Existing::Replace; // gone meanwhile
    case OutputFile::Target::SymbolicLink:
        m_channel.print("refused: ", entry.name, ": a symbolic link stands at " + shown);
        raise(UNZIP_WARNING);
        return Existing::Skip;
    case OutputFile::Target::Folder:
        m_channel.print("error: ", entry.name, ": a folder stands at " + shown);
        raise(UNZIP_ERROR);
        return Existing::Skip;
    case OutputFile::Target::Unreadable:
        m_channel.print("error: ", entry.name, ": cannot inspect " + shown + ": " + std::strerror(errno));
        raise(UNZIP_ERROR);
        return Existing::Skip;
    case OutputFile::Target::File:
        break;
    }
    if (m_overwrite->replaces(entry, existingTime, shown))
        return Existing::Replace;
    if (m_options->MessageLevel > 0)
        m_channel.print("       kept: ", shown, "");
    return Existing::Skip;
}

// The write pool is created on first use and shares DecodeAhead's buffer pool, so blocks taken
// from finished jobs return there; a run that hands nothing over never starts it.
WritePool &ExtractionRun::writes()
{
    if (!m_writes)
        m_writes = std::make_unique<WritePool>(WritePool::defaultWorkers(), m_reader, m_ahead->buffers(),
                                               m_limits.wholeBehindSize);
    return *m_writes;
}

void ExtractionRun::extractFile(size_t position, const EngineEntry &entry, const OutputPath &path, int folder)
{
    const std::string shown = m_output->pathOf(path.text());
    // Without Unix permission bits from the archive, mode 0666 is asked for.
    const mode_t mode = entry.unixMode != 0 ? entry.unixMode : 0666;
    InflateJob *job = m_ahead->finished(position);
    // Without a question for the caller, a new file is created by the write
    // pool too, unless the name was met before in this run: then the earlier
    // file must be there first, to be kept or replaced.
    const bool streamable = !job && !entry.isEncrypted() && ArchiveReader::decodesItself(entry);
    // Fast path: the pool itself creates the file when the data are ready, or can be streamed
    // without a password, and no overwrite prompt is wanted. Example: an entry decoded ahead with
    // result DataError takes the slow path, so its file is created and then discarded after the
    // error is printed.
    if ((job ? job->result == DecodeResult::Ok : streamable) && m_options->PromptToOverwrite == 0) {
        // checkAndAdd returns true when the path was already handed over in this run. In that case
        // all writes are awaited, so the earlier file exists before this one is created below.
        if (!m_written.checkAndAdd(shown)) {
            WritePool::Task task;
            task.entry = &entry;
            task.shown = shown;
            task.modified = entry.modified();
            task.convertLineEnds = convertsLineEnds(entry);
            task.folder = folder;
            task.name = path.name;
            task.mode = mode;
            // On failure, handOver has already printed the error and raised the status.
            if (!handOver(entry, job, task))
                return;
            if (m_options->MessageLevel > 0)
                m_channel.print(entry.method == 0 ? " extracting: " : "  inflating: ", shown, "");
            writes().submit(std::move(task));
            return;
        }
        collectWrites(true);
    }

    auto file = std::make_unique<OutputFile>();
    std::string reason;
    // Most entries are new files; creating exclusively tells whether one is there.
    OutputFile::Opened opened = file->createNew(folder, path.name, mode, reason);
    if (opened == OutputFile::Opened::Exists) {
        // The file in the way may be one still being written.
        collectWrites(true);
        // decideExisting may ask the user. m_stop may have just been set by collectWrites after a
        // full disk.
        if (m_stop || decideExisting(entry, folder, path.name, shown) == Existing::Skip)
            return;
        opened = file->createReplacement(folder, path.name, mode, reason);
    }
    if (opened != OutputFile::Opened::Ok) {
        writeFailed(shown, file->lastError(), reason);
        return;
    }
    if (m_options->MessageLevel > 0)
        m_channel.print(entry.method == 0 ? " extracting: " : "  inflating: ", shown, "");

    // The file is created before a failed job is reported, so the error follows the extracting
    // line and the new file is discarded.
    if (job && job->result != DecodeResult::Ok) {
        reportFailure(entry.name, job->result, job->error);
        file->discard();
        return;
    }
    // A job's data, or a stream needing no password, still go to the pool, now with the file
    // already opened; only the remaining entries are decoded on this thread.
    if (job || streamable) {
        WritePool::Task task;
        task.entry = &entry;
        task.shown = shown;
        task.modified = entry.modified();
        task.convertLineEnds = convertsLineEnds(entry);
        task.file = std::move(file);
        if (!handOver(entry, job, task))
            return;
        writes().submit(std::move(task));
        return;
    }
    if (!decodeStreamed(entry, file.get(), shown)) {
        file->discard();
        return;
    }
    // commit is given the entry's modification time; a failure here is reported as a write failure
    // of the shown path.
    if (!file->commit(entry.modified(), reason))
        writeFailed(shown, file->lastError(), reason);
}

// Gives the task either the job's decoded data, moved out of the job, or a newly opened stream
// without a password. If the stream cannot be opened, any file already opened is discarded and
// false is returned.
bool ExtractionRun::handOver(const EngineEntry &entry, InflateJob *job, WritePool::Task &task)
{
    if (job) {
        task.data = std::move(job->data);
        return true;
    }
    // Needs no password: decoded piece by piece by the write pool.
    std::string reason;
    if (m_reader.openStream(entry, nullptr, task.stream, reason) != ArchiveReader::StreamResult::Ok) {
        if (task.file)
            task.file->discard();
        m_channel.print("error: ", entry.name, ": " + reason);
        raise(UNZIP_ERROR);
        return false;
    }
    task.streamed = true;
    return true;
}

// Brings the write pool's results back to this thread. With wait, the pool is drained first, and
// the loop repeats while replacements were resubmitted, so on return nothing handed over is still
// pending. Without wait, it only takes what has already finished.
void ExtractionRun::collectWrites(bool wait)
{
    if (!m_writes)
        return;
    for (bool again = true; again;) {
        again = false;
        if (wait)
            m_writes->drain();
        for (const WritePool::Failure &failure : m_writes->takeFailures()) {
            // Decoding failures are reported under the entry's name when the pool gave one, and
            // under the path otherwise.
            if (failure.decoding != DecodeResult::Ok) {
                reportFailure(failure.entryName.empty() ? failure.path : failure.entryName, failure.decoding,
                              failure.reason);
                continue;
            }
            // After a full disk the rest failed for the same reason, said once.
            if (m_diskFull && isDiskFull(failure.error))
                continue;
            writeFailed(failure.path, failure.error, failure.reason);
        }
        // New files the pool found something in the way of.
        for (WritePool::Task &task : m_writes->takeExisting()) {
            // A task that will not replace the file gives its decoded block back to the buffer
            // pool for reuse.
            if (m_stop || decideExisting(*task.entry, task.folder, task.name, task.shown) == Existing::Skip) {
                m_ahead->buffers().give(std::move(task.data));
                continue;
            }
            auto file = std::make_unique<OutputFile>();
            std::string reason;
            if (file->createReplacement(task.folder, task.name, task.mode, reason) != OutputFile::Opened::Ok) {
                writeFailed(task.shown, file->lastError(), reason);
                m_ahead->buffers().give(std::move(task.data));
                continue;
            }
            task.file = std::move(file);
            m_writes->submit(std::move(task));
            // A resubmitted task may fail or find something in the way again, so when waiting
            // another drain round follows.
            again = wait;
        }
    }
}

// Decodes one entry on this thread into file, or only checks it when file is null. For encrypted
// entries, the password that last worked is tried first; a wrong one is cleared so the user is
// asked, up to passwordAttempts times. Returns true when the data checked out.
bool ExtractionRun::decodeStreamed(const EngineEntry &entry, OutputFile *file, const std::string &shown)
{
    std::string password = m_lastPassword;
    int asked = 0;
    for (int attempt = 0;; ++attempt) {
        // Example: with passwordAttempts 3 and a stale remembered password, the remembered one is
        // tried without asking, then three typed ones. After the third fails, "incorrect password
        // or damaged data" is printed without asking again.
        if (entry.isEncrypted() && password.empty()) {
            if (asked >= m_limits.passwordAttempts
                || !m_channel.askPassword(m_archivePath, entry.name, password)) {
                m_channel.print("skipped: ", entry.name,
                                asked > 0 ? ": incorrect password or damaged data" : ": no password given");
                raise(UNZIP_BAD_PASSWORD);
                return false;
            }
            ++asked;
        }
        EntryStream stream;
        std::string reason;
        switch (m_reader.openStream(entry, entry.isEncrypted() ? password.c_str() : nullptr, stream, reason)) {
        case ArchiveReader::StreamResult::Ok:
            break;
        case ArchiveReader::StreamResult::WrongPassword:
        case ArchiveReader::StreamResult::NeedPassword:
            // A password error on an entry not marked encrypted cannot be answered by asking, so
            // it ends the entry.
            if (!entry.isEncrypted()) {
                m_channel.print("error: ", entry.name, ": " + reason);
                raise(UNZIP_ERROR);
                return false;
            }
            password.clear();
            continue;
        case ArchiveReader::StreamResult::Unsupported:
            m_channel.print("skipped: ", entry.name, ": " + reason);
            raise(UNZIP_ERROR);
            return false;
        case ArchiveReader::StreamResult::Failed:
            m_channel.print("error: ", entry.name, ": " + reason);
            raise(UNZIP_ERROR);
            return false;
        }

        // What an earlier attempt wrote goes.
        if (file && attempt > 0 && !file->rewind()) {
            writeFailed(shown, file->lastError(), std::strerror(file->lastError()));
            return false;
        }
        bool onlyFinalCheckFailed = false;
        const DecodeResult result = decodeOnce(entry, stream, file, reason, onlyFinalCheckFailed);
        // An entry without a CRC (WinZip AE-2) whose data arrived whole: libzip's
        // failure may be a CRC check it should not have made, not a wrong password.
        const bool authentic = result == DecodeResult::CrcMismatch && onlyFinalCheckFailed && !entry.crcKnown
            && entry.isEncrypted() && AesAuthentication::matches(m_reader, entry, password);
        // The remembered password is replaced only when it produced good data, so the next
        // encrypted entry tries it first.
        if (result == DecodeResult::Ok || authentic) {
            if (entry.isEncrypted())
                m_lastPassword = password;
            if (!file && m_options->MessageLevel > 0)
                m_channel.print("    testing: ", entry.name, "   OK");
            return true;
        }
        // For encrypted entries, a data failure is taken as a wrong password; the next round asks
        // again and rewinds the file.
        if (entry.isEncrypted() && isDataFailure(result)) {
            password.clear();
            continue;
        }
        // A WriteError is reported with the file's own error number, so a full disk stops the run
        // as any other write failure would.
        if (result == DecodeResult::WriteError)
            writeFailed(shown, file->lastError(), std::strerror(file->lastError()));
        else
            reportFailure(entry.name, result, reason);
        return false;
    }
}

// Runs StreamDecoder once over stream and passes each decoded piece to file, converted first when
// line ends are to be converted. The decoder's first flag is set only when the reader decodes the
// entry itself and the method is not 0. onlyFinalCheckFailed tells whether the decoder failed at
// its final check alone.
DecodeResult ExtractionRun::decodeOnce(const EngineEntry &entry, EntryStream &stream, OutputFile *file,
                                       std::string &reason, bool &onlyFinalCheckFailed)
{
    const bool convert = file && convertsLineEnds(entry);
    // Declared outside the callback, so one LineEndings object sees every piece of the entry in
    // order.
    LineEndings lineEnds;
    std::vector<uint8_t> converted;
    StreamDecoder decoder(ArchiveReader::decodesItself(entry) && entry.method != 0, entry.size, entry.crc,
                          entry.crcKnown);
    const DecodeResult result = decoder.run(
        stream,
        [&](const uint8_t *data, size_t size) {
            // When testing, every piece is accepted and dropped.
            if (!file)
                return true;
            if (!convert)
                return file->write(data, size);
            // Clearing keeps the vector's capacity, so one buffer serves every piece.
            converted.clear();
            lineEnds.convert(data, size, converted);
            return file->write(converted.data(), converted.size());
        },
        reason);
    onlyFinalCheckFailed = decoder.failedOnlyFinalCheck();
    return result;
}

// Prints the result's phrase, with the detail in parentheses when there is one. NoMemory raises
// UNZIP_NO_MEMORY; any other result raises UNZIP_ERROR.
void ExtractionRun::reportFailure(const std::string &name, DecodeResult result, const std::string &detail)
{
    std::string message = std::string(": ") + describe(result);
    if (!detail.empty())
        message += " (" + detail + ")";
    m_channel.print("error: ", name, message);
    raise(result == DecodeResult::NoMemory ? UNZIP_NO_MEMORY : UNZIP_ERROR);
}

// A full disk sets m_diskFull, which silences later disk-full failures from the pool, and m_stop,
// which ends the entry loop. Other errors are reported and the run goes on.
void ExtractionRun::writeFailed(const std::string &path, int error, const std::string &reason)
{
    if (isDiskFull(error)) {
        m_diskFull = true;
        m_channel.print("error: disk full while writing ", path, "");
        raise(UNZIP_DISK_FULL);
        m_stop = true;
        return;
    }
    m_channel.print("error: cannot write ", path, ": " + reason);
    raise(UNZIP_ERROR);
}

} // namespace UnzipEngine

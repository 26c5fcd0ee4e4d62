// libFuzzer target: the engine reads arbitrary bytes as an archive. Listing,
// testing and extracting must neither crash nor hang, and an extraction must
// write nothing outside its folder.

#include "unzip/engine/ExtractionRun.h"
#include "unzip/EngineInterface.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <ftw.h>
#include <unistd.h>

namespace {

// Print callback: every message the engine sends is dropped, and the run goes on.
int32_t print(const char *, uint32_t)
{
    return 0;
}

// Password callback: every request gets the same fixed word, at most size - 1 bytes of it, so
// encrypted entries always reach decryption with some key. The result 0 is what the bridge's tests
// read as a password given.
int32_t password(char *buffer, int32_t size, const char *, const char *)
{
    std::strncpy(buffer, "password", size_t(size - 1));
    return 0;
}

// Replace callback: every overwrite prompt is declined.
int32_t keep(char *)
{
    return UNZIP_REPLACE_NO;
}

// Service callback: returning 0 for each entry never cancels the run, so each input is read to its
// end.
int32_t goOn(const char *, uint32_t)
{
    return 0;
}

// Listing callback: only the entry name and the method text are read. The volatile length keeps
// both reads from being optimized away.
void listed(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, char, const char *name,
            const char *method, uint32_t, char)
{
    // Touch the texts, so a bad pointer shows.
    volatile size_t length = std::strlen(name) + std::strlen(method);
    (void)length;
}

// The scratch folder is made once per process on the first call and reused for every input. If it
// cannot be made, the process aborts, since no run could write its input.
const std::string &scratch()
{
    static const std::string folder = [] {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/quorvane-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        return std::string(pattern);
    }();
    return folder;
}

// nftw callback. With FTW_DEPTH a folder's contents are visited before the folder itself, so each
// folder is already empty when it is removed. Returning 0 keeps the walk going even when a removal
// fails.
int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

// Lists a folder's entry names, "." and ".." left out.
std::string namesIn(const std::string &folder)
{
    std::string names;
    // A folder that cannot be opened, for example one never created, gives the same empty string
    // as an empty folder.
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names += name + "\n";
        }
        ::closedir(dir);
    }
    // Names come in readdir order, which is not sorted. That is why the caller accepts both orders
    // of input.zip and out.
    return names;
}

// One engine call on the archive. The counts of 0 and the empty name lists leave the selection
// open, and listOnly and testOnly pick the mode.
void run(const std::string &archive, const std::string &folder, int listOnly, int testOnly,
         const UnzipEngine::EngineLimits &limits)
{
    // The options take non-const char pointers. These local copies give writable texts that live
    // until the run ends.
    std::string archivePath = archive;
    std::string extractFolder = folder;
    UnzipOptions options {};
    options.ListOnly = listOnly;
    options.TestZip = testOnly;
    options.UseFolderNames = 1;
    options.OverwriteExisting = 1;
    options.ConvertCRToCRLF = 1;
    options.MessageLevel = 1;
    options.ArchivePath = archivePath.data();
    options.ExtractFolder = extractFolder.data();
    UnzipCallbacks callbacks {};
    callbacks.Print = print;
    callbacks.Replace = keep;
    callbacks.Password = password;
    callbacks.DirectoryEntry = listed;
    callbacks.Service = goOn;
    NameList none {};
    char empty[] = "";
    none.Names[0] = empty;
    // The result of the run is ignored. Only a crash, a hang or a file outside the folder counts
    // as a finding.
    UnzipEngine::ExtractionRun(0, &none, 0, &none, &options, &callbacks, limits).run();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string base = scratch();
    const std::string archive = base + "/input.zip";
    const std::string out = base + "/out";
    const std::string folder = out + "/a/b";
    // If the input cannot be written, the runs still go ahead against whatever file is there.
    if (FILE *file = std::fopen(archive.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    // Two limit sets: the defaults with two workers, and a set with inMemoryEntrySize 0 that is
    // used for the test run and the second extraction.
    UnzipEngine::EngineLimits inMemory;
    inMemory.workers = 2;
    UnzipEngine::EngineLimits pieceByPiece;
    pieceByPiece.inMemoryEntrySize = 0;
    // Listing and testing pass an empty folder. Only the last two runs write, both into out/a/b,
    // the second over the first's output.
    run(archive, std::string(), 1, 0, inMemory);
    run(archive, std::string(), 0, 1, pieceByPiece);
    run(archive, folder, 0, 0, inMemory);
    // Again over what the first wrote, every entry now decoded by the writers.
    UnzipEngine::EngineLimits behind;
    behind.inMemoryEntrySize = 0;
    run(archive, folder, 0, 0, behind);

    // Whatever was written lies below the extraction folder.
    if (namesIn(base) != "input.zip\nout\n" && namesIn(base) != "out\ninput.zip\n" && namesIn(base) != "input.zip\n")
        std::abort();
    // Together with the check on base: base may hold only input.zip and out, and out may be empty
    // or hold only the chain a/b. Any name an entry writes beside the extraction folder shows up
    // as an extra name and aborts.
    if (!namesIn(out).empty() && (namesIn(out) != "a\n" || namesIn(out + "/a") != "b\n"))
        std::abort();
    ::nftw(out.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    // The out tree has been removed by now, with links removed themselves rather than followed
    // (FTW_PHYS). The next input starts from base holding only input.zip.
    return 0;
}

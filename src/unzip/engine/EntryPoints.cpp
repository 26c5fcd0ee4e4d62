// The engine library's exported entry points.

#include "unzip/engine/ExtractionRun.h"
#include "unzip/EngineInterface.h"

#include <zip.h>

#include <cstring>
#include <new>

namespace {

constexpr uint8_t EngineMajor = 1;
constexpr uint8_t EngineMinor = 0;
constexpr uint8_t EngineRevision = 0;
constexpr char EngineDate[] = "2021/08/31";

// Zero-fills the whole field and copies at most fieldSize - 1 bytes, so the last byte stays NUL
// and a longer text is cut.
void copyText(char *field, size_t fieldSize, const char *text)
{
    std::memset(field, 0, fieldSize);
    std::strncpy(field, text, fieldSize - 1);
}

} // namespace

extern "C" {

// Runs one ExtractionRun and returns its status. Exceptions become status codes here: an
// allocation failure becomes UNZIP_NO_MEMORY and anything else UNZIP_ERROR.
int32_t Wiz_SingleEntryUnzip(int32_t inclusionCount, NameList *inclusion, int32_t exclusionCount,
                             NameList *exclusion, UnzipOptions *options, UnzipCallbacks *callbacks)
{
    // Nothing may unwind into the caller, which may not be C++ at all.
    try {
        return UnzipEngine::ExtractionRun(inclusionCount, inclusion, exclusionCount, exclusion, options, callbacks)
            .run();
    } catch (const std::bad_alloc &) {
        return UNZIP_NO_MEMORY;
    } catch (...) {
        return UNZIP_ERROR;
    }
}

void UzpVersion2(EngineVersion *version)
{
    // The caller states the size of its record; a record shorter than this layout is left
    // untouched rather than overrun.
    if (!version || version->StructLength < sizeof(EngineVersion))
        return;
    version->Flag = 0;
    copyText(version->BetaLevel, sizeof version->BetaLevel, "");
    copyText(version->Date, sizeof version->Date, EngineDate);
    copyText(version->LibraryVersion, sizeof version->LibraryVersion, zip_libzip_version());
    // The same major, minor and revision bytes, followed by a zero fourth byte, fill all four
    // version blocks.
    const uint8_t block[4] = {EngineMajor, EngineMinor, EngineRevision, 0};
    std::memcpy(version->VersionBlock1, block, 4);
    std::memcpy(version->VersionBlock2, block, 4);
    std::memcpy(version->VersionBlock3, block, 4);
    std::memcpy(version->VersionBlock4, block, 4);
}

} // extern "C"

static_assert(sizeof(EngineVersion) == 64, "the version record has a fixed layout");

// The stand-in engine library: see StandInControl.h.

#include "unzip/standin/StandInControl.h"

#include <cstring>
#include <string>
#include <vector>

// Default visibility keeps these symbols exported by name even when the library is built with
// hidden symbols.
#define STAND_IN_API extern "C" __attribute__((visibility("default")))

namespace {

// Until a script is set, a call makes no callbacks, returns 0 and leaves the message level alone,
// because -1 means no change.
StandInScript script {nullptr, 0, 0, -1};
// Describes the latest call only, except calls, which counts every call since the library was
// loaded.
StandInRecord record {};
// Index 0 holds the inclusion names and index 1 the exclusion names, as recorded by the latest
// call.
std::vector<std::string> names[2];

// Copies the first count names, writing "<null>" for a null slot. It returns 1 only when slot
// count holds an empty string and every later slot is null. For example, count 2 needs slots 0 and
// 1 filled, slot 2 empty, and slots 3 onward null. A null list or a count outside 0 to
// UNZIP_NAME_SLOTS - 1 keeps nothing and gives 0.
int32_t recordList(int which, int32_t count, const NameList *list)
{
    names[which].clear();
    if (!list || count < 0 || count >= UNZIP_NAME_SLOTS)
        return 0;
    for (int32_t i = 0; i < count; ++i)
        names[which].emplace_back(list->Names[i] ? list->Names[i] : "<null>");
    // The range check above keeps count below UNZIP_NAME_SLOTS, so Names[count] is in bounds.
    bool wellFormed = list->Names[count] && list->Names[count][0] == '\0';
    for (int32_t i = count + 1; i < UNZIP_NAME_SLOTS; ++i)
        wellFormed = wellFormed && list->Names[i] == nullptr;
    return wellFormed ? 1 : 0;
}

// Zero-fills first, so the copy is always terminated. A null source leaves an empty text, and
// longer texts are cut to size - 1 bytes.
void copyText(char *to, size_t size, const char *from)
{
    std::memset(to, 0, size);
    if (from)
        std::strncpy(to, from, size - 1);
}

// Makes one scripted callback and stores its return value in the action, where the test reads it
// afterwards. DirectoryEntry returns nothing, so its result is set to 0.
void perform(StandInAction &action, UnzipCallbacks *callbacks)
{
    switch (action.kind) {
    case StandInPrint:
        action.result = callbacks->Print(action.bytes, action.count);
        break;
    case StandInReplace: {
        // Replace takes a char pointer, so it gets a writable copy of the name with its
        // terminator.
        std::vector<char> name(action.bytes, action.bytes + std::strlen(action.bytes) + 1);
        action.result = callbacks->Replace(name.data());
        break;
    }
    case StandInPassword:
        // The buffer is cleared, so afterwards it holds only what the callback wrote. The size
        // passed is the scripted bufferSize, not the buffer's 512 bytes.
        std::memset(action.buffer, 0, sizeof action.buffer);
        action.result = callbacks->Password(action.buffer, action.bufferSize, "Password: ", "archive.zip");
        break;
    case StandInDirectoryEntry: {
        const uint32_t *a = action.arguments;
        callbacks->DirectoryEntry(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], action.reserved, action.bytes,
                                  action.method, action.crc, action.encryption);
        action.result = 0;
        break;
    }
    case StandInService:
        action.result = callbacks->Service(action.bytes, action.count);
        break;
    default:
        break;
    }
}

} // namespace

// Records the call first, then plays the script in order, then applies the scripted message level,
// and returns the scripted status.
STAND_IN_API int32_t Wiz_SingleEntryUnzip(int32_t inclusionCount, NameList *inclusion, int32_t exclusionCount,
                                          NameList *exclusion, UnzipOptions *options, UnzipCallbacks *callbacks)
{
    ++record.calls;
    record.inclusionCount = inclusionCount;
    record.exclusionCount = exclusionCount;
    // && stops early: when the inclusion list is not well formed, the exclusion list is not
    // recorded, and names[1] keeps the previous call's names.
    record.listsWellFormed = recordList(0, inclusionCount, inclusion) && recordList(1, exclusionCount, exclusion);
    // The stored copy keeps no pointers into the caller's memory. The two texts are copied into
    // the record's own arrays instead.
    record.options = *options;
    copyText(record.archivePath, sizeof record.archivePath, options->ArchivePath);
    copyText(record.extractFolder, sizeof record.extractFolder, options->ExtractFolder);
    record.options.ArchivePath = nullptr;
    record.options.ExtractFolder = nullptr;
    record.soundIsNull = callbacks->Sound == nullptr;
    record.callbacksSet = callbacks->Print && callbacks->Replace && callbacks->Password && callbacks->DirectoryEntry
        && callbacks->Service;
    record.valuesZero = callbacks->TotalPackedSize == 0 && callbacks->TotalSize == 0 && callbacks->CompressionFactor == 0
        && callbacks->EntryCount == 0 && callbacks->CommentLength == 0;

    for (int32_t i = 0; i < script.count; ++i)
        perform(script.actions[i], callbacks);
    if (script.setMessageLevel != -1)
        options->MessageLevel = script.setMessageLevel;
    return script.status;
}

STAND_IN_API void UzpVersion2(EngineVersion *version)
{
    // Copies three bytes: b, 7 and a terminator. The bridge's test expects this back padded with
    // spaces to ten characters.
    std::memcpy(version->BetaLevel, "b7\0", 3);
    // The bridge's test reads the first three bytes as major, minor and revision.
    const uint8_t block[4] = {3, 14, 15, 9};
    std::memcpy(version->VersionBlock4, block, 4);
}

STAND_IN_API void StandIn_SetScript(const StandInScript *newScript)
{
    // Copied by value, but only the actions pointer is kept. The array must outlive the next
    // engine call, which writes each result back into it.
    script = *newScript;
}

STAND_IN_API const StandInRecord *StandIn_Record()
{
    return &record;
}

STAND_IN_API const char *StandIn_Name(int32_t list, int32_t slot)
{
    // Gives null for a list other than 0 or 1, and for a slot at or past the number of names
    // recorded.
    if (list < 0 || list > 1 || slot < 0 || size_t(slot) >= names[list].size())
        return nullptr;
    return names[list][size_t(slot)].c_str();
}

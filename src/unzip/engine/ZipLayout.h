#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EngineEntry.h"

namespace UnzipEngine {

// Where one entry's bytes lie, as the central directory states them.
struct ZipLayoutEntry
{
    uint64_t localHeader = 0; // offset as stored (before adding the prefix)
    uint64_t packedSize = 0;
    uint64_t size = 0;
    uint16_t dosTime = 0;
    uint16_t dosDate = 0;
    uint16_t internalAttributes = 0;
    uint16_t aesVersion = 0; // 1 or 2 for WinZip AES entries, else 0
    uint16_t method = 0;
    uint16_t flags = 0;
    uint32_t crc = 0;
    uint16_t nameLength = 0;
    uint32_t nameCrc = 0;    // of the name's bytes, to compare with the local header's
    uint64_t dataStart = 0;  // file position of the data, found by locateEntries
    uint8_t faults = 0;      // EntryFault bits, found by locateEntries
};

// The archive's physical layout. libzip reads the same directory but does not
// tell where entries lie, which we need to find bytes in front of the archive
// (self-extractors) and to refuse entries whose data overlap (a few kilobytes
// that inflate to gigabytes by sharing one stream).
struct ZipLayout
{
    uint64_t prefix = 0;         // bytes in front of the archive proper
    uint64_t directoryStart = 0; // file position of the central directory
    uint16_t commentLength = 0;
    std::vector<ZipLayoutEntry> entries; // central directory order

    enum class ReadResult { Ok, NotZip, Damaged };

    // Reads the end records and the central directory of the open file; on
    // failure the error says why.
    static ReadResult read(int fd, uint64_t fileSize, ZipLayout &layout, std::string &error);

    // Reads every local header to find where each entry's data begin, and
    // checks that each entry's header lies before the central directory and
    // that no two entries share bytes. An entry whose data run past the
    // directory, or whose local header disagrees with its directory record, is
    // marked in its faults; the others stay usable.
    bool locateEntries(int fd, std::string &error);
};

} // namespace UnzipEngine

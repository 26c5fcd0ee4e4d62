#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "unzip/engine/EngineEntry.h"

namespace UnzipEngine {

// The archive's layout and its entries, read by the engine itself: libzip
// holds several hundred bytes for each entry, too much for archives of tens
// of thousands of small files, and does not tell where entries lie, which we
// need to find bytes in front of the archive (self-extractors) and to refuse
// entries whose data overlap (a few kilobytes that inflate to gigabytes by
// sharing one stream). libzip is opened only for the entries it decodes.
struct ZipLayout
{
    uint64_t prefix = 0;         // bytes in front of the archive proper
    uint64_t directoryStart = 0; // file position of the central directory
    uint16_t commentLength = 0;
    std::vector<EngineEntry> entries; // central directory order

    enum class ReadResult { Ok, NotZip, Damaged };

    // Reads the end records and the central directory of the open file; on
    // failure the error says why. Entry offsets are as stored until locateEntries.
    static ReadResult read(int fd, uint64_t fileSize, ZipLayout &layout, std::string &error);

    // Reads every local header to find where each entry's data begin, and
    // checks that each entry's header lies before the central directory and
    // that no two entries share bytes. An entry whose data run past the
    // directory, or whose local header disagrees with its directory record, is
    // marked in its faults; the others stay usable. An entry the
    // directory leaves without a name takes the local header's.
    bool locateEntries(int fd, std::string &error);
};

} // namespace UnzipEngine

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace UnzipEngine {

// What can be wrong with one entry while the rest of the archive is sound.
enum EntryFault : uint8_t {
    LocalCrcDiffers = 1,     // harmless for what is written: the directory's CRC is checked
    LocalNameDiffers = 2,
    LocalSizesDiffer = 4,
    LocalMethodDiffers = 8,
    DataBeyondEnd = 16,      // the data run into the central directory or past the file's end
};
constexpr uint8_t RefusingFaults = LocalNameDiffers | LocalSizesDiffer | LocalMethodDiffers | DataBeyondEnd;

// What the engine knows about one archive entry.
struct EngineEntry
{
    uint64_t index = 0; // libzip's index, the central directory order
    std::string name;   // UTF-8, "/" separated, as stored
    uint64_t size = 0;
    uint64_t packedSize = 0;
    uint64_t dataOffset = 0; // file position of the packed data
    uint32_t crc = 0;
    bool crcKnown = true;    // false where the format carries none (WinZip AE-2)
    uint16_t method = 0;     // compression method of the data
    uint16_t encryption = 0; // libzip's encryption method; 0 when not encrypted
    time_t modified = 0;
    uint16_t dosDate = 0;
    uint16_t dosTime = 0;
    bool isFolder = false;
    bool isSymbolicLink = false;
    bool isText = false;     // marked as text by the archiver
    uint32_t unixMode = 0;   // permission bits from a Unix archiver, else 0
    uint8_t faults = 0;      // EntryFault bits

    bool isEncrypted() const { return encryption != 0; }
};

} // namespace UnzipEngine

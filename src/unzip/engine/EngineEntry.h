#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace UnzipEngine {

// What can be wrong with one entry while the rest of the archive is sound.
enum EntryFault : uint8_t {
    LocalCrcDiffers = 1,     // harmless for what is written: the directory's CRC is checked
    LocalNameDiffers = 2,    // the names differ once both are decoded; the directory's is used
    LocalSizesDiffer = 4,
    LocalMethodDiffers = 8,
    DataBeyondEnd = 16,      // the data run into the central directory or past the file's end
};

// What the engine knows about one archive entry, read from the central
// directory and the entry's local header. Kept small: archives hold tens of
// thousands of entries.
struct EngineEntry
{
    std::string name;        // UTF-8, "/" separated
    uint64_t index = 0;      // the central directory order, as libzip counts
    uint64_t size = 0;
    uint64_t packedSize = 0;
    uint64_t localHeader = 0; // file position of the local header
    uint64_t dataOffset = 0;  // file position of the packed data
    uint32_t crc = 0;
    uint32_t nameCrc = 0;     // of the stored name's bytes, to compare with the local header's
    uint32_t unixMode = 0;    // permission bits from a Unix archiver, else 0
    uint16_t nameLength = 0;  // of the stored name
    uint16_t storedMethod = 0; // as the headers give it (99 for WinZip AES)
    uint16_t method = 0;      // compression method of the data
    uint16_t encryption = 0;  // libzip's encryption method; 0 when not encrypted
    uint16_t flags = 0;       // general purpose bits
    uint16_t dosDate = 0;
    uint16_t dosTime = 0;
    uint8_t faults = 0;       // EntryFault bits
    bool crcKnown = true;     // false where the format carries none (WinZip AE-2)
    bool isFolder = false;
    bool isSymbolicLink = false;
    bool isText = false;      // marked as text by the archiver
    bool backslashSeparates = false; // made where "\" separates folders (MS-DOS, OS/2, Windows)

    bool isEncrypted() const { return encryption != 0; }
    // True when the entry is not decoded for its faults. A local header that
    // differs in its name alone, or in its CRC alone, is let through with a
    // warning: the directory's name is used and its CRC checked. One that
    // differs in more may describe other data than the directory does (as in
    // archives made to show one tool other files than another), and so does one
    // that differs in its sizes or method.
    bool isRefused() const
    {
        const bool otherEntry = (faults & LocalNameDiffers) != 0 && (faults & LocalCrcDiffers) != 0;
        return otherEntry || (faults & (LocalSizesDiffer | LocalMethodDiffers | DataBeyondEnd)) != 0;
    }
    // The DOS date and time as local time.
    time_t modified() const;
};

} // namespace UnzipEngine

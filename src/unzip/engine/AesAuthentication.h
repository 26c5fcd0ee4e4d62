#pragma once

#include <string>

namespace UnzipEngine {

class ArchiveReader;
struct EngineEntry;

// Checks the authentication code of a WinZip AES entry against its packed
// bytes and a password. libzip 1.7.3 checks a stored AE-2 entry's data against
// the CRC field, which AE-2 leaves empty, and reports that failure the same way
// as a wrong authentication code; this tells the two apart.
class AesAuthentication
{
public:
    static bool matches(const ArchiveReader &reader, const EngineEntry &entry, const std::string &password);
};

} // namespace UnzipEngine

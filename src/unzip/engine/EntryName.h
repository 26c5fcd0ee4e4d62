#pragma once

#include <string>
#include <string_view>

namespace UnzipEngine {

// Entry names as UTF-8, as the common tools read them: names marked UTF-8 or
// valid as UTF-8 are taken as they are, others are read as code page 437.
class EntryName
{
public:
    static std::string decoded(std::string_view stored, bool markedUtf8);
    static bool isValidUtf8(std::string_view text);
};

} // namespace UnzipEngine

#include "EngineEntry.h"

namespace UnzipEngine {

time_t EngineEntry::modified() const
{
    struct tm parts {};
    parts.tm_isdst = -1; // whatever summer time held then
    parts.tm_year = ((dosDate >> 9) & 127) + 1980 - 1900;
    parts.tm_mon = ((dosDate >> 5) & 15) - 1;
    parts.tm_mday = dosDate & 31;
    parts.tm_hour = (dosTime >> 11) & 31;
    parts.tm_min = (dosTime >> 5) & 63;
    parts.tm_sec = (dosTime << 1) & 62;
    return mktime(&parts);
}

} // namespace UnzipEngine

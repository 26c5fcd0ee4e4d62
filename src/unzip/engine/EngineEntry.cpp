#include "unzip/engine/EngineEntry.h"

namespace UnzipEngine {

namespace {

// mktime looks at the time zone file on every call; entries mostly share
// their hour, and summer time changes only on the hour.
time_t startOfHour(uint16_t dosDate, uint16_t hour)
{
    thread_local uint16_t cachedDate = 0;
    thread_local uint16_t cachedHour = 0xffff;
    thread_local time_t cachedTime = 0;
    if (dosDate == cachedDate && hour == cachedHour)
        return cachedTime;
    struct tm parts {};
    parts.tm_isdst = -1; // whatever summer time held then
    parts.tm_year = ((dosDate >> 9) & 127) + 1980 - 1900;
    parts.tm_mon = ((dosDate >> 5) & 15) - 1;
    parts.tm_mday = dosDate & 31;
    parts.tm_hour = hour;
    cachedTime = mktime(&parts);
    cachedDate = dosDate;
    cachedHour = hour;
    return cachedTime;
}

} // namespace

time_t EngineEntry::modified() const
{
    const time_t hour = startOfHour(dosDate, (dosTime >> 11) & 31);
    if (hour == time_t(-1))
        return hour;
    return hour + ((dosTime >> 5) & 63) * 60 + ((dosTime << 1) & 62);
}

} // namespace UnzipEngine

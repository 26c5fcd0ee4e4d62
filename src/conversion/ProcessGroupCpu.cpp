#include "conversion/ProcessGroupCpu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Fields of /proc/N/stat counted after the ")" that ends the command name:
// state, ppid, pgrp, ... utime (index 11), stime, cutime, cstime.
constexpr int GroupField = 2;
constexpr int FirstTimeField = 11;
constexpr int LastTimeField = 14;

// The clock ticks a process of the group has used, or -1 when it is of another group.
long long groupTicks(const char *pid, long long group)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1; // ended meanwhile
    char text[1024];
    const ssize_t size = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (size <= 0)
        return -1;
    text[size] = '\0';
    // The command name may hold spaces and parentheses; the last ")" ends it.
    const char *at = std::strrchr(text, ')');
    if (!at)
        return -1;
    ++at;
    long long ticks = 0;
    for (int field = 0; field <= LastTimeField; ++field) {
        while (*at == ' ')
            ++at;
        if (!*at)
            return -1;
        char *end = nullptr;
        const long long value = std::strtoll(at, &end, 10);
        if (field == GroupField && value != group)
            return -1;
        if (field >= FirstTimeField)
            ticks += value;
        // The state is a letter, not a number.
        at = end != at ? end : at + 1;
    }
    return ticks;
}

} // namespace

namespace ProcessGroupCpu {

qint64 milliseconds(qint64 group)
{
    // Group 0 is the kernel's threads.
    if (group <= 0)
        return -1;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return -1;
    long long ticks = 0;
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        const long long used = groupTicks(entry->d_name, group);
        if (used > 0)
            ticks += used;
    }
    ::closedir(proc);
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    return qint64(ticks * 1000 / (ticksPerSecond > 0 ? ticksPerSecond : 100));
}

} // namespace ProcessGroupCpu

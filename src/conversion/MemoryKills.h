#pragma once

#include <QString>

// How many processes the kernel has ended for want of memory since the machine
// started ("oom_kill" in /proc/vmstat): a converter ended by SIGKILL while this
// count grew ran out of memory; one ended by a person's kill -9 did not.
namespace MemoryKills {

// -1 when the count cannot be read.
qint64 count();

// Reads the count from another file of vmstat's form (for tests).
void setSourceFile(const QString &path);

} // namespace MemoryKills

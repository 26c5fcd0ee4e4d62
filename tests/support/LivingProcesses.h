#pragma once

#include <QList>

#include <sys/types.h>

// Which processes are alive, read from /proc. A process killed outright stays a
// zombie until something reaps it, and whether an orphan's new parent does so
// soon is not up to the test, so zombies count as ended.
namespace LivingProcesses {

bool isAlive(pid_t pid);
// The process group a living process belongs to; 0 when it is not alive.
pid_t groupOf(pid_t pid);
// Every living process in the process group.
QList<pid_t> inGroup(pid_t group);

} // namespace LivingProcesses

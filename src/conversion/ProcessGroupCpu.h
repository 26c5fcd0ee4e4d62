#pragma once

#include <QtGlobal>

// The processor time a process group has used, from /proc: user and system time of
// every process whose group it is, with the time of the children they have reaped,
// so that a helper that ends does not take its share away with it.
namespace ProcessGroupCpu {

// In milliseconds; -1 when /proc cannot be read or there is no group.
qint64 milliseconds(qint64 group);

} // namespace ProcessGroupCpu

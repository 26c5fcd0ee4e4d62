/*
 * Turns the processor ticks that CoreUsage reads for one process group into milliseconds, using
 * the system's clock-tick rate.
 */
#include "conversion/ProcessGroupCpu.h"

#include "conversion/CoreUsage.h"

#include <QFileInfo>

#include <unistd.h>

namespace ProcessGroupCpu {

qint64 milliseconds(qint64 group)
{
    // Group 0 is the kernel's threads.
    if (group <= 0 || !QFileInfo(QStringLiteral("/proc/self/stat")).exists())
        return -1;
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 ticks = CoreUsage::read({group}).ticks.value(group);
    // At 100 ticks per second, 250 ticks give 2500 ms; a failed sysconf falls back to 100.
    return ticks * 1000 / (ticksPerSecond > 0 ? ticksPerSecond : 100);
}

} // namespace ProcessGroupCpu

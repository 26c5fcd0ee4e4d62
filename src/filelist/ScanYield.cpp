#include "filelist/ScanYield.h"

#include "common/Platform.h"

#include <QElapsedTimer>

namespace ScanYield {

void yieldWhenDue()
{
    static QElapsedTimer sinceLastYield;
    if (sinceLastYield.isValid() && sinceLastYield.elapsed() < IntervalMs)
        return;
    // Restarted before yielding: a scan started by an event inside the yield
    // must not yield again at once.
    sinceLastYield.start();
    Platform::yieldToEventLoop();
}

} // namespace ScanYield

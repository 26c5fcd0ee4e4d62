/*
 * Runs one program through a PollingProcessRunner and hands back a single integer.
 */
#include "RunAndWait.h"

#include "PollingProcessRunner.h"

int NormalizedWindowStyle(std::optional<int> windowStyle)
{
    // -1, 7 and an absent style all give 6; 3 stays 3.
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return 6;
    return *windowStyle;
}

int RunAndWait(const QString &program, const QStringList &arguments, std::optional<int> windowStyle,
               ProgressDisplay *bar, const QString &baseText, int startValue, int batchSize)
{
    PollingProcessRunner runner;
    return runner.run({program, arguments, windowStyle, bar, baseText, startValue, batchSize}).result();
}

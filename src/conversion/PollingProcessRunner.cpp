#include "PollingProcessRunner.h"

#include "OutputCapture.h"
#include "Platform.h"
#include "RunAndWait.h"
#include "WaitProgress.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// QProcess keeps only the text of a failed start. The number comes from asking
// the file system the same question exec asked, and else from that text.
int startErrorNumber(const QString &program, const QString &errorText)
{
    if (::access(QFile::encodeName(program).constData(), X_OK) != 0 && errno != 0)
        return errno;
    for (int number = 1; number < 256; ++number) {
        const QString known = QString::fromLocal8Bit(std::strerror(number));
        if (!known.startsWith(QStringLiteral("Unknown error")) && errorText.endsWith(known))
            return number;
    }
    return ENOEXEC;
}

} // namespace

PollingProcessRunner::PollingProcessRunner(std::chrono::milliseconds pollInterval)
    : m_pollInterval(pollInterval)
{
}

ProcessOutcome PollingProcessRunner::run(const ProcessRequest &request)
{
    // Windows shows or hides the program's window by this style; Linux has no such
    // thing, so the style is only put into its valid range.
    NormalizedWindowStyle(request.windowStyle);

    ProcessOutcome outcome;
    OutputCapture output;
    OutputCapture errors;
    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(output.path());
    process.setStandardErrorFile(errors.path());
    process.start();
    if (!process.waitForStarted(-1)) {
        outcome.startError = startErrorNumber(request.program, process.errorString());
        return outcome;
    }
    outcome.started = true;

    WaitProgress progress(request.bar, request.baseText, request.startValue, request.batchSize);
    const int interval = int(m_pollInterval.count());
    for (;;) {
        // The process state, not a magic exit code, says whether it still runs.
        const bool running = process.state() != QProcess::NotRunning;
        if (!running) {
            outcome.crashed = process.exitStatus() == QProcess::CrashExit;
            outcome.exitCode = outcome.crashed ? 128 + process.exitCode() : process.exitCode();
        }
        Platform::yieldToEventLoop();
        // Ends early when the process does, so a quick converter costs no idle time.
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(interval);
        progress.poll();
        Platform::yieldToEventLoop();
        if (!running)
            break;
    }
    outcome.lastOutputLine = output.lastLine();
    outcome.lastErrorLine = errors.lastLine();
    progress.finish();
    return outcome;
}

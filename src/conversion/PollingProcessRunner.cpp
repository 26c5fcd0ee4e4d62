#include "PollingProcessRunner.h"

#include "OutputCapture.h"
#include "Platform.h"
#include "WaitProgress.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QProcess tells that the start failed, not why. Exec refused for the reason the
// file system gives to the same question, so the file system is asked.
int startErrorNumber(QProcess::ProcessError error, const QString &program)
{
    if (error != QProcess::FailedToStart)
        return ENOEXEC;
    const QByteArray native = QFile::encodeName(program);
    if (::access(native.constData(), X_OK) != 0)
        return errno;
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return EACCES; // a folder has the search right, yet exec refuses it
    return ENOEXEC; // executable, but of no format exec knows
}

} // namespace

PollingProcessRunner::PollingProcessRunner(std::chrono::milliseconds pollInterval)
    : m_pollInterval(pollInterval)
{
}

ProcessOutcome PollingProcessRunner::run(const ProcessRequest &request)
{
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
        outcome.startError = startErrorNumber(process.error(), request.program);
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

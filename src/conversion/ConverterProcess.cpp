#include "conversion/ConverterProcess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A converter that prints one endless line cannot fill the memory.
constexpr qsizetype MaxLineBytes = 64 * 1024;

// In the new child between fork and exec, so async-signal-safe calls only. Its own
// process group, so that stopping it reaches the helpers it starts. And it dies with
// the front end, also one killed outright (OOM killer, crash, SIGKILL), rather than
// running on as an orphan. Linux: PR_SET_PDEATHSIG fires when the thread that forked
// the child ends (here always the main thread), lasts through exec (the first
// converter's launcher execs its interpreter) and does not pass to the converter's
// own children; those (the toolkit's browser and worker processes, pdf2djvu's
// helpers) end by themselves within a second of their parent. A front end that died
// before the call would go unnoticed, so the parent is checked after it.
void joinOwnGroupAndDieWithParent(pid_t frontEnd)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != frontEnd)
        ::_exit(127);
}

// QProcess keeps only the text of a failed start; the number comes from asking the
// file system the question exec asked.
int startErrorOf(const QString &program)
{
    if (::access(QFile::encodeName(program).constData(), X_OK) != 0)
        return errno;
    return ENOEXEC;
}

} // namespace

ConverterProcess::ConverterProcess(QObject *parent)
    : QObject(parent)
{
    m_killTimer.setSingleShot(true);
    connect(&m_killTimer, &QTimer::timeout, this, [this] { signalGroup(SIGKILL); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readChannel(QProcess::StandardOutput); });
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] { readChannel(QProcess::StandardError); });
    connect(&m_process, &QProcess::finished, this, &ConverterProcess::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &ConverterProcess::onError);
    m_process.setStandardInputFile(QProcess::nullDevice());
}

ConverterProcess::~ConverterProcess()
{
    if (isRunning()) {
        m_done = true;
        signalGroup(SIGKILL);
        m_process.waitForFinished(2000);
    }
}

void ConverterProcess::start(const Request &request)
{
    m_program = request.program;
    m_outputTail = OutputTail();
    m_errorTail = OutputTail();
    m_partialLine[0].clear();
    m_partialLine[1].clear();
    m_stopRequested = false;
    m_done = false;
    m_group = 0;
    m_process.setProgram(request.program);
    m_process.setArguments(request.arguments);
    m_process.setWorkingDirectory(request.workingFolder);
    // The process environment is set on every start, so nothing of an earlier
    // converter's carries over to the next one.
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    if (!request.workingFolder.isEmpty() || !request.environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    if (!request.workingFolder.isEmpty()) {
        // Temporary files go into the run's own folder, so that what a killed converter
        // leaves behind goes with that folder instead of piling up in the shared one.
        for (const QString &name : {QStringLiteral("TMPDIR"), QStringLiteral("TMP"), QStringLiteral("TEMP")})
            environment.insert(name, request.workingFolder);
    }
    for (const QString &pair : request.environment)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    m_process.setProcessEnvironment(environment);
    const pid_t frontEnd = ::getpid();
    m_process.setChildProcessModifier([frontEnd] { joinOwnGroupAndDieWithParent(frontEnd); });
    m_process.start(QIODevice::ReadOnly);
    if (m_process.state() != QProcess::NotRunning)
        m_group = m_process.processId();
}

bool ConverterProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void ConverterProcess::stop(std::chrono::milliseconds grace)
{
    if (!isRunning())
        return;
    m_stopRequested = true;
    signalGroup(SIGTERM);
    m_killTimer.start(grace);
}

void ConverterProcess::signalGroup(int signal)
{
    if (m_group > 0)
        ::kill(pid_t(-m_group), signal);
}

void ConverterProcess::readChannel(QProcess::ProcessChannel channel)
{
    m_process.setReadChannel(channel);
    const QByteArray bytes = m_process.readAll();
    (channel == QProcess::StandardOutput ? m_outputTail : m_errorTail).append(bytes);
    QByteArray &partial = m_partialLine[channel == QProcess::StandardOutput ? 0 : 1];
    partial += bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < partial.size(); ++i) {
        const char c = partial.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (i > start)
            emit lineWritten(QString::fromLocal8Bit(partial.mid(start, i - start)));
        start = i + 1;
    }
    partial.remove(0, start);
    if (partial.size() > MaxLineBytes)
        partial = partial.right(MaxLineBytes);
}

void ConverterProcess::onFinished(int exitCode, QProcess::ExitStatus status)
{
    m_killTimer.stop();
    if (m_stopRequested)
        signalGroup(SIGKILL); // helpers that outlived the converter itself
    readChannel(QProcess::StandardOutput);
    readChannel(QProcess::StandardError);
    for (QByteArray &partial : m_partialLine) {
        if (!partial.isEmpty())
            emit lineWritten(QString::fromLocal8Bit(partial));
        partial.clear();
    }
    m_group = 0;
    if (m_done)
        return;
    m_done = true;
    ProcessOutcome outcome;
    outcome.started = true;
    outcome.crashed = status == QProcess::CrashExit;
    outcome.exitCode = outcome.crashed ? 128 + exitCode : exitCode;
    outcome.lastOutputLine = m_outputTail.lastLine();
    outcome.lastErrorLine = m_errorTail.lastLine();
    emit finished(outcome);
}

void ConverterProcess::onError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_done)
        return;
    m_done = true;
    ProcessOutcome outcome;
    outcome.startError = startErrorOf(m_program);
    // Always from the event loop, also when the start failed inside start().
    QMetaObject::invokeMethod(this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
}

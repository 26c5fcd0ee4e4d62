// Runtime provisioning and removal through the program (copy the archive into the
// private temporary folder, unpack it, delete the copy, delete the runtime folder)
// against the same work done by cp, unzip -q, rm and rm -rf on the same archive,
// round after round in one run; then the peak memory above the idle size, each
// measured in a fresh process: a whole provisioning and removal, and the unzip
// object alone on the same archive (the engine's share).
//
//   bench_provisioning [rounds] [program-folder]
//
// The program folder holds the runtime archive; by default the build's.

#include "common/StepTrap.h"
#include "conversion/UnpackedRuntime.h"
#include "support/ScriptedPrompts.h"
#include "unzip/cUnzip.h"
#include "unzip/EngineLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

// A field of /proc/self/status in kB.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QString mb(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0);
}

bool runTool(const QStringList &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The private folder under a fresh TEMP, for the life of the object.
struct Workspace {
    Workspace()
    {
        qputenv("TEMP", QFile::encodeName(temp.path()));
        privateFolder = temp.path() + QStringLiteral("/quorvane-") + QString::number(::geteuid());
    }
    QString copy() const { return privateFolder + QStringLiteral("/calibre.zip"); }
    QString runtimeFolder() const { return privateFolder + QStringLiteral("/calibre"); }
    bool isEmpty() const
    {
        return QDir(privateFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir temp;
    QString privateFolder;
};

// One provisioning and removal; the failures reported, if any.
QStringList provisionAndRemove(UnpackedRuntime &runtime)
{
    ScriptedPrompts prompts;
    StepTrap trap(prompts, QStringLiteral("bench "));
    runtime.provision(trap);
    runtime.remove(trap);
    QStringList reports;
    for (const ScriptedPrompts::Asked &asked : prompts.asked)
        reports << asked.text;
    return reports;
}

// Child mode: prints "<idle kB> <peak kB>" for one provisioning and removal
// ("program"), or for the unzip object alone on a copy of the archive ("engine").
int measureMemory(const QString &what, const QString &programFolder)
{
    Workspace workspace;
    UnpackedRuntime runtime(programFolder);
    if (what == QLatin1String("engine")) {
        QDir().mkpath(workspace.privateFolder);
        QFile::copy(runtime.archivePath(), workspace.copy());
    }
    const qint64 idleKb = statusKb("VmRSS");
    if (what == QLatin1String("engine")) {
        cUnzip unzip;
        unzip.setZipFile(workspace.copy());
        unzip.setUseFolderNames(true);
        unzip.setUnzipFolder(workspace.runtimeFolder());
        if (!unzip.Unzip())
            return 1;
    } else if (!provisionAndRemove(runtime).isEmpty()) {
        return 1;
    }
    out << idleKb << ' ' << statusKb("VmHWM") << '\n';
    return 0;
}

struct MemoryFigures {
    qint64 idleKb = -1;
    qint64 peakKb = -1;
};

MemoryFigures memoryOf(const QString &what, const QString &programFolder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), what, programFolder});
    MemoryFigures figures;
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return figures;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    figures.idleKb = fields.value(0).toLongLong();
    figures.peakKb = fields.value(1).toLongLong();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    EngineLibrary::setPath(QStringLiteral(QUORVANE_UNZIP_ENGINE_PATH));
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == QLatin1String("--memory"))
        return measureMemory(arguments.value(2), arguments.value(3));

    const int rounds = std::max(1, arguments.value(1, QStringLiteral("5")).toInt());
    const QString programFolder = arguments.value(2, QStringLiteral(QUORVANE_PROGRAM_DIR));
    Workspace workspace;
    UnpackedRuntime runtime(programFolder);
    const QString archive = runtime.archivePath();
    if (!QFileInfo(archive).isFile()) {
        err << "bench_provisioning: no archive at " << archive << '\n';
        return 2;
    }
    out << "archive: " << archive << ", " << QFileInfo(archive).size() << " bytes\n";

    const QList<QStringList> tools{
        {QStringLiteral("cp"), archive, workspace.copy()},
        {QStringLiteral("unzip"), QStringLiteral("-q"), workspace.copy(), QStringLiteral("-d"), workspace.runtimeFolder()},
        {QStringLiteral("rm"), workspace.copy()},
        {QStringLiteral("rm"), QStringLiteral("-rf"), workspace.runtimeFolder()},
    };

    // Round 0 warms the caches and loads the engine; it is not counted.
    QList<double> programTimes;
    QList<double> toolTimes;
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QStringList reports = provisionAndRemove(runtime);
        const double program = seconds(timer);
        if (!reports.isEmpty() || !workspace.isEmpty()) {
            err << "bench_provisioning: the run failed or left files behind: " << reports.join(QLatin1Char('\n')) << '\n';
            return 1;
        }

        QStringList shares;
        timer.start();
        for (const QStringList &command : tools) {
            QElapsedTimer share;
            share.start();
            if (!runTool(command)) {
                err << "bench_provisioning: " << command.join(QLatin1Char(' ')) << " failed\n";
                return 1;
            }
            shares << QString::number(seconds(share), 'f', 3);
        }
        const double reference = seconds(timer);
        if (round == 0)
            continue;
        programTimes << program;
        toolTimes << reference;
        out << "round " << round << ": program " << QString::number(program, 'f', 3) << " s, tools "
            << QString::number(reference, 'f', 3) << " s (cp " << shares.at(0) << ", unzip -q " << shares.at(1)
            << ", rm " << shares.at(2) << ", rm -rf " << shares.at(3) << ")\n";
    }

    const double programMedian = median(programTimes);
    const double toolMedian = median(toolTimes);
    out << "median of " << rounds << " rounds: program " << QString::number(programMedian, 'f', 3) << " s, "
        << "cp + unzip -q + rm + rm -rf " << QString::number(toolMedian, 'f', 3) << " s, ratio "
        << QString::number(programMedian / toolMedian, 'f', 2) << " (target at most 1.00)\n";

    const MemoryFigures whole = memoryOf(QStringLiteral("program"), programFolder);
    const MemoryFigures engine = memoryOf(QStringLiteral("engine"), programFolder);
    if (whole.idleKb < 0 || engine.idleKb < 0) {
        err << "bench_provisioning: a memory measurement failed\n";
        return 1;
    }
    out << "peak memory of provisioning and removal: " << mb(whole.peakKb - whole.idleKb) << " above the idle "
        << mb(whole.idleKb) << " (target at most 16.0 MB)\n";
    out << "  of which the unzip object alone, on the same archive: " << mb(engine.peakKb - engine.idleKb)
        << " above the idle " << mb(engine.idleKb) << '\n';
    return 0;
}

// Wall time of the batch run against the same converters run directly, one after
// another, on the same files in the same process; and the batch run with books side
// by side against shell loops and pipelines over the same converters.
//
//   bench_conversion --stand-ins [files [rounds]]   converters that exit at once (the run's own overhead)
//   bench_conversion --real [files [rounds]]        the installed converters on small books of our own
//   bench_conversion --side-by-side book...         the installed converters on the given books: the run
//                                                   with one book at a time and automatic, a shell loop,
//                                                   and xargs -P 2, 3, 4; wall time and peak memory each

#include "app/FakeBusyPointer.h"
#include "app/FakeInputList.h"
#include "app/FakeOutputMode.h"
#include "app/FakeProgressBar.h"
#include "app/StartConvertingCommand.h"
#include "common/FileUtilities.h"
#include "conversion/BooksAtOnce.h"
#include "conversion/ConverterLauncher.h"
#include "conversion/EpubFixture.h"
#include "conversion/StandInConverter.h"
#include "CoreIdleShare.h"
#include "ProcessTreeMemory.h"
#include "support/MemorySettingsStore.h"
#include "support/PreinstalledRuntime.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <cstdio>

namespace {

// User and system time of every child process waited for so far.
double childrenCpuSeconds()
{
    // RUSAGE_CHILDREN covers only children already waited for, so the CPU time of a pass is the
    // difference taken around it and counts only converters reaped by then.
    rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // Microseconds are added before dividing so they carry: 3 s 400000 us user and 1 s 700000 us
    // system give 4 + 1.1 = 5.1 s.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Paths every pass shares: the runtime folder for ebook-convert, the program folder whose pdf2djvu
// folder holds the second converter, the books, and the one folder all outputs go to and are
// counted in.
struct Setup {
    QString runtimeFolder;
    QString programFolder;
    QStringList sources;
    QString out;
};

QString firstConverter(const Setup &setup)
{
    return setup.runtimeFolder + QStringLiteral("/ebook-convert");
}

QString secondConverter(const Setup &setup)
{
    return setup.programFolder + QStringLiteral("/pdf2djvu/pdf2djvu");
}

// Removes files, hidden ones too, but not folders; called before each pass so that countResults
// sees only that pass's output.
void clearOutputs(const Setup &setup)
{
    QDir out(setup.out);
    for (const QString &name : out.entryList(QDir::Files | QDir::Hidden))
        out.remove(name);
}

// Only .djvu files count, so a book that stopped after the PDF step is not counted as converted.
int countResults(const Setup &setup)
{
    return int(QDir(setup.out).entryList({QStringLiteral("*.djvu")}, QDir::Files).size());
}

bool runDirect(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Standard input comes from the null device, so a converter that reads it gets end of file at
    // once; the wait has no time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1);
}

// The reference: each converter started and waited for, nothing else.
qint64 directRun(const Setup &setup)
{
    QElapsedTimer timer;
    timer.start();
    // For each book the first converter writes base.pdf in the output folder, the second turns it
    // into base.djvu, and the PDF is removed so only the .djvu stays.
    for (const QString &source : setup.sources) {
        const QString base = setup.out + QLatin1Char('/') + withoutExtension(fileNameOf(source));
        const QString pdf = base + QStringLiteral(".pdf");
        runDirect(firstConverter(setup), {source, pdf});
        runDirect(secondConverter(setup), {QStringLiteral("-v"), QStringLiteral("-o"), base + QStringLiteral(".djvu"), pdf});
        removeFile(pdf);
    }
    return timer.nsecsElapsed();
}

// booksAtOnce as the setting holds it: "1" one after another, "0" automatic.
qint64 batchRun(const Setup &setup, QString *message, const QString &booksAtOnce = QStringLiteral("1"))
{
    // Fakes stand in for the window's list, output choice, progress bar and pointer; the settings
    // hold only BooksAtOnce, and the prompts record messages instead of showing them.
    FakeInputList list(setup.sources);
    FakeOutputMode output;
    output.folder = setup.out;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    MemorySettingsStore settings;
    settings.values.insert(QStringLiteral("BooksAtOnce"), booksAtOnce);
    PreinstalledRuntime runtime(setup.runtimeFolder);
    StartConvertingCommand run(list, output, bar, pointer, prompts, runtime, settings, setup.programFolder,
                        QStringLiteral("Form1.PushButton2_Click"));
    // The spy exists before start, so a run that finishes inside start is still seen.
    QSignalSpy finished(&run, &StartConvertingCommand::runFinished);
    QElapsedTimer timer;
    timer.start();
    run.start();
    // Waits only while the run is going and has not yet finished, for at most 24 hours; the spy's
    // wait runs the event loop, which lets the memory and idle samplers' timers fire.
    if (run.runInProgress() && finished.isEmpty())
        finished.wait(24 * 3600 * 1000);
    const qint64 elapsed = timer.nsecsElapsed();
    *message = prompts.messages().join(QLatin1Char('|'));
    return elapsed;
}

// A shell command over the books, with the event loop running for the memory sampler.
qint64 shellRun(const QString &script, const QStringList &books)
{
    QProcess shell;
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&shell, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    // bash -c takes "bench" as $0 and the books as $1 onward, so the script reaches them as "$@".
    shell.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral("bench")} + books);
    // If bash cannot start, the loop never runs and the time returned covers only the failed
    // start.
    if (shell.waitForStarted())
        loop.exec();
    return timer.nsecsElapsed();
}

// Writes the script that converts one book the way a user would by hand.
QString writeOneBookScript(const Setup &setup, const QString &folder)
{
    const QString path = folder + QStringLiteral("/one-book.sh");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The script cuts $1 to its file name, then to <out>/stem: "/x/My Book.epub" gives b=<out>/My
    // Book. The second converter runs only if the first succeeded, both are silenced, and the PDF
    // is removed either way.
    file.write((QStringLiteral("#!/bin/sh\nb=${1##*/}; b=") + StandInConverter::quoted(setup.out)
                + QStringLiteral("/${b%.*}\n") + StandInConverter::quoted(firstConverter(setup))
                + QStringLiteral(" \"$1\" \"$b.pdf\" >/dev/null 2>&1 && ") + StandInConverter::quoted(secondConverter(setup))
                + QStringLiteral(" -o \"$b.djvu\" \"$b.pdf\" >/dev/null 2>&1\nrm -f \"$b.pdf\"\n"))
                   .toUtf8());
    file.close();
    // Owner read, write and execute, so the shell passes can run the script by its path.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

int sideBySide(Setup &setup, const QString &workFolder)
{
    const QString oneBook = writeOneBookScript(setup, workFolder);
    // BooksAtOnce::forRun(0) gives the figure shown in the automatic pass's name.
    const int automatic = BooksAtOnce::forRun(0);
    struct Pass {
        QString name;
        std::function<qint64(QString *)> run;
    };
    QList<Pass> passes{
        {QStringLiteral("run, 1 book at a time"), [&](QString *message) { return batchRun(setup, message); }},
        {QStringLiteral("run, automatic (%1 at once)").arg(automatic),
         [&](QString *message) { return batchRun(setup, message, QStringLiteral("0")); }},
        {QStringLiteral("shell loop, one after another"),
         [&](QString *) { return shellRun(QStringLiteral("for f; do ") + StandInConverter::quoted(oneBook) + QStringLiteral(" \"$f\"; done"), setup.sources); }},
    };
    for (int n = 2; n <= 4; ++n) {
        // n is captured by value, since the loop variable changes before the pass runs.
        passes.append({QStringLiteral("xargs -P %1").arg(n), [&, n](QString *) {
                           // arg fills only %1 and leaves %s for printf. NUL-separated names
                           // survive spaces, and -n 1 hands each book to its own script call, with
                           // at most n running at once.
                           return shellRun(QStringLiteral("printf '%s\\0' \"$@\" | xargs -0 -n 1 -P %1 ").arg(n)
                                               + StandInConverter::quoted(oneBook),
                                           setup.sources);
                       }});
    }
    // SIDE_PASSES="automatic,xargs" keeps the passes whose names hold one of the words:
    // long books make every pass take minutes.
    const QStringList wanted = qEnvironmentVariable("SIDE_PASSES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Example: SIDE_PASSES="automatic,xargs" keeps the automatic pass and the three xargs passes.
    // An unset or empty variable, or one made only of commas, keeps every pass.
    if (!wanted.isEmpty()) {
        passes.removeIf([&](const Pass &pass) {
            return std::none_of(wanted.begin(), wanted.end(), [&](const QString &word) { return pass.name.contains(word); });
        });
    }
    const QString automaticPass = QStringLiteral("run, automatic (%1 at once)").arg(automatic);

    QTextStream out(stdout);
    out << "books:             " << setup.sources.size() << " (" << setup.sources.join(QStringLiteral(", ")) << ")\n"
        << "cores:             " << BooksAtOnce::cores() << "\n"
        << "peak memory:       resident memory of the whole process tree added up, sampled every 200 ms\n\n";
    out << "CPU s:             user and system time of every child process of the pass\n"
        << "CPU-bound limit:   CPU s / cores, the wall time of a machine kept busy; ratio: wall / limit\n"
        << "idle share:        share of the wall time with at least one idle core\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n").arg(QStringLiteral("pass"), -32).arg(QStringLiteral("wall s"), 9)
               .arg(QStringLiteral("CPU s"), 8).arg(QStringLiteral("ratio"), 7).arg(QStringLiteral("idle"), 6)
               .arg(QStringLiteral("peak MiB"), 9).arg(QStringLiteral("converted"), 10);
    out.flush();
    QHash<QString, double> seconds;
    int failures = 0;
    // Each pass starts from an empty output folder, with both samplers started before the CPU
    // baseline and stopped after the pass.
    for (const Pass &pass : std::as_const(passes)) {
        clearOutputs(setup);
        ProcessTreeMemory memory;
        memory.start();
        CoreIdleShare idle;
        idle.start();
        const double cpuBefore = childrenCpuSeconds();
        QString message;
        const qint64 elapsed = pass.run(&message);
        const double cpu = childrenCpuSeconds() - cpuBefore;
        idle.stop();
        memory.stop();
        const int converted = countResults(setup);
        // A pass that did not produce one .djvu per book makes the exit code 1 but does not stop
        // the remaining passes.
        if (converted != setup.sources.size())
            ++failures;
        seconds.insert(pass.name, elapsed / 1e9);
        // Example: 120 CPU s on 8 cores give a limit of 15 s, and a wall time of 20 s then gives a
        // ratio of 1.33. With no CPU time recorded, the ratio shows 0.
        const double limit = cpu / BooksAtOnce::cores();
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n").arg(pass.name, -32).arg(elapsed / 1e9, 9, 'f', 1)
                   .arg(cpu, 8, 'f', 1).arg(limit > 0 ? elapsed / 1e9 / limit : 0.0, 7, 'f', 2)
                   .arg(idle.share(), 6, 'f', 2).arg(memory.peakBytes() / 1048576.0, 9, 'f', 0).arg(converted, 10);
        // Only messages other than a lone "Done." are shown, cut to 200 characters and kept on one
        // line.
        if (!message.isEmpty() && message != QLatin1String("Done."))
            out << "  run's message: " << message.left(200).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
        out.flush();
    }
    clearOutputs(setup);
    // Picks the fastest xargs pass. A pass left out by SIDE_PASSES reads as 0 from the hash and is
    // skipped. Example: 50, 42 and 45 s give 42 s.
    double bestXargs = 0.0;
    for (int n = 2; n <= 4; ++n) {
        const double x = seconds.value(QStringLiteral("xargs -P %1").arg(n));
        if (x > 0.0 && (bestXargs == 0.0 || x < bestXargs))
            bestXargs = x;
    }
    const double automaticSeconds = seconds.value(automaticPass);
    if (bestXargs > 0.0 && automaticSeconds > 0.0)
        out << "\nratio automatic / best xargs -P N: " << QString::number(automaticSeconds / bestXargs, 'f', 3);
    const double loop = seconds.value(QStringLiteral("shell loop, one after another"));
    if (loop > 0.0) {
        out << "\nratio automatic / shell loop: " << QString::number(automaticSeconds / loop, 'f', 3)
            << "\nratio 1 at a time / shell loop: "
            << QString::number(seconds.value(QStringLiteral("run, 1 book at a time")) / loop, 'f', 3);
    }
    out << "\n\n";
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool real = args.contains(QStringLiteral("--real"));
    const bool sideBySidePass = args.value(1) == QLatin1String("--side-by-side");
    if (!real && !sideBySidePass && !args.contains(QStringLiteral("--stand-ins"))) {
        std::fprintf(stderr, "usage: bench_conversion --stand-ins|--real [files [rounds]]\n"
                             "       bench_conversion --side-by-side book...\n");
        return 2;
    }
    if (sideBySidePass) {
        QTemporaryDir work;
        Setup setup;
        setup.out = work.path() + QStringLiteral("/out");
        QDir().mkpath(setup.out);
        setup.runtimeFolder = work.path() + QStringLiteral("/runtime");
        ConverterLauncher::write(setup.runtimeFolder);
        setup.programFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);
        for (const QString &book : args.mid(2))
            setup.sources << QFileInfo(book).absoluteFilePath();
        if (setup.sources.isEmpty()) {
            std::fprintf(stderr, "bench_conversion --side-by-side needs books\n");
            return 2;
        }
        return sideBySide(setup, work.path());
    }
    int files = args.size() > 2 ? args.at(2).toInt() : 0;
    if (files <= 0)
        files = real ? 3 : 50;
    int rounds = args.size() > 3 ? args.at(3).toInt() : 0;
    if (rounds <= 0)
        rounds = 4;

    QTemporaryDir work;
    Setup setup;
    setup.out = work.path() + QStringLiteral("/out");
    QDir().mkpath(setup.out);
    setup.runtimeFolder = work.path() + QStringLiteral("/runtime");
    const QString log = work.path() + QStringLiteral("/calls.log");
    if (real) {
        ConverterLauncher::write(setup.runtimeFolder);
        setup.programFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);
    } else {
        setup.programFolder = work.path() + QStringLiteral("/program");
        StandInConverter::write(firstConverter(setup), StandInConverter::writesPdf(), log);
        StandInConverter::write(secondConverter(setup), StandInConverter::writesDjvu(), log);
    }
    for (int i = 1; i <= files; ++i) {
        const QString path = work.path() + QStringLiteral("/books/book %1.epub").arg(i);
        QDir().mkpath(work.path() + QStringLiteral("/books"));
        // Each book gets a title and two short chapters; failing to write one ends the benchmark
        // with exit code 1.
        if (!EpubFixture::write(path, QStringLiteral("Book %1").arg(i),
                                {QStringLiteral("A short chapter of book %1.").arg(i),
                                 QStringLiteral("It ends here.")})) {
            std::fprintf(stderr, "could not make the test books (is zip installed?)\n");
            return 1;
        }
        setup.sources << path;
    }

    // Warm up both paths once, then measure in pairs, alternating which side goes
    // first, so that drift and other load on the machine fall on both sides alike.
    QString message;
    clearOutputs(setup);
    directRun(setup);
    clearOutputs(setup);
    batchRun(setup, &message);
    qint64 direct = 0;
    qint64 batch = 0;
    QList<double> pairRatios;
    // Starts at files and keeps the smallest count over all timed batch runs, so one short run
    // fails the benchmark.
    int converted = files;
    for (int round = 0; round < rounds; ++round) {
        qint64 directTime = 0;
        qint64 batchTime = 0;
        for (int side = 0; side < 2; ++side) {
            clearOutputs(setup);
            // Even rounds run direct first and odd rounds the batch first: round 0 is direct then
            // batch, round 1 is batch then direct.
            if ((side == 0) == (round % 2 == 0)) {
                directTime = directRun(setup);
            } else {
                batchTime = batchRun(setup, &message);
                converted = qMin(converted, countResults(setup));
            }
        }
        clearOutputs(setup);
        direct += directTime;
        batch += batchTime;
        pairRatios.append(double(batchTime) / double(directTime));
    }
    std::sort(pairRatios.begin(), pairRatios.end());
    // Example: with 4 rounds the middle two sorted ratios, at indexes 1 and 2, are averaged; with
    // 5 rounds index 2 is taken.
    const double medianRatio = rounds % 2 ? pairRatios.at(rounds / 2)
                                          : (pairRatios.at(rounds / 2 - 1) + pairRatios.at(rounds / 2)) / 2.0;

    const double directSeconds = direct / 1e9 / rounds;
    const double batchSeconds = batch / 1e9 / rounds;
    // Example: 2.5 s batch against 1.0 s direct over 50 files gives (1.5 × 1000) / 50 = 30 ms per
    // file.
    const double overheadMs = (batchSeconds - directSeconds) * 1000.0 / files;
    // The message shown is the last batch run's, as each run overwrites it.
    QTextStream(stdout) << "converters:        " << (real ? "real (ebook-convert, pdf2djvu)" : "stand-ins that exit at once")
                        << "\nfiles:             " << files << " (converted by every run: " << converted << "), "
                        << rounds << " rounds, mean per round"
                        << "\nrun's message:     " << message.left(60)
                        << "\nbatch run:         " << QString::number(batchSeconds, 'f', 3) << " s"
                        << "\nconverters direct: " << QString::number(directSeconds, 'f', 3) << " s"
                        << "\nratio:             " << QString::number(batchSeconds / directSeconds, 'f', 3)
                        << " (median of rounds " << QString::number(medianRatio, 'f', 3) << ")"
                        << (real ? "   target <= 1.02" : "")
                        << "\noverhead per file: " << QString::number(overheadMs, 'f', 1) << " ms"
                        << (real ? "" : "   (target <= 50 ms)") << "\n\n";
    // Fails when any timed batch run left a book without its .djvu.
    return converted == files ? 0 : 1;
}

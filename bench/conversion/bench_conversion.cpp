// Wall time of the batch run against the same converters run directly, one after
// another, on the same files in the same process.
//
//   bench_conversion --stand-ins [files [rounds]]   converters that exit at once (the run's own overhead)
//   bench_conversion --real [files [rounds]]        the installed converters on small books of our own

#include "BatchConversion.h"
#include "ConverterLauncher.h"
#include "EpubFixture.h"
#include "FakeBusyPointer.h"
#include "FakeInputList.h"
#include "FakeOutputMode.h"
#include "FakeProgressBar.h"
#include "FileUtilities.h"
#include "PreinstalledRuntime.h"
#include "ScriptedPrompts.h"
#include "StandInConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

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

void clearOutputs(const Setup &setup)
{
    QDir out(setup.out);
    for (const QString &name : out.entryList(QDir::Files | QDir::Hidden))
        out.remove(name);
}

int countResults(const Setup &setup)
{
    return int(QDir(setup.out).entryList({QStringLiteral("*.djvu")}, QDir::Files).size());
}

bool runDirect(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1);
}

// The reference: each converter started and waited for, nothing else.
qint64 directRun(const Setup &setup)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &source : setup.sources) {
        const QString base = setup.out + QLatin1Char('/') + withoutExtension(fileNameOf(source));
        const QString pdf = base + QStringLiteral(".pdf");
        runDirect(firstConverter(setup), {source, pdf});
        runDirect(secondConverter(setup), {QStringLiteral("-o"), base + QStringLiteral(".djvu"), pdf});
        removeFile(pdf);
    }
    return timer.nsecsElapsed();
}

qint64 batchRun(const Setup &setup, QString *message)
{
    FakeInputList list(setup.sources);
    FakeOutputMode output;
    output.folder = setup.out;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    PreinstalledRuntime runtime(setup.runtimeFolder);
    BatchConversion run(list, output, bar, pointer, prompts, runtime, setup.programFolder,
                        QStringLiteral("Form1.PushButton2_Click"));
    QElapsedTimer timer;
    timer.start();
    run.start();
    const qint64 elapsed = timer.nsecsElapsed();
    *message = prompts.messages().join(QLatin1Char('|'));
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool real = args.contains(QStringLiteral("--real"));
    if (!real && !args.contains(QStringLiteral("--stand-ins"))) {
        std::fprintf(stderr, "usage: bench_conversion --stand-ins|--real [files [rounds]]\n");
        return 2;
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
    int converted = files;
    for (int round = 0; round < rounds; ++round) {
        qint64 directTime = 0;
        qint64 batchTime = 0;
        for (int side = 0; side < 2; ++side) {
            clearOutputs(setup);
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
    const double medianRatio = rounds % 2 ? pairRatios.at(rounds / 2)
                                          : (pairRatios.at(rounds / 2 - 1) + pairRatios.at(rounds / 2)) / 2.0;

    const double directSeconds = direct / 1e9 / rounds;
    const double batchSeconds = batch / 1e9 / rounds;
    const double overheadMs = (batchSeconds - directSeconds) * 1000.0 / files;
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
    return converted == files ? 0 : 1;
}

#include "conversion/ConverterProcess.h"
#include "support/LivingProcesses.h"
#include "support/TestTree.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// Converters run without a wait loop: lines as they come, the end as a signal,
// and a stop that reaches every process the converter started.
class TestConverterProcess : public QObject
{
    Q_OBJECT

    static QString script(TestTree &tree, const QString &name, const QByteArray &body)
    {
        const QString path = tree.writeFile(name, "#!/bin/sh\n" + body + "\n");
        // setPermissions replaces every permission bit, leaving owner read, write and execute
        // only; without ExeOwner the script could not be run.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Signal 0 sends nothing and only checks that the pid can be signalled; an exited but unreaped
    // process still answers.
    static bool processExists(qint64 pid) { return ::kill(pid_t(pid), 0) == 0; }

    // A stand-in converter that notes its process id in the file named by its first
    // argument, then runs for a minute unless something ends it.
    static QString longConverter(TestTree &tree, const QString &kind)
    {
        // The pid goes to a .tmp file and is then renamed, so a reader never sees a half-written
        // file; exec keeps the same pid for the sleep, so the noted pid is the process that keeps
        // running.
        if (kind == QLatin1String("shell"))
            return script(tree, QStringLiteral("c"), "echo $$ > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\nexec sleep 60");
        // The first converter's launcher as the runtime archive holds it, running a
        // stand-in of the toolkit's entry point.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // An empty path tells the caller to skip the test.
        if (python.isEmpty())
            return {};
        QByteArray launcher = TestTree::readFile(QStringLiteral(QUORVANE_LAUNCHER_TEMPLATE_PATH));
        launcher.replace("@NAME@", "ebook-convert").replace("@ENTRY@", "stand_in_converter");
        launcher.replace("@PYTHON@", QFile::encodeName(python));
        tree.writeFile(QStringLiteral("runtime/python/stand_in_converter.py"),
                       "import os, sys, time\n"
                       "def main():\n"
                       "    with open(sys.argv[1] + '.tmp', 'w') as f:\n"
                       "        f.write(str(os.getpid()))\n"
                       "    os.rename(sys.argv[1] + '.tmp', sys.argv[1])\n"
                       "    time.sleep(60)\n");
        const QString path = tree.writeFile(QStringLiteral("runtime/ebook-convert"), launcher);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    // Each row gives the script body, the lines expected in order, the exit code, and the last
    // stdout and stderr lines.
    void reportsLinesAndTheEnd_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastOutput");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("percent milestones") << QByteArray("echo '1% Converting'; echo '34% Running'; exit 0")
                                            << QStringList{"1% Converting", "34% Running"} << 0 << "34% Running" << "";
        // Carriage return also ends a line, so stderr gives two lines; lastOutputLine stays empty
        // because nothing is written to stdout.
        QTest::newRow("pages on stderr, CR line ends")
            << QByteArray("printf -- '- page #1 -> #1\\r- page #2 -> #2\\n' >&2; exit 3")
            << QStringList{"- page #1 -> #1", "- page #2 -> #2"} << 3 << "" << "- page #2 -> #2";
        // Output with no final newline is still reported once, when the process ends.
        QTest::newRow("unfinished last line") << QByteArray("printf 'no end'") << QStringList{"no end"} << 0 << "no end" << "";
    }
    void reportsLinesAndTheEnd()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, lines);
        QFETCH(int, exitCode);
        QFETCH(QString, lastOutput);
        QFETCH(QString, lastError);

        TestTree tree;
        ConverterProcess process;
        QStringList seen;
        connect(&process, &ConverterProcess::lineWritten, this, [&](const QString &line) { seen.append(line); });
        QSignalSpy finished(&process, &ConverterProcess::finished);
        process.start({script(tree, QStringLiteral("c"), body), {}, tree.root()});
        QVERIFY(finished.wait(10000));
        // The first emission's first argument, unpacked from QVariant; this needs ProcessOutcome
        // registered as a metatype.
        const auto outcome = finished.at(0).at(0).value<ProcessOutcome>();
        QCOMPARE(seen, lines);
        QVERIFY(outcome.started);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.lastOutputLine, lastOutput);
        QCOMPARE(outcome.lastErrorLine, lastError);
    }

    // The temporary files too (TMPDIR for the toolkit and pdf2djvu),
    // so that the run's folder takes along what a killed converter leaves.
    void argumentsArriveWholeInTheWorkingFolderThatHoldsTheirTemporaryFiles()
    {
        TestTree tree;
        // A folder name with a space checks that the path is passed as one piece.
        const QString folder = tree.makeFolder(QStringLiteral("work dir"));
        ConverterProcess process;
        QStringList seen;
        connect(&process, &ConverterProcess::lineWritten, this, [&](const QString &line) { seen.append(line); });
        QSignalSpy finished(&process, &ConverterProcess::finished);
        // The script prints its working folder, the three temp variables, and each argument in
        // brackets; a space, quotes and $ must reach it unsplit and unexpanded.
        process.start({script(tree, QStringLiteral("c"), "pwd; echo \"$TMPDIR $TMP $TEMP\"; for a in \"$@\"; do echo \"[$a]\"; done"),
                       {QStringLiteral("-o evil.epub"), QStringLiteral("a \"b\" $c")}, folder});
        QVERIFY(finished.wait(10000));
        // With folder F, the expected lines are "F", then "F F F", then the two bracketed
        // arguments.
        QCOMPARE(seen, (QStringList{folder, QStringList(3, folder).join(QLatin1Char(' ')),
                                    QStringLiteral("[-o evil.epub]"), QStringLiteral("[a \"b\" $c]")}));
    }

    void aMissingProgramIsReportedAsNotStarted()
    {
        ConverterProcess process;
        QSignalSpy finished(&process, &ConverterProcess::finished);
        process.start({QStringLiteral("/nonexistent/ebook-convert"), {}, QString()});
        // finished may already have been emitted inside start, so the count is checked before
        // waiting; a wait alone would then time out.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        const auto outcome = finished.at(0).at(0).value<ProcessOutcome>();
        QVERIFY(!outcome.started);
        QCOMPARE(outcome.startError, ENOENT);
    }

    void stopEndsTheWholeProcessGroup_data()
    {
        QTest::addColumn<QByteArray>("body");
        // $! is the pid of the background sleep, written to the file named by the first argument.
        QTest::newRow("ends on SIGTERM") << QByteArray("sleep 300 & echo $! > \"$1\"; wait");
        // This shell ignores SIGTERM and loops, so the row passes only if stop still ends the
        // group within the 300 ms allowed.
        QTest::newRow("ignores SIGTERM") << QByteArray("trap '' TERM; sleep 300 & echo $! > \"$1\"; while :; do sleep 0.1; done");
    }
    void stopEndsTheWholeProcessGroup()
    {
        QFETCH(QByteArray, body);
        TestTree tree;
        const QString pidFile = tree.path(QStringLiteral("helper.pid"));
        ConverterProcess process;
        QSignalSpy finished(&process, &ConverterProcess::finished);
        process.start({script(tree, QStringLiteral("c"), body), {pidFile}, tree.root()});
        // The file can exist but still be empty just after echo opens it, so the test waits for
        // content.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, 10000);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 helper = file.readAll().trimmed().toLongLong();
        // The helper must be alive first, or the later check that it is gone would prove nothing.
        QVERIFY(processExists(helper));

        process.stop(std::chrono::milliseconds(300));
        QVERIFY(finished.wait(10000));
        QVERIFY(process.stopRequested());
        // The helper is a grandchild, so it may outlive finished for a moment; hence the retry.
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(helper), 5000);
    }

    // A front end killed outright (OOM killer, crash, a scheduler's hard kill) can
    // stop nothing itself; its converter must not run on as an orphan.
    void converterDiesWithItsKilledFrontEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("converter itself") << QStringLiteral("shell");
        QTest::newRow("toolkit started by the first converter's launcher") << QStringLiteral("launcher");
    }
    void converterDiesWithItsKilledFrontEnd()
    {
        QFETCH(QString, kind);
        TestTree tree;
        const QString converter = longConverter(tree, kind);
        if (converter.isEmpty())
            QSKIP("no python3 to run the launcher with");
        const QString pidFile = tree.path(QStringLiteral("converter.pid"));
        QProcess frontEnd;
        // The front end's stderr goes to the test's stderr, so its messages show when a row fails.
        frontEnd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        frontEnd.start(QStringLiteral(QUORVANE_STAND_IN_FRONT_END_PATH), {converter, pidFile});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile), 10000);
        const pid_t pid = pid_t(TestTree::readFile(pidFile).trimmed().toInt());
        const pid_t group = LivingProcesses::groupOf(pid);
        QVERIFY(group > 0);
        // The converter must be in its own group; otherwise the cleanup below would signal the
        // test's own group.
        QVERIFY(group != ::getpgrp());
        // A failure leaves nothing running behind the test.
        const auto leftovers = qScopeGuard([&] {
            for (const pid_t member : LivingProcesses::inGroup(group))
                ::kill(member, SIGKILL);
            if (LivingProcesses::isAlive(pid))
                ::kill(pid, SIGKILL);
        });

        // On Unix this sends SIGKILL, so the front end gets no chance to stop its converter
        // itself.
        frontEnd.kill();
        QVERIFY(frontEnd.waitForFinished(5000));
        // Both the noted process and every member of its group must be gone.
        QTRY_VERIFY_WITH_TIMEOUT(!LivingProcesses::isAlive(pid) && LivingProcesses::inGroup(group).isEmpty(), 5000);
    }
};

// A QCoreApplication gives the event loop that QSignalSpy::wait and the QTRY macros spin.
QTEST_GUILESS_MAIN(TestConverterProcess)
#include "tst_converterprocess.moc"

#include "conversion/ConverterProcess.h"
#include "support/TestTree.h"

#include <QFile>
#include <QSignalSpy>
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
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static bool processExists(qint64 pid) { return ::kill(pid_t(pid), 0) == 0; }

private slots:
    void reportsLinesAndTheEnd_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastOutput");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("percent milestones") << QByteArray("echo '1% Converting'; echo '34% Running'; exit 0")
                                            << QStringList{"1% Converting", "34% Running"} << 0 << "34% Running" << "";
        QTest::newRow("pages on stderr, CR line ends")
            << QByteArray("printf -- '- page #1 -> #1\\r- page #2 -> #2\\n' >&2; exit 3")
            << QStringList{"- page #1 -> #1", "- page #2 -> #2"} << 3 << "" << "- page #2 -> #2";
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
        const auto outcome = finished.at(0).at(0).value<ProcessOutcome>();
        QCOMPARE(seen, lines);
        QVERIFY(outcome.started);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.lastOutputLine, lastOutput);
        QCOMPARE(outcome.lastErrorLine, lastError);
    }

    void argumentsArriveWholeInTheWorkingFolder()
    {
        TestTree tree;
        const QString folder = tree.makeFolder(QStringLiteral("work dir"));
        ConverterProcess process;
        QStringList seen;
        connect(&process, &ConverterProcess::lineWritten, this, [&](const QString &line) { seen.append(line); });
        QSignalSpy finished(&process, &ConverterProcess::finished);
        process.start({script(tree, QStringLiteral("c"), "pwd; for a in \"$@\"; do echo \"[$a]\"; done"),
                       {QStringLiteral("-o evil.epub"), QStringLiteral("a \"b\" $c")}, folder});
        QVERIFY(finished.wait(10000));
        QCOMPARE(seen, (QStringList{folder, QStringLiteral("[-o evil.epub]"), QStringLiteral("[a \"b\" $c]")}));
    }

    void aMissingProgramIsReportedAsNotStarted()
    {
        ConverterProcess process;
        QSignalSpy finished(&process, &ConverterProcess::finished);
        process.start({QStringLiteral("/nonexistent/ebook-convert"), {}, QString()});
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        const auto outcome = finished.at(0).at(0).value<ProcessOutcome>();
        QVERIFY(!outcome.started);
        QCOMPARE(outcome.startError, ENOENT);
    }

    void stopEndsTheWholeProcessGroup_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ends on SIGTERM") << QByteArray("sleep 300 & echo $! > \"$1\"; wait");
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
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, 10000);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 helper = file.readAll().trimmed().toLongLong();
        QVERIFY(processExists(helper));

        process.stop(std::chrono::milliseconds(300));
        QVERIFY(finished.wait(10000));
        QVERIFY(process.stopRequested());
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(helper), 5000);
    }
};

QTEST_GUILESS_MAIN(TestConverterProcess)
#include "tst_converterprocess.moc"

/*
 * Tests PollingProcessRunner by running small shell programs written into a fresh fixture tree and
 * checking the ProcessOutcome it returns: exit code, start error, crash flag, and the last line of
 * output and of errors. It also checks the texts and values the runner gives a FakeProgressBar
 * while it waits. standIn writes the program along with a log of each call, so tests can check how
 * often it ran and with which arguments. The executable also runs itself with --end-during-wait to
 * check that a program keeps running after the runner's process ends mid-wait.
 */
#include "FakeProgressBar.h"
#include "PollingProcessRunner.h"
#include "StandInConverter.h"
#include "TestTree.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// The number a caller of the described run-and-wait gets for a program that could
// not be started: this base plus the error number.
constexpr int StartFailureBase = -2147221504;

// Folds an outcome into one int: the exit code when the program started, otherwise
// StartFailureBase plus startError, so error number 2 gives StartFailureBase + 2.
int result(const ProcessOutcome &outcome)
{
    return outcome.started ? outcome.exitCode : StartFailureBase + outcome.startError;
}

// One run with the real runner, reduced to that one number of how it ended.
int runAndWait(const QString &program, const QStringList &arguments, ProgressDisplay *bar = nullptr,
               const QString &baseText = QString(), int startValue = 0, int batchSize = 1)
{
    // Uses the default poll interval; the request fields go in the order program, arguments, bar,
    // base text, start value, batch size.
    PollingProcessRunner runner;
    return result(runner.run({program, arguments, bar, baseText, startValue, batchSize}));
}

} // namespace

class TestPollingProcessRunner : public QObject
{
    Q_OBJECT

private slots:
    void exitCode_data();
    void exitCode();
    void startFailure_data();
    void startFailure();
    void argumentsArriveWhole_data();
    void argumentsArriveWhole();
    void runningTextWhileWaiting();
    void lastLinesOfOutput();
    void muchOutputDoesNotStall();
    void endBySignal();
    void windowEventsRunDuringTheWait();
    void converterOutlivesTheProgram();

private:
    QString standIn(const QString &body);

    // Recreated on each standIn call, so every run starts in an empty fixture and the earlier tree
    // is removed.
    std::unique_ptr<TestTree> m_tree;
    // Path of the log each run of the written program appends its call to; it is read back with
    // StandInConverter::calls.
    QString m_log;
};

// Makes a fresh tree, writes an executable at bin/converter with the given shell body, and returns
// the path to pass as the program.
QString TestPollingProcessRunner::standIn(const QString &body)
{
    m_tree = std::make_unique<TestTree>();
    m_log = m_tree->path(QStringLiteral("calls.log"));
    return StandInConverter::write(m_tree->path(QStringLiteral("bin/converter")), body, m_log);
}

void TestPollingProcessRunner::exitCode_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("expected");

    QTest::newRow("success") << QStringLiteral("exit 0") << 0;
    QTest::newRow("failure code") << QStringLiteral("exit 3") << 3;
    // Spans several polls, so the exit code is read after the waiting loop has gone round rather
    // than at its first check.
    QTest::newRow("ends after several polls") << QStringLiteral("sleep 0.35; exit 4") << 4;
    // cat reads standard input to its end, so this row only finishes with 7 if the program's input
    // ends instead of staying open.
    QTest::newRow("standard input ends at once") << QStringLiteral("cat >/dev/null; exit 7") << 7;
}

void TestPollingProcessRunner::exitCode()
{
    QFETCH(QString, body);
    QFETCH(int, expected);
    const QString program = standIn(body);
    FakeProgressBar bar;
    bar.setText(QStringLiteral("Processing: a.epub"));
    // Cleared after setText so only the runner's own calls on the bar are compared.
    bar.events.clear();

    QCOMPARE(runAndWait(program, {}, &bar, bar.text(), 25, 4), expected);
    // Short of five seconds the bar only gets its text back.
    QCOMPARE(bar.events, QStringList{QStringLiteral("text:Processing: a.epub")});
    // Exactly one call is logged: the program is started once and not retried.
    QCOMPARE(StandInConverter::calls(m_log).size(), 1);
}

void TestPollingProcessRunner::startFailure_data()
{
    QTest::addColumn<QString>("program"); // relative to the fixture root; "" for none
    QTest::addColumn<int>("errorNumber");

    QTest::newRow("missing program file") << QStringLiteral("bin/missing") << 2;
    QTest::newRow("missing folder") << QStringLiteral("nowhere/converter") << 2;
    // plain.txt holds a valid script line but is written without execute permission, so the start
    // fails on permissions and not on content.
    QTest::newRow("not executable") << QStringLiteral("plain.txt") << 13;
    QTest::newRow("a folder") << QStringLiteral("bin") << 13;
    // Marked executable for its owner, but its bytes are neither a script nor a loadable program.
    QTest::newRow("executable of no known format") << QStringLiteral("garbage") << 8;
    QTest::newRow("no program at all") << QString() << 2;
}

void TestPollingProcessRunner::startFailure()
{
    QFETCH(QString, program);
    QFETCH(int, errorNumber);
    standIn(QStringLiteral("exit 0"));
    m_tree->writeFile(QStringLiteral("plain.txt"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(m_tree->writeFile(QStringLiteral("garbage"), "\x01\x02 no program"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = program.isEmpty() ? QString() : m_tree->path(program);
    FakeProgressBar bar;

    // On a start failure the bar gets no text or value, and no call is logged because nothing ran.
    QCOMPARE(runAndWait(path, {QStringLiteral("a")}, &bar, QStringLiteral("Processing: a.epub"), 0, 1),
             StartFailureBase + errorNumber);
    QVERIFY(bar.events.isEmpty());
    QVERIFY(StandInConverter::calls(m_log).isEmpty());

    // The same failure read through the outcome fields directly, with no bar.
    PollingProcessRunner runner;
    const ProcessOutcome outcome = runner.run({path, {}, nullptr, QString(), 0, 1});
    QVERIFY(!outcome.started);
    QCOMPARE(outcome.startError, errorNumber);
    QCOMPARE(result(outcome), StartFailureBase + errorNumber);
}

void TestPollingProcessRunner::argumentsArriveWhole_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("spaces") << QStringList{QStringLiteral("/b/My Book.epub"), QStringLiteral("/o/My Book.pdf")};
    QTest::newRow("double quotes")
        << QStringList{QStringLiteral("/b/\"quoted\" name.epub"), QStringLiteral("/o/\"q\".pdf")};
    QTest::newRow("leading dash") << QStringList{QStringLiteral("-o"), QStringLiteral("--help.epub")};
    QTest::newRow("non-Latin letters") << QStringList{QStringLiteral("/b/Война и мир.epub"), QStringLiteral("/b/源氏物語.pdf")};
    QTest::newRow("shell characters")
        << QStringList{QStringLiteral("/b/a;rm -rf x$HOME`id`'s.epub"), QStringLiteral("/b/back\\slash*.pdf")};
    // An empty argument must still arrive as its own empty argument rather than vanish.
    QTest::newRow("empty argument") << QStringList{QString(), QStringLiteral("x")};
}

void TestPollingProcessRunner::argumentsArriveWhole()
{
    QFETCH(QStringList, arguments);
    const QString program = standIn(QStringLiteral("exit 0"));
    // Each string in the list must reach the program as exactly one argument, unchanged, whatever
    // spaces, quotes or shell characters it holds.
    QCOMPARE(runAndWait(program, arguments), 0);
    const QList<StandInConverter::Call> calls = StandInConverter::calls(m_log);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().program, program);
    QCOMPARE(calls.first().arguments, arguments);
}

void TestPollingProcessRunner::runningTextWhileWaiting()
{
    // A shorter poll interval keeps the test quick; every poll follows the same rules.
    PollingProcessRunner runner(5ms);
    const QString program = standIn(QStringLiteral("sleep 1"));
    FakeProgressBar bar;
    const QString base = QStringLiteral("Processing: a.epub");

    const ProcessOutcome outcome = runner.run({program, {}, &bar, base, 25, 4});
    QVERIFY(outcome.started);
    QCOMPARE(outcome.exitCode, 0);
    // At 5 ms a poll, a one-second program gives far more than 62 texts; the count is printed if
    // the check fails.
    QVERIFY2(bar.texts.size() > 62, qPrintable(QString::number(bar.texts.size())));
    // The number after the base text counts polls: the first text shows 0 and the eleventh shows
    // 10.
    QCOMPARE(bar.texts.at(0), base + QStringLiteral(", Please wait.. 0"));
    QCOMPARE(bar.texts.at(10), base + QStringLiteral(", Please wait.. 10"));
    // Once the program ends the bar gets the plain base text back, and its first value is the
    // start value 25.
    QCOMPARE(bar.texts.last(), base);
    QCOMPARE(bar.values.value(0), 25);
}

void TestPollingProcessRunner::lastLinesOfOutput()
{
    const QString program = standIn(QStringLiteral(
        "echo first; echo 'Cannot read from /x/a.epub'; echo noise >&2; echo 'Unable to load document' >&2; exit 1"));
    PollingProcessRunner runner;
    const ProcessOutcome outcome = runner.run({program, {}, nullptr, QString(), 0, 1});
    QCOMPARE(outcome.exitCode, 1);
    // Only the last line of each stream is kept; "first" and "noise" came earlier and are not
    // reported.
    QCOMPARE(outcome.lastOutputLine, QStringLiteral("Cannot read from /x/a.epub"));
    QCOMPARE(outcome.lastErrorLine, QStringLiteral("Unable to load document"));
}

void TestPollingProcessRunner::muchOutputDoesNotStall()
{
    // Writes far more than a pipe holds unread, so the run only ends if both streams are drained
    // while polling; the last lines show nothing was cut off.
    const QString program = standIn(QStringLiteral("seq 1 300000; seq 1 1000 >&2"));
    PollingProcessRunner runner;
    const ProcessOutcome outcome = runner.run({program, {}, nullptr, QString(), 0, 1});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.lastOutputLine, QStringLiteral("300000"));
    QCOMPARE(outcome.lastErrorLine, QStringLiteral("1000"));
}

void TestPollingProcessRunner::endBySignal()
{
    const QString program = standIn(QStringLiteral("kill -9 $$"));
    PollingProcessRunner runner;
    const ProcessOutcome outcome = runner.run({program, {}, nullptr, QString(), 0, 1});
    QVERIFY(outcome.started);
    QVERIFY(outcome.crashed);
    // Killed by signal 9, the outcome is marked crashed and its exit code is 128 plus the signal
    // number.
    QCOMPARE(outcome.exitCode, 128 + 9);
}

void TestPollingProcessRunner::windowEventsRunDuringTheWait()
{
    const QString program = standIn(QStringLiteral("sleep 0.5"));
    bool fired = false;
    // The timer fires during the half-second run only if events keep being handled while the
    // runner waits.
    QTimer::singleShot(50ms, this, [&fired] { fired = true; });
    QCOMPARE(runAndWait(program, {}), 0);
    QVERIFY(fired);
}

void TestPollingProcessRunner::converterOutlivesTheProgram()
{
    // Output written after the program has gone must not end the converter.
    const QString program = standIn(QStringLiteral("set -e; sleep 0.6; seq 1 20000; seq 1 20000 >&2; printf done > \"$1\""));
    const QString finished = m_tree->path(QStringLiteral("finished"));
    QProcess helper;
    // What an ended program leaves in its temporary folder stays in the fixture.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), m_tree->root());
    helper.setProcessEnvironment(environment);
    // Runs this test executable again in helper mode, which ends itself while the runner is still
    // waiting.
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--end-during-wait"), program, finished});
    QVERIFY(helper.waitForFinished(10000));
    // 0 comes from std::_Exit in the helper; 1 would mean runAndWait returned before the timer
    // fired.
    QCOMPARE(helper.exitCode(), 0);
    // The program is still running after the helper has exited, so the test waits up to ten
    // seconds for its file to appear.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(finished), 10000);
}

// With "--end-during-wait program argument" the test ends itself at once while it waits for
// the program, the way closing the window ends the program during a run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Helper mode: argv[2] is the program and argv[3] its one argument.
    if (argc == 4 && qstrcmp(argv[1], "--end-during-wait") == 0) {
        // std::_Exit ends the process without destructors or atexit handlers, so the runner gets
        // no chance to stop or wait for the program.
        QTimer::singleShot(200ms, [] { std::_Exit(0); });
        runAndWait(QString::fromLocal8Bit(argv[2]), {QString::fromLocal8Bit(argv[3])});
        return 1;
    }
    TestPollingProcessRunner test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pollingprocessrunner.moc"

/*
 * Checks WaitProgress, which turns a count of polls into progress bar text and values. valueAtStep
 * is tested alone for the value it gives at each step; the other tests poll against a
 * FakeProgressBar. That bar records every setValue in values, and the polls show the text changing
 * from the 50th poll and the value moving on that poll and every 150th after it. finish puts back
 * the base text, or the idle text when there was none, and leaves the value.
 */
#include "app/FakeProgressBar.h"
#include "app/WaitProgress.h"

#include <QtTest>

class TestWaitProgress : public QObject
{
    Q_OBJECT

private slots:
    void valueSteps_data();
    void valueSteps();
    void runningText_data();
    void runningText();
    void valueMovesEvery150PollsFromThe50th();
    void batchSizeZeroLeavesValueAlone();
    void withoutBarNothingIsCounted();
    void finishRestoresText_data();
    void finishRestoresText();
};

void TestWaitProgress::valueSteps_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("startValue");
    QTest::addColumn<QList<int>>("values"); // at value steps k = 0, 1, 2, ...

    // The expected lists follow step = 10/n and limit = 100/n + start − step, each rounded half to
    // even; the value at step k is start + k·step, capped at the limit. For 4 files from 25, the
    // step is 2.5 → 2 and the limit is 25 + 25 − 2 = 48, giving 25, 27, … 47, then 48.
    QTest::newRow("4 files from 25: step 2 (2.5 to even), limit 48")
        << 4 << 25 << QList<int>{25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 48, 48};
    QTest::newRow("1 file: step 10, limit 100 from 10") << 1 << 10 << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};
    // The limit is counted from the start, so a bar already at 100 climbs to 190.
    QTest::newRow("1 file from 100 climbs past 100") << 1 << 100 << QList<int>{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 190};
    QTest::newRow("2 files: step 5") << 2 << 0 << QList<int>{0, 5, 10};
    QTest::newRow("3 files: step 3, limit 30 (33.3+0-3)") << 3 << 0 << QList<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30};
    QTest::newRow("6 files: step 2 (1.67)") << 6 << 0 << QList<int>{0, 2, 4};
    QTest::newRow("7 files: step 1 (1.43)") << 7 << 0 << QList<int>{0, 1, 2};
    QTest::newRow("19 files from 100: limit 104") << 19 << 100 << QList<int>{100, 101, 102, 103, 104, 104};
    // A step of 0 (0.5 rounds to even) still gives a value: the start, at every step.
    QTest::newRow("20 files: step 0, stays at start") << 20 << 40 << QList<int>{40, 40, 40};
    QTest::newRow("8 files: step 1 (1.25), limit 12 (11.5 to even)") << 8 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12};
}

void TestWaitProgress::valueSteps()
{
    QFETCH(int, batchSize);
    QFETCH(int, startValue);
    QFETCH(QList<int>, values);
    // The last entry of each list repeats the one before, showing the value holds at the limit.
    for (int k = 0; k < values.size(); ++k)
        QCOMPARE(WaitProgress::valueAtStep(k, startValue, batchSize), std::optional<int>(values.at(k)));
}

void TestWaitProgress::runningText_data()
{
    QTest::addColumn<QString>("baseText");
    QTest::addColumn<int>("polls");
    QTest::addColumn<QString>("expected"); // the bar's text after that many polls

    const QString base = QStringLiteral("Processing: a.epub");
    // Before the 50th poll nothing is written, so the fake keeps its idle text.
    QTest::newRow("49th poll: unchanged") << base << 49 << QStringLiteral("Progress Bar");
    // The number shown is polls − 50: 50 polls show 0 and 60 show 10.
    QTest::newRow("50th poll: count 0") << base << 50 << QStringLiteral("Processing: a.epub, Please wait.. 0");
    QTest::newRow("60th poll: count 10") << base << 60 << QStringLiteral("Processing: a.epub, Please wait.. 10");
    // Without a base text the ", " is dropped as well.
    QTest::newRow("empty base: no comma") << QString() << 50 << QStringLiteral("Please wait.. 0");
    QTest::newRow("empty base, 51st poll") << QString() << 51 << QStringLiteral("Please wait.. 1");
}

void TestWaitProgress::runningText()
{
    QFETCH(QString, baseText);
    QFETCH(int, polls);
    QFETCH(QString, expected);
    FakeProgressBar bar;
    WaitProgress progress(&bar, baseText, 0, 1);
    for (int i = 0; i < polls; ++i)
        progress.poll();
    // With a bar, every poll is counted.
    QCOMPARE(progress.pollCount(), polls);
    QCOMPARE(bar.text(), expected);
}

void TestWaitProgress::valueMovesEvery150PollsFromThe50th()
{
    FakeProgressBar bar;
    // Four files from 25, matching the first valueSteps row: step 2.
    WaitProgress progress(&bar, QStringLiteral("x"), 25, 4);
    for (int i = 0; i < 49; ++i)
        progress.poll();
    // values lists every setValue the fake received, in order.
    QVERIFY(bar.values.isEmpty());
    progress.poll(); // 50
    QCOMPARE(bar.values, QList<int>{25});
    for (int i = 51; i < 200; ++i)
        progress.poll();
    QCOMPARE(bar.values, QList<int>{25});
    // Poll 200 = 50 + 150 is step 1: 25 + 2.
    progress.poll(); // 200
    QCOMPARE(bar.values, (QList<int>{25, 27}));
    // Poll 350 = 50 + 2·150 is step 2: 29.
    for (int i = 201; i <= 350; ++i)
        progress.poll();
    QCOMPARE(bar.values, (QList<int>{25, 27, 29}));
}

void TestWaitProgress::batchSizeZeroLeavesValueAlone()
{
    FakeProgressBar bar;
    // Batch size zero still counts in the text: 200 polls show 200 − 50 = 150.
    WaitProgress progress(&bar, QStringLiteral("x"), 30, 0);
    for (int i = 0; i < 200; ++i)
        progress.poll();
    QVERIFY(bar.values.isEmpty());
    QCOMPARE(bar.text(), QStringLiteral("x, Please wait.. 150"));
    // For a batch size of zero or less, valueAtStep gives no value at any step.
    QCOMPARE(WaitProgress::valueAtStep(0, 30, 0), std::nullopt);
    QCOMPARE(WaitProgress::valueAtStep(3, 30, -2), std::nullopt);
}

void TestWaitProgress::withoutBarNothingIsCounted()
{
    // Without a bar, neither poll nor finish counts anything, and finish does not fail.
    WaitProgress progress(nullptr, QStringLiteral("x"), 0, 1);
    for (int i = 0; i < 60; ++i)
        progress.poll();
    progress.finish();
    QCOMPARE(progress.pollCount(), 0);
}

void TestWaitProgress::finishRestoresText_data()
{
    QTest::addColumn<QString>("baseText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("base text back") << QStringLiteral("Processing: a.epub") << QStringLiteral("Processing: a.epub");
    QTest::newRow("empty base gives idle text") << QString() << QStringLiteral("Progress Bar");
}

void TestWaitProgress::finishRestoresText()
{
    QFETCH(QString, baseText);
    QFETCH(QString, expected);
    FakeProgressBar bar;
    // Bar and start both at 7, with 55 polls: past the text change but short of the first step at
    // poll 200, so the value must still be 7 after finish.
    bar.setValue(7);
    WaitProgress progress(&bar, baseText, 7, 1);
    for (int i = 0; i < 55; ++i)
        progress.poll();
    progress.finish();
    QCOMPARE(bar.text(), expected);
    QCOMPARE(bar.value(), 7);
}

QTEST_GUILESS_MAIN(TestWaitProgress)
#include "tst_waitprogress.moc"

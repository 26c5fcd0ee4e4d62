/*
 * Drives CoreScheduler with written samples of per-book core use, idle cores and runnable
 * processes, then checks the capacity it settles on. sampleFrom turns a short word list into a
 * Sample. capacityFollowsTheSamples feeds several samples in order to one scheduler, so each
 * expected capacity depends on what the earlier samples left. The other slots check the bounds
 * that forSetting derives from a user setting and core count. They also check how many jobs a
 * second stage may use, and how many renderers fit a given amount of memory.
 */
#include "conversion/CoreScheduler.h"

#include <QtTest>

namespace {

// One sample written as words: "p0.2" a book in its first stage that kept 0.2 of a
// core busy, "l1" one in a later stage at a whole core, "p?" a converter not
// measured yet; "idle=0.8" the machine's idle cores, "run=3" runnable processes.
CoreScheduler::Sample sampleFrom(const QString &text)
{
    CoreScheduler::Sample sample;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("idle="))) {
            sample.idleCores = word.mid(5).toDouble();
        } else if (word.startsWith(QLatin1String("run="))) {
            sample.runnable = word.mid(4).toInt();
        } else {
            CoreScheduler::Book book;
            // Only the first letter picks the stage: any word not starting with 'p' is a later
            // stage.
            book.stage = word.front() == QLatin1Char('p') ? CoreScheduler::Stage::Pdf : CoreScheduler::Stage::Later;
            // -1 marks a converter not measured yet; the rows below expect the scheduler to count
            // it as busy.
            book.cores = word.mid(1) == QLatin1String("?") ? -1.0 : word.mid(1).toDouble();
            sample.books.append(book);
        }
    }
    return sample;
}

} // namespace

class TestCoreScheduler : public QObject
{
    Q_OBJECT

private slots:
    void capacityFollowsTheSamples_data();
    void capacityFollowsTheSamples();
    void setting_data();
    void setting();
    void secondStageJobs_data();
    void secondStageJobs();
    void renderersFitTheMemory_data();
    void renderersFitTheMemory();
};

void TestCoreScheduler::capacityFollowsTheSamples_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<QList<int>>("capacities"); // after each sample

    // The constructor takes cores, fewest and most. Capacity starts at fewest (3 here), so
    // reaching 4 after one sample means one step up.
    QTest::newRow("books waiting on their renderer leave their cores to others")
        << 2 << 3 << 4 << QStringList{QStringLiteral("p0.1 p0.1 p0.9 idle=0.9")} << QList<int>{4};
    QTest::newRow("an idle core with every book at work still takes one more")
        << 2 << 3 << 4 << QStringList{QStringLiteral("p0.6 p0.6 l0.6 idle=0.6")} << QList<int>{4};
    // Five unmeasured books on four cores with three idle raise capacity from 5 to 6 only, not as
    // far as the idle cores would allow.
    QTest::newRow("converters not measured yet count as busy")
        << 4 << 5 << 8 << QStringList{QStringLiteral("p? p? p? p? p? idle=3")} << QList<int>{6};
    // From 5, this sample raises capacity to 7 in one take: three books at 0.9 count as busy, and
    // 1.1 cores are idle.
    QTest::newRow("a busy book in its first stage counts as busy")
        << 4 << 5 << 8 << QStringList{QStringLiteral("p0.9 p0.9 p0.9 p0.1 p0.1 idle=1.1")} << QList<int>{7};
    QTest::newRow("a later stage never counts as waiting, however slow")
        << 4 << 5 << 8 << QStringList{QStringLiteral("l0.2 l0.2 l0.2 p0.9 p0.9 idle=1.6")} << QList<int>{6};
    QTest::newRow("full cores keep the books that run")
        << 2 << 3 << 4
        << QStringList{QStringLiteral("p0.1 p0.1 p0.9 idle=0.9"), QStringLiteral("l1 l0.8 p0.1 p? idle=0.1 run=3")}
        << QList<int>{4, 4};
    // With 0 idle and 5 runnable on 2 cores, the second sample lowers capacity from 4 to 3. take
    // returns false because capacity did not grow.
    QTest::newRow("more runnable than the cores take: one fewer follows")
        << 2 << 3 << 4
        << QStringList{QStringLiteral("p0.1 p0.1 p0.9 idle=0.9"), QStringLiteral("l0.5 l0.5 p0.5 p0.5 idle=0 run=5")}
        << QList<int>{4, 3};
    // fewest is a floor: even an overloaded first sample leaves capacity at 3.
    QTest::newRow("never fewer than the run started with")
        << 2 << 3 << 4 << QStringList{QStringLiteral("l0.7 l0.7 l0.6 idle=0 run=6")} << QList<int>{3};
    QTest::newRow("never more than the ceiling")
        << 2 << 3 << 4 << QStringList{QStringLiteral("p0 p0 p0 p0 idle=2")} << QList<int>{4};
    // Only 0.2 cores are idle while the books use little. Other work holds the cores, so capacity
    // stays at 3.
    QTest::newRow("other people's work filling the cores adds no book")
        << 2 << 3 << 4 << QStringList{QStringLiteral("p0.1 p0.1 p0.1 idle=0.2")} << QList<int>{3};
    // These samples have no idle= word, so the books' own use must stand in. In the first sample,
    // 1.9 of 2 cores are used and capacity is 3. In the second, 1.1 are used and capacity rises to
    // 4.
    QTest::newRow("without the machine's figure, the books' own use tells the idle cores")
        << 2 << 3 << 4
        << QStringList{QStringLiteral("l1 l0.8 p0.1"), QStringLiteral("l0.9 p0.1 p0.1")} << QList<int>{3, 4};
    QTest::newRow("room comes back once the cores idle again")
        << 2 << 3 << 4
        << QStringList{QStringLiteral("p0.1 p0.1 p0.9 idle=0.9"), QStringLiteral("l0.5 l0.5 p0.5 p0.5 idle=0 run=5"),
                       QStringLiteral("l1 p0.2 p0.1 idle=0.7")}
        << QList<int>{4, 3, 4};
    // With 2 cores and a floor of 1, one busy first-stage book with 1.1 cores idle lifts capacity
    // from 1 to 3 in one sample.
    QTest::newRow("a memory-bound start of one book still grows")
        << 2 << 1 << 4 << QStringList{QStringLiteral("p0.9 idle=1.1")} << QList<int>{3};
}

void TestCoreScheduler::capacityFollowsTheSamples()
{
    QFETCH(int, cores);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(QStringList, samples);
    QFETCH(QList<int>, capacities);

    CoreScheduler scheduler(cores, fewest, most);
    // Before any sample, capacity equals the floor.
    QCOMPARE(scheduler.capacity(), fewest);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const int before = scheduler.capacity();
        const bool grew = scheduler.take(sampleFrom(samples.at(i)));
        QCOMPARE(scheduler.capacity(), capacities.at(i));
        // take's return value must tell exactly whether capacity rose, not merely whether it
        // changed.
        QCOMPARE(grew, capacities.at(i) > before);
    }
}

void TestCoreScheduler::setting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("automaticBooks");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");

    // A positive setting fixes both bounds to itself, whatever the core count.
    QTest::newRow("fixed number") << 3 << 2 << 3 << 3 << 3;
    QTest::newRow("one at a time") << 1 << 8 << 9 << 1 << 1;
    // Setting 0 is automatic: fewest comes from automaticBooks, and most is twice the cores plus
    // two. For example, 2 cores give 6, 4 give 10 and 1 gives 4.
    QTest::newRow("automatic, up to twice the cores and two") << 0 << 2 << 3 << 3 << 6;
    QTest::newRow("automatic, short of memory at the start") << 0 << 4 << 1 << 1 << 10;
    QTest::newRow("automatic on one core") << 0 << 1 << 2 << 2 << 4;
}

void TestCoreScheduler::setting()
{
    QFETCH(int, setting);
    QFETCH(int, cores);
    QFETCH(int, automaticBooks);
    QFETCH(int, fewest);
    QFETCH(int, most);

    CoreScheduler scheduler = CoreScheduler::forSetting(setting, cores, automaticBooks);
    QCOMPARE(scheduler.fewest(), fewest);
    QCOMPARE(scheduler.most(), most);
    // adapts is true only when the two bounds differ.
    QCOMPARE(scheduler.adapts(), most > fewest);
    // A fixed number means that many at once, whatever the cores do.
    QCOMPARE(scheduler.take(sampleFrom(QStringLiteral("p0 idle=%1").arg(cores))), most > fewest);
    if (most == fewest)
        QCOMPARE(scheduler.capacity(), fewest);
}

void TestCoreScheduler::secondStageJobs_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("running");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<int>("jobs");

    QTest::newRow("the last book takes every core") << 2 << 1 << false << 2;
    QTest::newRow("two last books on two cores: none spare") << 2 << 2 << false << 0;
    QTest::newRow("books waiting take the spare cores themselves") << 2 << 1 << true << 0;
    // The expected jobs in these rows are 2, 0, 0, 3 and 0 for the listed cores, running books and
    // waiting flag.
    QTest::newRow("the cores the others leave") << 4 << 2 << false << 3;
    QTest::newRow("one core") << 1 << 1 << false << 0;
}

void TestCoreScheduler::secondStageJobs()
{
    QFETCH(int, cores);
    QFETCH(int, running);
    QFETCH(bool, waiting);
    QFETCH(int, jobs);

    // Passing automaticBooks one above the cores gives an automatic scheduler for any core count.
    const CoreScheduler scheduler = CoreScheduler::forSetting(0, cores, cores + 1);
    QCOMPARE(scheduler.secondStageJobs(running, waiting), jobs);
}

void TestCoreScheduler::renderersFitTheMemory_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<qint64>("availableMiB"); // below 0: unknown
    QTest::addColumn<int>("renderers");
    QTest::addColumn<qint64>("extraMiB");

    // Two cores: up to six books, each with eight renderers, six more than the toolkit's own.
    QTest::newRow("plenty of memory") << 0 << qint64(20000) << 8 << qint64(6 * 128);
    // Six books, each needing 1024 MiB plus six extra renderers at 128 MiB, need 6 × 1792 = 10752
    // MiB. Exactly that is enough; one MiB less gives 0 renderers and 0 extra bytes.
    QTest::newRow("just enough for six books with them") << 0 << qint64(6 * (1024 + 6 * 128)) << 8 << qint64(6 * 128);
    QTest::newRow("short of it: the toolkit's own number") << 0 << qint64(6 * (1024 + 6 * 128) - 1) << 0 << qint64(0);
    QTest::newRow("memory unknown") << 0 << qint64(-1) << 0 << qint64(0);
    QTest::newRow("a fixed number of books keeps the toolkit's own") << 2 << qint64(20000) << 0 << qint64(0);
}

void TestCoreScheduler::renderersFitTheMemory()
{
    QFETCH(int, setting);
    QFETCH(qint64, availableMiB);
    QFETCH(int, renderers);
    QFETCH(qint64, extraMiB);

    // With setting 0 this is the automatic range of 3 to 6 books that the memory rows are computed
    // for.
    CoreScheduler scheduler = CoreScheduler::forSetting(setting, 2, 3);
    // MiB become bytes through a 20-bit shift, and a negative figure passes on as -1 for unknown.
    scheduler.fitRenderers(availableMiB < 0 ? -1 : availableMiB << 20);
    QCOMPARE(scheduler.renderers(), renderers);
    QCOMPARE(scheduler.extraRendererBytes(), extraMiB << 20);
}

QTEST_GUILESS_MAIN(TestCoreScheduler)
#include "tst_corescheduler.moc"

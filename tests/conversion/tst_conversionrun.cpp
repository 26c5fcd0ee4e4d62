#include "common/Failure.h"
#include "conversion/BookMemory.h"
#include "conversion/ConversionRun.h"
#include "conversion/CoreUsage.h"
#include "conversion/EpubFixture.h"
#include "conversion/MemoryKills.h"
#include "conversion/FakeRuntime.h"
#include "conversion/StandInConverter.h"
#include "support/TestTree.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

namespace {

// The engine alone, with shell stand-ins for both converters: no window, no settings.
struct Rig {
    Rig()
        : runtime(tree.path(QStringLiteral("runtime")))
        , run(runtime, tree.path(QStringLiteral("program")))
    {
        options.outputFolder = tree.makeFolder(QStringLiteral("out"));
        options.booksAtOnce = 1;
        tree.makeFolder(QStringLiteral("books"));
        setFirst(StandInConverter::writesPdf());
        StandInConverter::write(tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")),
                                QStringLiteral("[ \"$1\" = --help ] && exit 0\n") + StandInConverter::writesDjvu(), log());
        // Each bookEnded is stored in ended in the order it was emitted; endedKeys filters that
        // list.
        QObject::connect(&run, &ConversionRun::bookEnded, &run, [this](const BookReport &book) { ended.append(book); });
    }

    void setFirst(const QString &body)
    {
        StandInConverter::write(tree.path(QStringLiteral("runtime/ebook-convert")), body, log());
    }
    // A real (small) EPUB, queued under key.
    QString book(quint64 key, const QString &name)
    {
        const QString path = tree.path(QStringLiteral("books/") + name);
        // An existing file is not rewritten, and a failed write aborts the whole test through
        // qFatal.
        if (!QFile::exists(path) && !EpubFixture::write(path, QStringLiteral("T"), {QStringLiteral("text")}))
            qFatal("zip failed for a test book");
        run.appendBook(key, path);
        return path;
    }
    bool runToEnd(int timeoutMs = 60000)
    {
        QSignalSpy finished(&run, &ConversionRun::runFinished);
        // A refused start finishes nothing, so there is nothing to wait for.
        if (!run.start(options))
            return false;
        // runFinished may already have arrived inside start, in which case the wait is skipped;
        // otherwise it waits up to timeoutMs.
        return !finished.isEmpty() || finished.wait(timeoutMs);
    }
    // Returns the keys in the order their books ended, keeping only those in state.
    QList<quint64> endedKeys(BookState state) const
    {
        QList<quint64> keys;
        for (const BookReport &book : ended) {
            if (book.state == state)
                keys.append(book.key);
        }
        return keys;
    }
    QString log() const { return tree.path(QStringLiteral("calls.log")); }
    QString out(const QString &name) const { return tree.path(QStringLiteral("out/") + name); }

    // tree is declared before runtime and run because their initialisers call tree.path, and
    // members are built in declaration order.
    TestTree tree;
    FakeRuntime runtime;
    ConversionRun run;
    ConversionOptions options;
    QList<BookReport> ended;
};

} // namespace

class TestConversionRun : public QObject
{
    Q_OBJECT

private slots:
    void queueChangesDuringARun_data();
    void queueChangesDuringARun();
    void booksEndingAtOnceDoNotDeepenTheStack_data();
    void booksEndingAtOnceDoNotDeepenTheStack();
    void stopEndsWaitingBooksUnstarted();
    void previewPlansWithoutTouchingTheDisk();
    void optionsReachTheConverters();
    void secondStartDuringARunIsRefused();
    void biggestBooksStartFirstSideBySide_data();
    void biggestBooksStartFirstSideBySide();
    void outOfMemoryBesideOthersRunsAgainAlone_data();
    void outOfMemoryBesideOthersRunsAgainAlone();
    void memoryEstimateGrowsWithPagesAndPictures();
    void coreUsageSeesTheGroupsWork();
    void limitsStopAConverterLeftAlone_data();
    void limitsStopAConverterLeftAlone();
    void pagesAreUnknownWithoutAPdf_data();
    void pagesAreUnknownWithoutAPdf();
};

void TestConversionRun::queueChangesDuringARun_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<quint64>>("converted");

    // converted lists the Done keys in the order they ended, which with one book at a time is also
    // start order.
    QTest::newRow("nothing changes") << QString() << QList<quint64>{10, 20, 30, 40};
    QTest::newRow("a waiting book is removed") << QStringLiteral("remove 30") << QList<quint64>{10, 20, 40};
    QTest::newRow("waiting books are moved") << QStringLiteral("order 40 30") << QList<quint64>{10, 20, 40, 30};
    QTest::newRow("order drops what it does not name") << QStringLiteral("order 40") << QList<quint64>{10, 20, 40};
    QTest::newRow("a book is appended") << QStringLiteral("append 50") << QList<quint64>{10, 20, 30, 40, 50};
    // removeBook on the running key must return false and leave that book to finish.
    QTest::newRow("the running book cannot be removed") << QStringLiteral("remove 10") << QList<quint64>{10, 20, 30, 40};
}

void TestConversionRun::queueChangesDuringARun()
{
    QFETCH(QString, change);
    QFETCH(QList<quint64>, converted);
    Rig rig;
    // The 0.3 s sleep keeps book 10 converting while the change arrives and 20, 30 and 40 still
    // wait.
    rig.setFirst(QStringLiteral("sleep 0.3\n") + StandInConverter::writesPdf());
    rig.book(10, QStringLiteral("a.epub"));
    rig.book(20, QStringLiteral("b.epub"));
    rig.book(30, QStringLiteral("c.epub"));
    rig.book(40, QStringLiteral("d.epub"));
    // This starts true, so the remove 10 check passes only if removeBook really returned false.
    bool removedRunning = true;
    // The change comes while the first book converts.
    connect(&rig.run, &ConversionRun::bookStarted, &rig.run, [&](const BookReport &book) {
        if (book.key != 10)
            return;
        const QStringList words = change.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("remove")) {
            removedRunning = rig.run.removeBook(words.at(1).toULongLong());
        } else if (words.value(0) == QLatin1String("order")) {
            // The expected results show that 20 keeps its place ahead of the named keys and that
            // waiting keys left unnamed are dropped.
            QList<quint64> keys{10, 20}; // started or not waiting: passed over
            for (const QString &word : words.mid(1))
                keys.append(word.toULongLong());
            rig.run.keepWaitingInOrder(keys);
        } else if (words.value(0) == QLatin1String("append")) {
            // e.epub is written and queued under the new key from inside the slot, while the run
            // is going.
            rig.book(words.at(1).toULongLong(), QStringLiteral("e.epub"));
        }
    });

    QVERIFY(rig.runToEnd());

    QCOMPARE(rig.endedKeys(BookState::Done), converted);
    // The counts match, so a removed or dropped book emits no bookEnded at all.
    QCOMPARE(rig.ended.size(), converted.size());
    if (change == QLatin1String("remove 10"))
        QVERIFY(!removedRunning);
    // After runFinished nothing is left waiting and the run reports itself idle.
    QCOMPARE(rig.run.waitingCount(), 0);
    QVERIFY(!rig.run.isRunning());
}

void TestConversionRun::booksEndingAtOnceDoNotDeepenTheStack_data()
{
    QTest::addColumn<int>("books");
    QTest::addColumn<int>("booksAtOnce");
    QTest::addColumn<bool>("skipped");

    // Missing files fail without starting a converter, so each ending follows the last at once.
    // Any growth in depth per book would add up over twenty thousand.
    QTest::newRow("20,000 that are not books") << 20000 << 1 << false;
    QTest::newRow("20,000 that are not books, 3 at once") << 20000 << 3 << false;
    // With Skip and an existing DjVu, every book ends as Skipped.
    QTest::newRow("2,000 whose DjVu exists") << 2000 << 2 << true;
}

void TestConversionRun::booksEndingAtOnceDoNotDeepenTheStack()
{
    QFETCH(int, books);
    QFETCH(int, booksAtOnce);
    QFETCH(bool, skipped);
    Rig rig;
    rig.options.booksAtOnce = booksAtOnce;
    if (skipped) {
        rig.options.whenDjvuExists = ConversionOptions::WhenDjvuExists::Skip;
        const QString first = rig.book(1, QStringLiteral("1.epub"));
        rig.tree.writeFile(QStringLiteral("out/1.djvu"), "DJVU");
        for (int i = 2; i <= books; ++i) {
            const QString name = QString::number(i);
            // Copying one fixture keeps the setup of 2,000 books quick. The DjVu placeholders are
            // what make Skip apply.
            QFile::copy(first, rig.tree.path(QStringLiteral("books/") + name + QStringLiteral(".epub")));
            rig.tree.writeFile(QStringLiteral("out/") + name + QStringLiteral(".djvu"), "DJVU");
            rig.run.appendBook(quint64(i), rig.tree.path(QStringLiteral("books/") + name + QStringLiteral(".epub")));
        }
    } else {
        // Nothing there at all: each is refused as it is taken up, without a converter.
        for (int i = 1; i <= books; ++i)
            rig.run.appendBook(quint64(i), rig.tree.path(QStringLiteral("books/missing-%1.txt").arg(i)));
    }
    // Where each book's end is signalled on the stack: a run that started the next
    // book inside the end of the last would sink by a few frames per book.
    quintptr deepest = ~quintptr(0), shallowest = 0;
    connect(&rig.run, &ConversionRun::bookEnded, &rig.run, [&] {
        // The address of a local variable marks how deep the stack is at each ending. The spread
        // across all endings must stay under 64 KiB.
        const char marker = 0;
        const auto here = reinterpret_cast<quintptr>(&marker);
        // deepest starts at the largest value and shallowest at 0, so the first ending sets both.
        deepest = std::min(deepest, here);
        shallowest = std::max(shallowest, here);
    });
    QSignalSpy finished(&rig.run, &ConversionRun::runFinished);

    QVERIFY(rig.run.start(rig.options));
    QVERIFY(finished.wait(120000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(rig.ended.size()), books);
    QCOMPARE(int(rig.endedKeys(skipped ? BookState::Skipped : BookState::Failed).size()), books);
    QVERIFY2(shallowest - deepest < 64 * 1024, qPrintable(QString::number(shallowest - deepest)));
    // runFinished's first argument is the ConversionSummary, taken out of the spy's QVariant.
    const auto summary = finished.first().first().value<ConversionSummary>();
    QCOMPARE(summary.entryCount(), books);
    QCOMPARE(summary.failureCount(), skipped ? 0 : books);
    // Side by side, only the second converter's help is asked for once.
    const QList<StandInConverter::Call> calls = StandInConverter::calls(rig.log());
    // Every logged call must be a --help probe, meaning no book reached either converter; an empty
    // log also passes.
    QVERIFY(std::all_of(calls.begin(), calls.end(), [](const StandInConverter::Call &call) {
        return call.arguments == QStringList{QStringLiteral("--help")};
    }));
}

void TestConversionRun::stopEndsWaitingBooksUnstarted()
{
    Rig rig;
    // The shell waits on a backgrounded 30 s sleep, so the first converter never ends by itself.
    rig.setFirst(QStringLiteral("sleep 30 &\nwait"));
    rig.book(1, QStringLiteral("a.epub"));
    rig.book(2, QStringLiteral("b.epub"));
    rig.book(3, QStringLiteral("c.epub"));
    // stop is called from inside the run's own stageStarted signal, as soon as book 1's first
    // stage begins.
    connect(&rig.run, &ConversionRun::stageStarted, &rig.run, [&] { rig.run.stop(); });
    QSignalSpy finished(&rig.run, &ConversionRun::runFinished);

    QVERIFY(rig.run.start(rig.options));
    QVERIFY(finished.wait(30000));

    // Books 2 and 3 end Stopped before the running book 1. Their reports say they never started
    // yet still name their planned output.
    QCOMPARE(rig.endedKeys(BookState::Stopped), (QList<quint64>{2, 3, 1}));
    QCOMPARE(rig.ended.at(0).started, false);
    QCOMPARE(rig.ended.at(0).output, rig.out(QStringLiteral("b.djvu")));
    QCOMPARE(rig.ended.at(2).started, true);
    const auto summary = finished.first().first().value<ConversionSummary>();
    QVERIFY2(summary.message().startsWith(QStringLiteral("Stopped. 0 of 3")), qPrintable(summary.message()));
    // No partial or final file may survive in out.
    QCOMPARE(QDir(rig.tree.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestConversionRun::previewPlansWithoutTouchingTheDisk()
{
    Rig rig;
    // With Skip, the existing out/b.djvu makes b's preview Skipped.
    rig.options.whenDjvuExists = ConversionOptions::WhenDjvuExists::Skip;
    rig.book(1, QStringLiteral("a.epub"));
    rig.book(2, QStringLiteral("b.epub"));
    // A plain text file is expected to preview as Failed with a reason.
    rig.run.appendBook(3, rig.tree.writeFile(QStringLiteral("books/notes.txt"), "plain text"));
    rig.tree.writeFile(QStringLiteral("out/b.djvu"), "DJVU");

    // preview plans with the given options without starting. The queue keeps all three books, out
    // gains nothing, and the runtime logs no call.
    const QList<BookReport> preview = rig.run.preview(rig.options);

    QCOMPARE(preview.size(), 3);
    QCOMPARE(preview.at(0).state, BookState::Waiting);
    QCOMPARE(preview.at(0).output, rig.out(QStringLiteral("a.djvu")));
    QCOMPARE(preview.at(1).state, BookState::Skipped);
    QCOMPARE(preview.at(2).state, BookState::Failed);
    QVERIFY(!preview.at(2).reason.isEmpty());
    QCOMPARE(rig.run.waitingCount(), 3);
    QCOMPARE(QDir(rig.tree.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("b.djvu")});
    QVERIFY(rig.runtime.log.isEmpty());
}

void TestConversionRun::optionsReachTheConverters()
{
    Rig rig;
    rig.options.firstConverterOptions = {QStringLiteral("--base-font-size"), QStringLiteral("12")};
    rig.options.secondConverterOptions = {QStringLiteral("-d"), QStringLiteral("150")};
    const QString source = rig.book(1, QStringLiteral("a.epub"));

    QVERIFY(rig.runToEnd());

    const QList<StandInConverter::Call> calls = StandInConverter::calls(rig.log());
    QCOMPARE(calls.size(), 2);
    // The first converter receives the source, the output, then the options, so mid(2) is the
    // options. The second receives its options at positions 1 and 2.
    QCOMPARE(calls.at(0).arguments.mid(2), rig.options.firstConverterOptions);
    QCOMPARE(calls.at(0).arguments.first(), source);
    QCOMPARE(calls.at(1).arguments.mid(1, 2), rig.options.secondConverterOptions);
    QVERIFY(QFile::exists(rig.out(QStringLiteral("a.djvu"))));
}

void TestConversionRun::secondStartDuringARunIsRefused()
{
    Rig rig;
    rig.book(1, QStringLiteral("a.epub"));
    QSignalSpy started(&rig.run, &ConversionRun::runStarted);
    QSignalSpy finished(&rig.run, &ConversionRun::runFinished);

    QVERIFY(rig.run.start(rig.options));
    QVERIFY(!rig.run.start(rig.options));
    QVERIFY(finished.wait(30000));

    QCOMPARE(started.count(), 1);
    // The runtime is provisioned once for the one run and removed at its end; the refused start
    // adds nothing to the log.
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
}

void TestConversionRun::biggestBooksStartFirstSideBySide_data()
{
    QTest::addColumn<int>("booksAtOnce");
    QTest::addColumn<QList<quint64>>("startOrder");

    QTest::newRow("one at a time: list order") << 1 << QList<quint64>{1, 2, 3, 4};
    // With two at once, books start by estimated pages, 20, 5, 3 and 1, which gives keys 3, 2, 4
    // and 1.
    QTest::newRow("side by side: biggest first") << 2 << QList<quint64>{3, 2, 4, 1};
}

void TestConversionRun::biggestBooksStartFirstSideBySide()
{
    QFETCH(int, booksAtOnce);
    QFETCH(QList<quint64>, startOrder);
    Rig rig;
    rig.options.booksAtOnce = booksAtOnce;
    // Pages are estimated from the text: 1, 5, 20 and 3 pages' worth.
    const QList<int> pages{1, 5, 20, 3};
    for (int i = 0; i < pages.size(); ++i) {
        const QString path = rig.tree.path(QStringLiteral("books/%1.epub").arg(i + 1));
        // Each book has as many 3400-character chapters as its page count in pages.
        QVERIFY(EpubFixture::write(path, QStringLiteral("T"), QStringList(pages.at(i), QString(3400, QLatin1Char('x')))));
        rig.run.appendBook(quint64(i + 1), path);
    }
    QList<quint64> started;
    connect(&rig.run, &ConversionRun::bookStarted, &rig.run, [&](const BookReport &book) { started.append(book.key); });

    QVERIFY(rig.runToEnd());

    QCOMPARE(started, startOrder);
    QCOMPARE(rig.endedKeys(BookState::Done).size(), 4);
}

void TestConversionRun::outOfMemoryBesideOthersRunsAgainAlone_data()
{
    QTest::addColumn<int>("booksAtOnce");
    QTest::addColumn<bool>("converted");

    QTest::newRow("beside another: tried again alone") << 2 << true;
    QTest::newRow("alone already: fails, and says why") << 1 << false;
}

void TestConversionRun::outOfMemoryBesideOthersRunsAgainAlone()
{
    QFETCH(int, booksAtOnce);
    QFETCH(bool, converted);
    Rig rig;
    rig.options.booksAtOnce = booksAtOnce;
    // The system ends a.epub's converter the first time, as its out-of-memory killer
    // would: with SIGKILL, counting the kill.
    const QString vmstat = rig.tree.writeFile(QStringLiteral("vmstat"), "pgfault 1\noom_kill 4\n");
    // MemoryKills reads this file instead of /proc/vmstat until it is set back at the end of the
    // test.
    MemoryKills::setSourceFile(vmstat);
    const QString killed = rig.tree.path(QStringLiteral("killed-once"));
    rig.setFirst(QStringLiteral("case \"$1\" in *a.epub) [ -e %1 ] || { touch %1; echo 'oom_kill 5' > %2; kill -KILL $$; } ;; "
                                "*) sleep 1 ;; esac\n")
                     .arg(StandInConverter::quoted(killed), StandInConverter::quoted(vmstat))
                 + StandInConverter::writesPdf());
    rig.book(1, QStringLiteral("a.epub"));
    rig.book(2, QStringLiteral("b.epub"));
    QStringList statusesOfA;
    int startsBesideAnother = 0;
    // Counts books in flight, going up on bookStarted and down on bookEnded or on a return to
    // Waiting.
    int running = 0;
    connect(&rig.run, &ConversionRun::bookChanged, &rig.run, [&](const BookReport &book) {
        if (book.key != 1)
            return;
        statusesOfA.append(book.status);
        // Its first try ended without a bookEnded: it waits again.
        if (book.state == BookState::Waiting)
            --running;
    });
    connect(&rig.run, &ConversionRun::bookStarted, &rig.run, [&](const BookReport &book) {
        ++running;
        // A start of book 1 after its out-of-memory status, while another book is running, counts
        // as a start beside another; the test requires none.
        if (book.key == 1 && statusesOfA.contains(QStringLiteral("Waiting: ran out of memory, will run alone")) && running > 1)
            ++startsBesideAnother;
    });
    connect(&rig.run, &ConversionRun::bookEnded, &rig.run, [&] { --running; });

    QVERIFY(rig.runToEnd());

    QCOMPARE(rig.ended.size(), 2);
    // With two at once, the retry alone converts a. With one at a time, a was already alone, so it
    // fails with the memory reason.
    QCOMPARE(rig.endedKeys(BookState::Done).contains(1), converted);
    QCOMPARE(rig.endedKeys(BookState::Done).contains(2), true);
    QCOMPARE(startsBesideAnother, 0);
    if (!converted) {
        QCOMPARE(rig.endedKeys(BookState::Failed), QList<quint64>{1});
        QCOMPARE(rig.ended.first().reason, QStringLiteral("ran out of memory (the system ended ebook-convert)"));
    }
    // Points MemoryKills back at the system file for the tests that follow.
    MemoryKills::setSourceFile(QStringLiteral("/proc/vmstat"));
}

void TestConversionRun::memoryEstimateGrowsWithPagesAndPictures()
{
    TestTree tree;
    const QString plain = tree.path(QStringLiteral("plain.epub"));
    QVERIFY(EpubFixture::write(plain, QStringLiteral("T"), {QStringLiteral("text")}));
    const QString pictured = tree.path(QStringLiteral("pictured.epub"));
    QFile::copy(plain, pictured);
    // A megabyte of picture added to the same book.
    tree.writeFile(QStringLiteral("OEBPS/images/plate.png"), QByteArray(1 << 20, 'p'));
    QProcess zip;
    zip.setWorkingDirectory(tree.path(QString()));
    // zip -q0 stores the megabyte uncompressed and adds it to the copied archive.
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q0"), pictured, QStringLiteral("OEBPS/images/plate.png")});
    QVERIFY(zip.waitForFinished() && zip.exitCode() == 0);

    const qint64 small = BookMemory::estimate(plain, 1);
    // These checks give the estimate as BaseBytes plus pages × BytesPerPage plus image bytes ×
    // BytesPerImageByte. For example, 883 pages add 882 × BytesPerPage over 1 page.
    QCOMPARE(small, BookMemory::BaseBytes + BookMemory::BytesPerPage);
    QCOMPARE(BookMemory::estimate(plain, 883) - small, 882 * BookMemory::BytesPerPage);
    QCOMPARE(BookMemory::estimate(pictured, 1) - small, (1 << 20) * BookMemory::BytesPerImageByte);
    // The test expects a limit of -1 to accept the estimate, and a limit one byte under it to
    // reject it.
    QVERIFY(BookMemory::fits(small, -1));
    QVERIFY(!BookMemory::fits(small, small - 1));
}

void TestConversionRun::coreUsageSeesTheGroupsWork()
{
    // A busy shell in a group of its own, as a converter runs.
    QProcess busy;
    // setpgid(0, 0) in the child makes its pid its process group id, so processId also names the
    // group.
    busy.setChildProcessModifier([] { ::setpgid(0, 0); });
    busy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    QVERIFY(busy.waitForStarted());
    const qint64 group = busy.processId();
    CoreUsage usage;
    // The first sample's result is discarded; only the one taken 700 ms later is checked.
    usage.sample({group}, 1);
    QTest::qWait(700);
    const CoreUsage::Sample sample = usage.sample({group}, 1);
    const CoreUsage::Reading reading = CoreUsage::read({group});
    busy.kill();
    busy.waitForFinished();

    // The group's own share, for the scheduler, and the machine's idle cores of one core.
    // Some share, not a figure: on a machine busy with other work the loop gets
    // little of its core.
    QVERIFY2(sample.groupCores.value(group) > 0.0, qPrintable(QString::number(sample.groupCores.value(group))));
    QVERIFY(sample.idleCores >= 0.0 && sample.idleCores <= 1.0);
    QVERIFY(reading.residentBytes.value(group) > 0);
    // An empty group list reads no ticks.
    QCOMPARE(CoreUsage::read({}).ticks.size(), 0);
}

void TestConversionRun::limitsStopAConverterLeftAlone_data()
{
    QTest::addColumn<int>("stage");      // the converter that is left alone
    QTest::addColumn<QString>("body");   // what it does
    QTest::addColumn<int>("stallMs");    // 0: never
    QTest::addColumn<int>("bookMs");     // 0: no limit
    QTest::addColumn<QString>("reason"); // empty: it converts

    // The shell waits on a backgrounded sleep, so it is idle and silent for 30 s.
    const QString sleeps = QStringLiteral("sleep 30 &\nwait");
    // A new line every fifth of a second for two seconds, idle in between.
    const QString talks = QStringLiteral("i=0; while [ $i -lt 10 ]; do echo \"working on part $i\"; sleep 0.2; "
                                         "i=$((i+1)); done\n");
    // It prints a line every tenth of a second, but the same line each time; the rows expect this
    // to count as no progress.
    const QString repeats = QStringLiteral("while :; do echo 'Waiting for the renderer'; sleep 0.1; done");
    const QString burns = QStringLiteral("while :; do :; done");

    QTest::newRow("asleep in the first stage") << 1 << sleeps << 1000 << 0
                                               << "no progress for 1 s in ebook-convert; stopped";
    QTest::newRow("asleep in the second stage") << 2 << sleeps << 1000 << 0
                                                << "no progress for 1 s in pdf2djvu; stopped";
    QTest::newRow("asleep after a start, never again") << 1 << QStringLiteral("echo '70% Running PDF Output'\n") + sleeps
                                                       << 1000 << 0 << "no progress for 1 s in ebook-convert";
    QTest::newRow("saying the same line over and over") << 1 << repeats << 1000 << 0
                                                        << "no progress for 1 s in ebook-convert";
    QTest::newRow("slow but saying something new") << 1 << talks + StandInConverter::writesPdf() << 1000 << 0
                                                   << QString();
    // Counting for a few seconds without a word: longer than the stall limit.
    QTest::newRow("silent but busy is not stalled") << 1 << QStringLiteral("i=0; while [ $i -lt 1000000 ]; do "
                                                                          "i=$((i+1)); done\n")
            + StandInConverter::writesPdf() << 1000 << 0 << QString();
    // This keeps a core busy and prints nothing. With no stall limit set, only the 2 s book limit
    // ends it.
    QTest::newRow("busy for ever meets the book limit") << 1 << burns << 0 << 2000
                                                        << "over the 2 s limit for one book, in ebook-convert; stopped";
    // Stage 2 sleeps under a 1.5 s book limit. Time spent in stage 1 counts toward the limit, and
    // the reason names pdf2djvu.
    QTest::newRow("the book limit counts both stages") << 2 << sleeps << 0 << 1500
                                                       << "over the 1.5 s limit for one book, in pdf2djvu";
    QTest::newRow("no limits: a slow converter is left to finish")
        << 1 << QStringLiteral("sleep 1.5\n") + StandInConverter::writesPdf() << 0 << 0 << QString();
}

void TestConversionRun::limitsStopAConverterLeftAlone()
{
    QFETCH(int, stage);
    QFETCH(QString, body);
    QFETCH(int, stallMs);
    QFETCH(int, bookMs);
    QFETCH(QString, reason);
    Rig rig;
    rig.options.stallLimit = std::chrono::milliseconds(stallMs);
    rig.options.bookLimit = std::chrono::milliseconds(bookMs);
    // Each stage leaves a partial file before it hangs, which the stop must remove.
    if (stage == 1) {
        rig.setFirst(QStringLiteral("printf PART > \"$2\"\n") + body);
    } else {
        StandInConverter::write(rig.tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")),
                                StandInConverter::afterOutputOption() + QStringLiteral("printf PART > \"$out\"\n")
                                    + body,
                                rig.log());
    }
    rig.book(1, QStringLiteral("a.epub"));
    rig.book(2, QStringLiteral("b.epub"));
    QSignalSpy finished(&rig.run, &ConversionRun::runFinished);

    QVERIFY(rig.run.start(rig.options));
    QVERIFY(finished.wait(60000));

    QCOMPARE(rig.ended.size(), 2);
    const BookReport &first = rig.ended.first();
    if (reason.isEmpty()) {
        QVERIFY2(first.state == BookState::Done, qPrintable(first.reason));
        QCOMPARE(rig.endedKeys(BookState::Done).size(), 2);
        return;
    }
    QCOMPARE(first.state, BookState::Failed);
    QVERIFY2(first.reason.startsWith(reason), qPrintable(first.reason));
    // The status is "Failed: " followed by the reason up to its first semicolon, for example "no
    // progress for 1 s in ebook-convert".
    QVERIFY2(first.status.startsWith(QStringLiteral("Failed: ") + reason.section(QLatin1Char(';'), 0, 0)),
             qPrintable(first.status));
    // The run goes on with the next book, and the end message names the reason.
    QCOMPARE(rig.ended.at(1).state, BookState::Failed);
    const auto summary = finished.first().first().value<ConversionSummary>();
    QVERIFY2(summary.message().contains(reason), qPrintable(summary.message()));
    // Stopped like a Stop: nothing partial is left.
    QCOMPARE(QDir(rig.tree.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestConversionRun::pagesAreUnknownWithoutAPdf_data()
{
    QTest::addColumn<QString>("first");  // the first converter's body
    QTest::addColumn<QString>("second"); // the second's
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("pagesKnown");

    // The shell's printf turns %% into % and \n into a newline, giving a PDF header and a Pages
    // object with /Count 3.
    const QString pdfOfThreePages = QStringLiteral("printf '%%PDF-1.4\\n1 0 obj << /Type /Pages /Count 3 >> endobj\\n' "
                                                   "> \"$2\"");
    // Without a PDF, pages stay unknown. Once the PDF with /Count 3 exists, pages read 3 even if
    // pdf2djvu then fails.
    QTest::newRow("the first converter fails") << QStringLiteral("exit 1") << StandInConverter::writesDjvu()
                                               << int(BookState::Failed) << false;
    QTest::newRow("the first converter makes no PDF") << QStringLiteral("exit 0") << StandInConverter::writesDjvu()
                                                      << int(BookState::Failed) << false;
    QTest::newRow("the second converter fails") << pdfOfThreePages << QStringLiteral("exit 1")
                                                << int(BookState::Failed) << true;
    QTest::newRow("converted") << pdfOfThreePages << StandInConverter::writesDjvu() << int(BookState::Done) << true;
}

void TestConversionRun::pagesAreUnknownWithoutAPdf()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, state);
    QFETCH(bool, pagesKnown);
    Rig rig;
    rig.setFirst(first);
    StandInConverter::write(rig.tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")), second, rig.log());
    // A book long enough to be estimated at several pages.
    const QString path = rig.tree.path(QStringLiteral("books/long.epub"));
    QVERIFY(EpubFixture::write(path, QStringLiteral("Long"), QStringList(400, QStringLiteral("A line of the book's text."))));
    rig.run.appendBook(1, path);

    QVERIFY(rig.runToEnd());

    QCOMPARE(rig.ended.size(), 1);
    const BookReport &book = rig.ended.first();
    QCOMPARE(int(book.state), state);
    // A pages value of 0 is what the report uses when the count is unknown.
    QCOMPARE(book.pages, pagesKnown ? 3 : 0);
    // The estimate still weighs the book in the run's progress.
    QVERIFY(book.weight >= 1.0);
}

QTEST_GUILESS_MAIN(TestConversionRun)
#include "tst_conversionrun.moc"

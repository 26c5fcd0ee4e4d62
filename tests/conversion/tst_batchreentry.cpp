#include "BatchConversion.h"
#include "EpubFixture.h"
#include "FakeBusyPointer.h"
#include "FakeInputList.h"
#include "FakeOutputMode.h"
#include "FakeProgressBar.h"
#include "FakeRuntime.h"
#include "MemorySettingsStore.h"
#include "ScriptedPrompts.h"
#include "StandInConverter.h"
#include "TestTree.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A list whose one position fails to read when the run takes it up (its second
// read: the first is the run's page estimate at its start).
class ListFailingOnce : public FakeInputList
{
public:
    using FakeInputList::FakeInputList;
    // Counts reads of the failing position only. With failing at 2, the first read of index 2
    // passes, the second throws, and later reads pass again because reads is then past 2.
    QString itemText(int i) const override
    {
        if (i == failing && ++reads == 2)
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return FakeInputList::itemText(i);
    }
    int failing = 0;
    // This counter is mutable because itemText is const; reads of other positions never touch it.
    mutable int reads = 0;
};

} // namespace

// Error reports are modal boxes: while one is open the event loop runs on, books
// end and rows go. The run must come through that whole.
class TestBatchReentry : public QObject
{
    Q_OBJECT

private slots:
    // The test expects exactly two messages, the error report and then the closing summary, and
    // expects a.djvu and c.djvu to exist afterwards.
    void booksEndingUnderAnErrorReport()
    {
        TestTree tree;
        tree.makeFolder(QStringLiteral("books"));
        ListFailingOnce list;
        for (const char *name : {"a.epub", "b.epub", "c.epub"}) {
            const QString path = tree.path(QStringLiteral("books/") + QLatin1String(name));
            QVERIFY(EpubFixture::write(path, QStringLiteral("T"), {QStringLiteral("text")}));
            list.append(path);
        }
        // This is set before start, so the run's estimate read comes first and the read that
        // throws comes when the run takes the position up.
        list.failing = 2;
        const QString log = tree.path(QStringLiteral("calls.log"));
        StandInConverter::write(tree.path(QStringLiteral("runtime/ebook-convert")), StandInConverter::writesPdf(), log);
        StandInConverter::write(tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")), StandInConverter::writesDjvu(), log);

        FakeOutputMode output;
        output.folder = tree.makeFolder(QStringLiteral("out"));
        FakeProgressBar bar;
        FakeBusyPointer pointer;
        ScriptedPrompts prompts;
        // The first book ends while the report about the second is open.
        prompts.whileShowingMessage = [&prompts] {
            // A size of 1 picks out the first message, the error report, so the summary is not
            // delayed. qWait processes events for 1.5 s, which lets a converter finish and signal
            // while the modal report is still open.
            if (prompts.asked.size() == 1)
                QTest::qWait(1500);
        };
        FakeRuntime runtime(tree.path(QStringLiteral("runtime")));
        MemorySettingsStore settings;
        // With two books at once, a book can still be converting when the failing position is
        // reached.
        settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("2"));
        BatchConversion run(list, output, bar, pointer, prompts, runtime, settings, tree.path(QStringLiteral("program")),
                            QStringLiteral("Form1.PushButton2_Click"));
        // The spy is attached before start so that no runFinished can be missed.
        QSignalSpy finished(&run, &BatchConversion::runFinished);

        run.start();
        QVERIFY(finished.wait(30000));
        // There must be exactly one runFinished, even though books ended while the report was
        // open.
        QCOMPARE(finished.count(), 1);
        const QStringList messages = prompts.messages();
        QCOMPARE(messages.size(), 2);
        // The error report must carry the expected location text. The summary must come last and
        // begin with Done.
        QVERIFY2(messages.first().contains(QStringLiteral("at line 142")), qPrintable(messages.first()));
        QVERIFY2(messages.last().startsWith(QStringLiteral("Done.")), qPrintable(messages.last()));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("out/a.djvu"))));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("out/c.djvu"))));
    }

    // One book runs at a time and the first converter sleeps a second, so the last two rows are
    // still waiting when they are removed.
    void waitingRowsRemovedDuringARun()
    {
        TestTree tree;
        tree.makeFolder(QStringLiteral("books"));
        FakeInputList list;
        for (const char *name : {"a.epub", "b.epub", "c.epub"}) {
            const QString path = tree.path(QStringLiteral("books/") + QLatin1String(name));
            QVERIFY(EpubFixture::write(path, QStringLiteral("T"), {QStringLiteral("text")}));
            list.append(path);
        }
        const QString log = tree.path(QStringLiteral("calls.log"));
        StandInConverter::write(tree.path(QStringLiteral("runtime/ebook-convert")),
                                QStringLiteral("sleep 1; ") + StandInConverter::writesPdf(), log);
        StandInConverter::write(tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")), StandInConverter::writesDjvu(), log);
        FakeOutputMode output;
        output.folder = tree.makeFolder(QStringLiteral("out"));
        FakeProgressBar bar;
        FakeBusyPointer pointer;
        ScriptedPrompts prompts;
        FakeRuntime runtime(tree.path(QStringLiteral("runtime")));
        MemorySettingsStore settings;
        settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("1"));
        BatchConversion run(list, output, bar, pointer, prompts, runtime, settings, tree.path(QStringLiteral("program")),
                            QStringLiteral("Form1.PushButton2_Click"));
        QSignalSpy finished(&run, &BatchConversion::runFinished);

        run.start();
        // The user removes the last two rows while the first converts.
        list.items.removeLast();
        list.items.removeLast();
        QVERIFY(finished.wait(30000));
        // Only the summary may appear; the removed rows must not turn into error reports.
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Done.")});
        QVERIFY(QFile::exists(tree.path(QStringLiteral("out/a.djvu"))));
    }
};

QTEST_GUILESS_MAIN(TestBatchReentry)
#include "tst_batchreentry.moc"

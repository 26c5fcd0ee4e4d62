#include "app/FakeBusyPointer.h"
#include "app/FakeInputList.h"
#include "app/FakeOutputMode.h"
#include "app/FakeProgressBar.h"
#include "app/StartConvertingCommand.h"
#include "conversion/EpubFixture.h"
#include "conversion/FakeRuntime.h"
#include "conversion/StandInConverter.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Three real books and stand-in converters around one batch run.
template<typename List>
struct Rig {
    explicit Rig(const QString &booksAtOnce, const QString &firstConverterBefore = QString())
        : runtime(tree.path(QStringLiteral("runtime")))
        , run(list, output, bar, pointer, prompts, runtime, settings, tree.path(QStringLiteral("program")),
              QStringLiteral("Form1.PushButton2_Click"))
    {
        tree.makeFolder(QStringLiteral("books"));
        // A book that cannot be written is fatal, because every test counts on all three rows
        // being real books.
        for (const char *name : {"a.epub", "b.epub", "c.epub"}) {
            const QString path = tree.path(QStringLiteral("books/") + QLatin1String(name));
            if (!EpubFixture::write(path, QStringLiteral("T"), {QStringLiteral("text")}))
                qFatal("zip failed for a test book");
            list.append(path);
        }
        const QString log = tree.path(QStringLiteral("calls.log"));
        // The first stage goes in the runtime folder and pdf2djvu goes under program, matching the
        // paths given to runtime and run above; both append to calls.log.
        StandInConverter::write(tree.path(QStringLiteral("runtime/ebook-convert")),
                                firstConverterBefore + StandInConverter::writesPdf(), log);
        StandInConverter::write(tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")), StandInConverter::writesDjvu(), log);
        output.folder = tree.makeFolder(QStringLiteral("out"));
        settings.values.insert(QStringLiteral("BooksAtOnce"), booksAtOnce);
    }

    // True when a file of that name exists in out.
    bool converted(const QString &name) const { return QFile::exists(tree.path(QStringLiteral("out/") + name)); }

    TestTree tree;
    List list;
    FakeOutputMode output;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    FakeRuntime runtime;
    MemorySettingsStore settings;
    // Declared last, so every member passed to its constructor has already been constructed.
    StartConvertingCommand run;
};

} // namespace

// Error reports are modal boxes: while one is open the event loop runs on, books
// end and rows go. The run must come through that whole.
class TestBatchReentry : public QObject
{
    Q_OBJECT

private slots:
    void booksEndingUnderAnErrorReport()
    {
        // Two books at once, so a.epub and b.epub are taken up together.
        Rig<FakeInputList> rig(QStringLiteral("2"));
        // Taking up the second book fails unexpectedly.
        rig.runtime.failingTakeUp = 2;
        // The first book ends while the report about the second is open.
        rig.prompts.whileShowingMessage = [&rig] {
            // Only while the first box is shown does qWait run the event loop for 1.5 s, long
            // enough for a.epub to finish under the open report; later boxes return at once.
            if (rig.prompts.asked.size() == 1)
                QTest::qWait(1500);
        };
        QSignalSpy finished(&rig.run, &StartConvertingCommand::runFinished);

        rig.run.start();
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.count(), 1);
        const QStringList messages = rig.prompts.messages();
        // Exactly two boxes: the report for the failed book and the closing summary, with no
        // second report or duplicate Done.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages.first().contains(QStringLiteral("at line 150")), qPrintable(messages.first()));
        QVERIFY2(messages.last().startsWith(QStringLiteral("Done.")), qPrintable(messages.last()));
        // b.djvu is not checked, since its book failed; c.epub must still be taken up after the
        // failure.
        QVERIFY(rig.converted(QStringLiteral("a.djvu")));
        QVERIFY(rig.converted(QStringLiteral("c.djvu")));
    }

    void waitingRowsRemovedDuringARun()
    {
        // One book at a time, and each first stage sleeps a second, so a.epub is still converting
        // when the rows go.
        Rig<FakeInputList> rig(QStringLiteral("1"), QStringLiteral("sleep 1; "));
        QSignalSpy finished(&rig.run, &StartConvertingCommand::runFinished);

        rig.run.start();
        // The user removes the last two rows while the first converts.
        rig.list.items.removeLast();
        rig.list.items.removeLast();
        QVERIFY(finished.wait(30000));
        // Removed rows bring no error report, only the closing Done.
        QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
        QVERIFY(rig.converted(QStringLiteral("a.djvu")));
    }
};

QTEST_GUILESS_MAIN(TestBatchReentry)
#include "tst_startconvertingreentry.moc"

#include "ApplicationTitle.h"
#include "BatchConversion.h"
#include "FakeBusyPointer.h"
#include "FakeInputList.h"
#include "FakeOutputMode.h"
#include "FakeProgressBar.h"
#include "FakeRuntime.h"
#include "FileUtilities.h"
#include "RecordingRunner.h"
#include "ScriptedPrompts.h"
#include "StandInConverter.h"
#include "TestTree.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// A batch run over fixture folders, with shell stand-ins for both converters.
struct Rig {
    // Members are built in declaration order, so tree exists before runtime and run take paths
    // from it, and runner exists before run is given its address. The routine name given here
    // reappears in the error report checked by failedStepIsReportedAndRunGoesOn.
    Rig()
        : runtime(tree.path(QStringLiteral("runtime")))
        , run(list, output, bar, pointer, prompts, runtime, tree.path(QStringLiteral("program")),
              QStringLiteral("Form1.PushButton2_Click"), &runner)
    {
        output.folder = tree.makeFolder(QStringLiteral("out"));
        tree.makeFolder(QStringLiteral("books"));
        setFirst(StandInConverter::writesPdf());
        setSecond(StandInConverter::writesDjvu());
    }

    // These are the paths BatchConversion is expected to start: the first inside the runtime's
    // folder, the second inside the program folder given to run.
    QString firstConverter() const { return tree.path(QStringLiteral("runtime/ebook-convert")); }
    QString secondConverter() const { return tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")); }
    // An empty body means: no converter there at all.
    void setFirst(const QString &body) { place(firstConverter(), body); }
    void setSecond(const QString &body) { place(secondConverter(), body); }

    // Each call writes the file under books and adds its path to the list as one more entry.
    QString book(const QString &name, const QByteArray &content = "EPUB")
    {
        const QString path = tree.writeFile(QStringLiteral("books/") + name, content);
        list.append(path);
        return path;
    }
    QString out(const QString &name) const { return tree.path(QStringLiteral("out/") + name); }
    QList<StandInConverter::Call> calls() const { return StandInConverter::calls(log()); }
    QString log() const { return tree.path(QStringLiteral("calls.log")); }
    QStringList outFiles() const
    {
        // Hidden files are listed too, so a leftover intermediate or a result with a hidden name
        // would show; names are sorted.
        return QDir(tree.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TestTree tree;
    FakeInputList list;
    FakeOutputMode output;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    FakeRuntime runtime;
    RecordingRunner runner;
    BatchConversion run;

private:
    // Removing first means an empty body leaves no converter at all, which gives the
    // could-not-start cases.
    void place(const QString &path, const QString &body)
    {
        QFile::remove(path);
        if (!body.isEmpty())
            StandInConverter::write(path, body, log());
    }
};

StandInConverter::Call call(const QString &program, const QStringList &arguments)
{
    return {program, arguments};
}

} // namespace

namespace QTest {
// Lets a failing QCOMPARE print a call as program | argument | argument.
template <>
char *toString(const StandInConverter::Call &call)
{
    return QTest::toString(call.program + QStringLiteral(" | ") + call.arguments.join(QStringLiteral(" | ")));
}
} // namespace QTest

// Each slot with a _data partner runs once for every row added there.
class TestBatchConversion : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void fourEntries();
    void entriesAddedDuringTheRun();
    void failedEntriesAreNamed_data();
    void failedEntriesAreNamed();
    void onlyFailedEntriesAreListed();
    void longFailureListIsCut();
    void userFilesAreKept_data();
    void userFilesAreKept();
    void namesReachConvertersWhole_data();
    void namesReachConvertersWhole();
    void pressingDuringARunDoesNothing();
    void failedStepIsReportedAndRunGoesOn_data();
    void failedStepIsReportedAndRunGoesOn();
};

void TestBatchConversion::validation_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("toFolder");
    QTest::addColumn<bool>("besideBook");
    QTest::addColumn<QString>("folder"); // "out", "missing", "empty", "file"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("djvuFolder"); // where the result lands, for runs

    const QString noFiles = QStringLiteral("No files added.");
    const QString noFolder = QStringLiteral("Folder does not exist. Please select another folder.");
    const QString done = QStringLiteral("Done.");
    // With zero entries the folder is never looked at, so even a missing folder gives the no-files
    // message.
    QTest::newRow("empty list is reported before a missing folder")
        << 0 << true << false << QStringLiteral("missing") << noFiles << QString();
    QTest::newRow("empty list, valid folder") << 0 << true << false << QStringLiteral("out") << noFiles << QString();
    QTest::newRow("missing folder") << 1 << true << false << QStringLiteral("missing") << noFolder << QString();
    QTest::newRow("empty folder text") << 1 << true << false << QStringLiteral("empty") << noFolder << QString();
    QTest::newRow("folder text names a file") << 1 << true << false << QStringLiteral("file") << noFolder << QString();
    QTest::newRow("neither option, missing folder")
        << 1 << false << false << QStringLiteral("missing") << noFolder << QString();
    // With BesideBook chosen, the result goes next to books/b1.epub, so a missing folder text does
    // not stop the run.
    QTest::newRow("beside the source, folder text not looked at")
        << 1 << false << true << QStringLiteral("missing") << done << QStringLiteral("books");
    QTest::newRow("neither option, existing folder: results go there")
        << 1 << false << false << QStringLiteral("out") << done << QStringLiteral("out");
}

void TestBatchConversion::validation()
{
    QFETCH(int, entries);
    QFETCH(bool, toFolder);
    QFETCH(bool, besideBook);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QFETCH(QString, djvuFolder);

    Rig rig;
    for (int i = 1; i <= entries; ++i)
        rig.book(QStringLiteral("b%1.epub").arg(i));
    using Destination = OutputMode::Destination;
    // toFolder wins over besideBook, and both false picks Neither.
    rig.output.chosen = toFolder ? Destination::Folder : besideBook ? Destination::BesideBook : Destination::Neither;
    // The value out keeps the Rig's existing folder.
    if (folder == QLatin1String("missing"))
        rig.output.folder = rig.tree.path(QStringLiteral("missing"));
    else if (folder == QLatin1String("empty"))
        rig.output.folder.clear();
    else if (folder == QLatin1String("file"))
        rig.output.folder = rig.tree.writeFile(QStringLiteral("a-file"));

    rig.run.start();

    // Every row shows exactly one message with no icon, either a refusal or Done.
    QCOMPARE(rig.prompts.asked.size(), 1);
    const ScriptedPrompts::Asked shown = rig.prompts.asked.first();
    QCOMPARE(shown.kind, QStringLiteral("message"));
    QCOMPARE(shown.title, applicationTitle());
    QCOMPARE(shown.icon, Prompts::Icon::None);
    QCOMPARE(shown.text, message);
    QVERIFY(!rig.run.runInProgress());
    if (djvuFolder.isEmpty()) {
        // A refused run changes neither the pointer nor the bar, and starts nothing.
        QVERIFY(rig.bar.events.isEmpty());
        QVERIFY(rig.pointer.changes.isEmpty());
        QVERIFY(rig.runtime.log.isEmpty());
        QVERIFY(rig.calls().isEmpty());
    } else {
        QCOMPARE(TestTree::readFile(rig.tree.path(djvuFolder + QStringLiteral("/b1.djvu"))), QByteArray("DJVU"));
    }
}

void TestBatchConversion::fourEntries()
{
    Rig rig;
    const QStringList names{QStringLiteral("a.epub"), QStringLiteral("b.epub"), QStringLiteral("c.epub"),
                            QStringLiteral("d.epub")};
    QStringList sources;
    for (const QString &name : names)
        sources << rig.book(name);
    // A value of -1 means that hook never ran.
    int callsAtProvision = -1;
    int callsAtRemoval = -1;
    rig.runtime.onProvision = [&] { callsAtProvision = int(rig.calls().size()); };
    rig.runtime.onRemove = [&] { callsAtRemoval = int(rig.calls().size()); };

    rig.run.start();

    QStringList expectedBar{QStringLiteral("text:Processing.. please wait patiently..")};
    QList<StandInConverter::Call> expectedCalls;
    // Each share is the entry number over the current count as a percentage: 1 of 4 gives 25 and 4
    // of 4 gives 100.
    const QList<int> shares{25, 50, 75, 100};
    for (int i = 0; i < names.size(); ++i) {
        const QString processing = QStringLiteral("text:Processing: ") + names[i];
        // The share, the entry's text, and that text put back after each converter.
        expectedBar << QStringLiteral("value:") + QString::number(shares[i]) << processing << processing << processing;
        // chopped(5) drops .epub, so a.epub gives the base a for a.pdf and a.djvu in out.
        const QString base = names[i].chopped(5);
        // The first converter gets the source and then the PDF path; the second gets -o, the DjVu
        // path and then the PDF path.
        expectedCalls << call(rig.firstConverter(), {sources[i], rig.out(base + QStringLiteral(".pdf"))})
                      << call(rig.secondConverter(), {QStringLiteral("-o"), rig.out(base + QStringLiteral(".djvu")),
                                                      rig.out(base + QStringLiteral(".pdf"))});
    }
    // After the last entry, the bar goes back to 0 and its idle text.
    expectedBar << QStringLiteral("value:0") << QStringLiteral("text:Progress Bar");
    QCOMPARE(rig.bar.events, expectedBar);
    QCOMPARE(rig.calls(), expectedCalls);
    // There are five busy settings for four entries, then one return to normal at the end.
    QCOMPARE(rig.pointer.changes, (QList<bool>{true, true, true, true, true, false}));
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
    // Provisioning acts before any converter has run, and removal acts after all 8 (two per
    // entry), so the runtime spans every conversion.
    QCOMPARE(callsAtProvision, 0);
    QCOMPARE(callsAtRemoval, 8);
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("a.djvu"), QStringLiteral("b.djvu"), QStringLiteral("c.djvu"),
                                          QStringLiteral("d.djvu")}));
    QVERIFY(!rig.run.runInProgress());

    // Each converter waits on the bar's text and value of that moment.
    QCOMPARE(rig.runner.requests.size(), 8);
    // Index 3 is b.epub's second-converter request, so it carries b's text and b's share of 2/4 =
    // 50.
    const ProcessRequest &second = rig.runner.requests.at(3);
    QCOMPARE(second.bar, &rig.bar);
    QCOMPARE(second.baseText, QStringLiteral("Processing: b.epub"));
    QCOMPARE(second.startValue, 50);
    QCOMPARE(second.batchSize, 4);
}

void TestBatchConversion::entriesAddedDuringTheRun()
{
    Rig rig;
    rig.book(QStringLiteral("a.epub"));
    rig.book(QStringLiteral("b.epub"));
    const QString late = rig.tree.writeFile(QStringLiteral("books/late.epub"));
    // Request 1 is a.epub's first converter, so late.epub joins the list while a is converting.
    rig.runner.beforeRun = [&](int request) {
        if (request == 1)
            rig.list.append(late);
    };

    rig.run.start();

    // The loop bound was taken before the first entry; the share and the batch size
    // use the count of their moment.
    QCOMPARE(rig.runner.requests.size(), 4);
    // a gets 1/2 = 50 and b gets 2/3 = 66.7, shown rounded as 67, then the bar resets to 0;
    // late.epub is never converted because the bound stayed 2.
    QCOMPARE(rig.bar.values, (QList<int>{50, 67, 0}));
    // Request 1 was stored before beforeRun appended late.epub, so it still shows 2, while
    // b.epub's first request sees 3.
    QCOMPARE(rig.runner.requests.at(0).batchSize, 2);
    QCOMPARE(rig.runner.requests.at(2).batchSize, 3);
    QVERIFY(!QFile::exists(rig.out(QStringLiteral("late.djvu"))));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestBatchConversion::failedEntriesAreNamed_data()
{
    QTest::addColumn<QString>("first");  // converter bodies; empty: no converter at all
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expectedCalls");
    QTest::addColumn<QString>("reason"); // "%1" stands for the fixture root
    QTest::addColumn<QStringList>("outFiles");

    const QString pdf = StandInConverter::writesPdf();
    const QString djvu = StandInConverter::writesDjvu();
    QTest::newRow("first converter missing")
        << QString() << djvu << 0 << QStringLiteral("could not start %1/runtime/ebook-convert (No such file or directory)")
        << QStringList{};
    // Standard output comes first, then standard error, joined by " / " in the reason.
    QTest::newRow("first converter leaves no PDF")
        << QStringLiteral("echo 'Cannot read from the book'; echo traceback noise >&2; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): Cannot read from the book / traceback noise") << QStringList{};
    QTest::newRow("first converter speaks only on standard error")
        << QStringLiteral("echo 'ValueError: Not a ZIP file' >&2; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): ValueError: Not a ZIP file") << QStringList{};
    QTest::newRow("long last words are cut")
        << QStringLiteral("printf '%0300d\\n' 0; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): ") + QString(200, QLatin1Char('0'))
            + QStringLiteral("...")
        << QStringList{};
    // An empty PDF counts as no PDF even with exit code 0, so the second converter is never
    // called.
    QTest::newRow("first converter leaves an empty PDF")
        << QStringLiteral(": > \"$2\"") << djvu << 1 << QStringLiteral("ebook-convert made no PDF (exit code 0)")
        << QStringList{};
    QTest::newRow("second converter missing")
        << pdf << QString() << 1
        << QStringLiteral("could not start %1/program/pdf2djvu/pdf2djvu (No such file or directory)") << QStringList{};
    QTest::newRow("second converter leaves no DjVu")
        << pdf << QStringLiteral("echo 'Unable to load document' >&2; exit 1") << 2
        << QStringLiteral("pdf2djvu made no DjVu file (exit code 1): Unable to load document") << QStringList{};
    // $2 is the DjVu path after -o, so an empty a.djvu stays in out, yet it is reported as no
    // DjVu, with the signal given instead of an exit code.
    QTest::newRow("an empty DjVu file counts as none")
        << pdf << QStringLiteral(": > \"$2\"; kill -9 $$") << 2
        << QStringLiteral("pdf2djvu made no DjVu file (stopped by signal 9)") << QStringList{QStringLiteral("a.djvu")};
    // A written DjVu with a nonzero exit is still listed as a failure, and the file is kept.
    QTest::newRow("second converter reports a failure after writing")
        << pdf << QStringLiteral("printf DJVU > \"$2\"; echo 'page 3 failed' >&2; exit 2") << 2
        << QStringLiteral("pdf2djvu reported a failure (exit code 2): page 3 failed")
        << QStringList{QStringLiteral("a.djvu")};
}

void TestBatchConversion::failedEntriesAreNamed()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expectedCalls);
    QFETCH(QString, reason);
    QFETCH(QStringList, outFiles);

    Rig rig;
    rig.setFirst(first);
    rig.setSecond(second);
    rig.book(QStringLiteral("a.epub"));

    rig.run.start();

    // The entry is named by its file name; %1 is replaced with the tree root to give the absolute
    // converter path.
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.\n\n1 of 1 file could not be converted:\na.epub: ")
                                                 + QString(reason).replace(QStringLiteral("%1"), rig.tree.root())});
    QCOMPARE(rig.calls().size(), expectedCalls);
    // No intermediate PDF is ever left behind.
    QCOMPARE(rig.outFiles(), outFiles);
    QCOMPARE(rig.bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(rig.bar.value(), 0);
    QVERIFY(!rig.run.runInProgress());
}

void TestBatchConversion::onlyFailedEntriesAreListed()
{
    Rig rig;
    rig.setFirst(QStringLiteral("case \"$1\" in *bad.epub) echo \"Cannot read from $1\"; exit 1;; esac\n")
                 + StandInConverter::writesPdf());
    rig.book(QStringLiteral("a.epub"));
    const QString bad = rig.book(QStringLiteral("bad.epub"));
    rig.book(QStringLiteral("c.epub"));

    rig.run.start();

    // 1 of 3 counts the whole list, but only the failing entry is named.
    QCOMPARE(rig.prompts.messages(),
             QStringList{QStringLiteral("Done.\n\n1 of 3 files could not be converted:\n"
                                        "bad.epub: ebook-convert made no PDF (exit code 1): Cannot read from ")
                         + bad});
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("a.djvu"), QStringLiteral("c.djvu")}));
}

void TestBatchConversion::longFailureListIsCut()
{
    Rig rig;
    rig.setFirst(QStringLiteral("exit 1"));
    // Two-digit, zero-padded names make book01 to book23 sort the same as list order.
    for (int i = 1; i <= 23; ++i)
        rig.book(QStringLiteral("book%1.epub").arg(i, 2, 10, QLatin1Char('0')));

    rig.run.start();

    QCOMPARE(rig.prompts.messages().size(), 1);
    const QStringList lines = rig.prompts.messages().first().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Done."));
    // Index 1 is the empty line between Done. and the count.
    QCOMPARE(lines.at(2), QStringLiteral("23 of 23 files could not be converted:"));
    QCOMPARE(lines.at(3), QStringLiteral("book01.epub: ebook-convert made no PDF (exit code 1)"));
    // Only the first 20 failures are named, at indexes 3 to 22; the other 23 - 20 = 3 share one
    // closing line, for 24 lines in all.
    QCOMPARE(lines.at(22), QStringLiteral("book20.epub: ebook-convert made no PDF (exit code 1)"));
    QCOMPARE(lines.at(23), QStringLiteral("... and 3 more."));
    QCOMPARE(lines.size(), 24);
}

void TestBatchConversion::userFilesAreKept_data()
{
    QTest::addColumn<bool>("besideSource");
    QTest::addColumn<QString>("source");      // made in books/
    QTest::addColumn<QString>("existing");    // a user's file, relative to the fixture root
    QTest::addColumn<QString>("intermediate"); // the PDF path the first stage gets
    QTest::addColumn<QByteArray>("existingAfter");

    // A user's out/a.pdf makes the intermediate take the next free name, a (1).pdf, and the user's
    // file still reads mine.
    QTest::newRow("a PDF of the same name in the output folder")
        << false << QStringLiteral("a.epub") << QStringLiteral("out/a.pdf") << QStringLiteral("out/a (1).pdf")
        << QByteArray("mine");
    // Source b.pdf would be its own intermediate beside itself, so the intermediate becomes b
    // (1).pdf.
    QTest::newRow("a source that is itself the PDF path")
        << true << QStringLiteral("b.pdf") << QStringLiteral("books/b.pdf") << QStringLiteral("books/b (1).pdf")
        << QByteArray("mine");
    // A DjVu of the same name is not protected: the result overwrites it, and the intermediate
    // keeps the plain name.
    QTest::newRow("an existing DjVu result is replaced")
        << false << QStringLiteral("a.epub") << QStringLiteral("out/a.djvu") << QStringLiteral("out/a.pdf")
        << QByteArray("DJVU");
}

void TestBatchConversion::userFilesAreKept()
{
    QFETCH(bool, besideSource);
    QFETCH(QString, source);
    QFETCH(QString, existing);
    QFETCH(QString, intermediate);
    QFETCH(QByteArray, existingAfter);

    Rig rig;
    rig.output.chosen = besideSource ? OutputMode::Destination::BesideBook : OutputMode::Destination::Folder;
    const QString existingPath = rig.tree.writeFile(existing, "mine");
    // In the b.pdf row, existing already made the source, so it is not written again; the check
    // below then adds it to the list, since book() was skipped.
    const QString sourcePath = QFile::exists(rig.tree.path(QStringLiteral("books/") + source))
        ? rig.tree.path(QStringLiteral("books/") + source)
        : rig.book(source);
    if (!rig.list.contains(sourcePath))
        rig.list.append(sourcePath);

    rig.run.start();

    QCOMPARE(TestTree::readFile(existingPath), existingAfter);
    QVERIFY(!rig.calls().isEmpty());
    // The first stage's second argument shows which intermediate name was chosen.
    QCOMPARE(rig.calls().first().arguments, (QStringList{sourcePath, rig.tree.path(intermediate)}));
    // The intermediate is deleted once the second stage is done.
    QVERIFY(!QFile::exists(rig.tree.path(intermediate)));
    const QString folder = besideSource ? QStringLiteral("books/") : QStringLiteral("out/");
    QCOMPARE(TestTree::readFile(rig.tree.path(folder + withoutExtension(source) + QStringLiteral(".djvu"))), QByteArray("DJVU"));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestBatchConversion::namesReachConvertersWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");

    QTest::newRow("spaces") << QStringLiteral("My Book.epub") << QStringLiteral("My Book");
    QTest::newRow("double quotes") << QStringLiteral("\"Quoted\" Title.epub") << QStringLiteral("\"Quoted\" Title");
    QTest::newRow("leading dash") << QStringLiteral("-o.epub") << QStringLiteral("-o");
    QTest::newRow("non-Latin letters") << QStringLiteral("Война и мир.epub") << QStringLiteral("Война и мир");
    QTest::newRow("shell characters") << QStringLiteral("a;b $(id) `x` 'q'.epub") << QStringLiteral("a;b $(id) `x` 'q'");
    // A name that is only .epub counts as hidden with no extension, so the base keeps the whole
    // name and the results are .epub.pdf and .epub.djvu.
    QTest::newRow("hidden name: the dot leads") << QStringLiteral(".epub") << QStringLiteral(".epub");
}

void TestBatchConversion::namesReachConvertersWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    Rig rig;
    const QString source = rig.book(name);

    rig.run.start();

    const QString pdf = rig.out(base + QStringLiteral(".pdf"));
    const QString djvu = rig.out(base + QStringLiteral(".djvu"));
    // Each name reaches both converters as one argument, not split or expanded by the shell, even
    // when it starts with - or holds $( ).
    QCOMPARE(rig.calls(), (QList<StandInConverter::Call>{
                              call(rig.firstConverter(), {source, pdf}),
                              call(rig.secondConverter(), {QStringLiteral("-o"), djvu, pdf})}));
    QCOMPARE(rig.outFiles(), QStringList{fileNameOf(djvu)});
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestBatchConversion::pressingDuringARunDoesNothing()
{
    Rig rig;
    // The 0.4-second sleep keeps the first converter running when the 100 ms timer fires.
    rig.setFirst(QStringLiteral("sleep 0.4\n") + StandInConverter::writesPdf());
    rig.book(QStringLiteral("a.epub"));
    bool pressed = false;
    bool wasRunning = false;
    // The timer fires while the outer start() is still running; the nested start must record no
    // bar event and ask no prompt.
    QTimer::singleShot(100ms, [&] {
        wasRunning = rig.run.runInProgress();
        const QStringList barBefore = rig.bar.events;
        const qsizetype askedBefore = rig.prompts.asked.size();
        rig.run.start();
        pressed = barBefore == rig.bar.events && askedBefore == rig.prompts.asked.size();
    });

    rig.run.start();

    QVERIFY(wasRunning);
    QVERIFY(pressed);
    // Only two calls appear, because the nested press started nothing.
    QCOMPARE(rig.calls().size(), 2);
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
    QVERIFY(!rig.run.runInProgress());

    // Once the run is over, the command works again.
    rig.setFirst(StandInConverter::writesPdf());
    rig.run.start();
    QCOMPARE(rig.calls().size(), 4);
}

void TestBatchConversion::failedStepIsReportedAndRunGoesOn_data()
{
    QTest::addColumn<int>("failingStep");
    // These are the step numbers FakeRuntime passes to its trap: 116 and 120 fall within
    // provisioning's steps 114 to 132, and 180 is removal's.
    QTest::newRow("provisioning step") << 120;
    QTest::newRow("failed test goes into its branch") << 116;
    QTest::newRow("removal of the runtime") << 180;
}

void TestBatchConversion::failedStepIsReportedAndRunGoesOn()
{
    QFETCH(int, failingStep);
    Rig rig;
    // act throws PathNotFound at this step; the trap reports it and the run carries on.
    rig.runtime.failingStep = failingStep;
    rig.book(QStringLiteral("a.epub"));

    rig.run.start();

    // There are two prompts: the error report first, then Done.
    QCOMPARE(rig.prompts.asked.size(), 2);
    const ScriptedPrompts::Asked report = rig.prompts.asked.at(0);
    QCOMPARE(report.title, QStringLiteral("Application Error"));
    QCOMPARE(report.icon, Prompts::Icon::Warning);
    // The report starts with the error text, then the routine name given to run and the failing
    // step's number as the line.
    QVERIFY2(report.text.startsWith(QStringLiteral("Path not found\r\nin Quorvane2021/08/31.Form1.PushButton2_Click "
                                                   "at line ")
                                    + QString::number(failingStep) + QStringLiteral("\r\r")),
             qPrintable(report.text));
    QCOMPARE(rig.prompts.asked.at(1).text, QStringLiteral("Done."));
    // The book still converts even though a step failed.
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("a.djvu")});
    // Whichever step failed, the pointer ends back at normal.
    QCOMPARE(rig.pointer.changes.last(), false);
    QVERIFY(!rig.run.runInProgress());
}

QTEST_GUILESS_MAIN(TestBatchConversion)
#include "tst_batchconversion.moc"

/*
 * Runs StartConvertingCommand over a Rig of fakes: input list, output mode, progress bar, busy
 * pointer, scripted prompts, in-memory settings and runtime, with short shell scripts standing in
 * for the two converters and logging each call. runToEnd starts the command and spins the event
 * loop until runFinished. The tests then compare the bar's events, the logged converter calls, the
 * files left in the output folder, the row statuses and outcomes, and the end message. Run ids in
 * in-progress file names are replaced by RUN so expected arguments can be written out, and
 * stopping is checked through process groups read from /proc, so these tests need Linux.
 */
#include "app/FakeBusyPointer.h"
#include "app/FakeInputList.h"
#include "app/FakeOutputMode.h"
#include "app/FakeProgressBar.h"
#include "app/StartConvertingCommand.h"
#include "common/ApplicationTitle.h"
#include "common/FileUtilities.h"
#include "conversion/EpubFixture.h"
#include "conversion/FakeRuntime.h"
#include "conversion/StandInConverter.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>

using namespace std::chrono_literals;

namespace {

// One small EPUB made once; every test book is a copy of it.
QByteArray fixtureBook()
{
    // Made once per process: the temporary folder is gone when the lambda returns but the bytes
    // stay. If the fixture cannot be written, qFatal ends the whole test program, since no test
    // book could be made.
    static const QByteArray bytes = [] {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fixture.epub"));
        if (!EpubFixture::write(path, QStringLiteral("Fixture"), {QStringLiteral("A short chapter.")}))
            qFatal("zip failed for the fixture book");
        return TestTree::readFile(path);
    }();
    return bytes;
}

// A first converter that prints its progress like the real one, then writes a PDF
// whose page tree declares the given number of pages.
QString pdfWithPages(int pages, const QString &before = QString())
{
    // $2 is the PDF path the first converter receives second. %% is printf's escape for a literal
    // %, and %1 becomes the page count, so pdfWithPages(3) writes a page tree with /Count 3. The
    // three echo lines give the 10, 50 and 100 percent steps that statusTexts expects as PDF
    // statuses.
    return before + QStringLiteral("echo '10% Converting input to HTML...'\necho '50% Running transforms...'\n")
        + QStringLiteral("printf '%%PDF-1.4\\n1 0 obj << /Type /Pages /Count %1 /Kids [] >> endobj\\n' > \"$2\"\n").arg(pages)
        + QStringLiteral("echo '100% Done'");
}

// A second converter that reports each page like "pdf2djvu -v", then writes the DjVu.
QString djvuWithPages(int pages)
{
    // $out comes from the lines afterOutputOption puts first. For pages = 3 the loop prints "-
    // page #1 -> #1" up to "- page #3 -> #3", then writes the four bytes DJVU.
    return StandInConverter::afterOutputOption() + QStringLiteral("i=1; while [ $i -le %1 ]; do echo \"- page #$i -> #$i\"; ").arg(pages)
        + QStringLiteral("i=$((i+1)); done\nprintf DJVU > \"$out\"");
}

// Notes the stand-in's process id and process group, then waits with a child in
// that group, so a test can stop it and look for what is left.
QString waitsInItsGroup(const QString &pidFile, const QString &before = QString())
{
    // $$ is the shell's own process id, and the fifth field of its /proc stat line is its process
    // group. The background sleep is a child in the same group and wait keeps the shell alive;
    // lines are appended, so side by side each running converter adds its own line.
    return before + QStringLiteral("echo $$ $(cut -d' ' -f5 /proc/$$/stat) >> ") + StandInConverter::quoted(pidFile)
        + QStringLiteral("\nsleep 30 &\nwait");
}

// Processes of a group that are still alive (zombies and the dying do not count).
int livingInGroup(pid_t group)
{
    // Walks the entries of /proc, each numeric one a process. After the last ')' of the stat line
    // (the command name may itself hold spaces and brackets) come the state, the parent id and the
    // group, so "1234 (sh) S 1 1234 ..." gives the fields S, 1, 1234. Zombie (Z) and dead (X)
    // processes are not counted.
    int living = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        entry.toInt(&number);
        // Entries such as self are not processes.
        if (!number)
            continue;
        const QByteArray stat = TestTree::readFile(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        const qsizetype close = stat.lastIndexOf(')');
        // A stat that reads without ')' is skipped.
        if (close < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(0) != "X" && fields.at(2).toInt() == group)
            ++living;
    }
    return living;
}

// A batch run over fixture folders, with shell stand-ins for both converters.
struct Rig {
    // Members are built in declaration order, so the command, declared last, gets references to
    // fakes that already exist. Its last argument is the place name that the runtime's error
    // report shows.
    Rig()
        : runtime(tree.path(QStringLiteral("runtime")))
        , run(list, output, bar, pointer, prompts, runtime, settings, tree.path(QStringLiteral("program")),
              QStringLiteral("Form1.PushButton2_Click"))
    {
        // The classic one-after-another run unless a test asks for more.
        settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("1"));
        // Results go to out unless a test changes it, and the tests read them from there.
        output.folder = tree.makeFolder(QStringLiteral("out"));
        tree.makeFolder(QStringLiteral("books"));
        setFirst(StandInConverter::writesPdf());
        setSecond(StandInConverter::writesDjvu());
    }

    QString firstConverter() const { return tree.path(QStringLiteral("runtime/ebook-convert")); }
    QString secondConverter() const { return tree.path(QStringLiteral("program/pdf2djvu/pdf2djvu")); }
    // An empty body means: no converter there at all.
    void setFirst(const QString &body) { place(firstConverter(), body); }
    // Side by side, the run first asks the second converter for its help text.
    void setSecond(const QString &body)
    {
        // The --help line goes before the body only when there is a body, so an empty body still
        // leaves no converter.
        place(secondConverter(), body.isEmpty() ? body : QStringLiteral("[ \"$1\" = --help ] && exit 0\n") + body);
    }

    // A real (small) EPUB in books/, added to the list.
    QString book(const QString &name)
    {
        // Every book is a copy of the fixture; rows are keyed from 1 in the order they are
        // appended.
        const QString path = tree.writeFile(QStringLiteral("books/") + name, fixtureBook());
        list.append(path);
        return path;
    }
    // Starts the command and runs the event loop until the run is over.
    bool runToEnd(int timeoutMs = 30000)
    {
        QSignalSpy finished(&run, &StartConvertingCommand::runFinished);
        run.start();
        // The spy exists before start, so a run that ends inside start is seen too: a run refused
        // or already over returns true at once, otherwise this waits up to timeoutMs for
        // runFinished.
        return !run.runInProgress() || !finished.isEmpty() || finished.wait(timeoutMs);
    }
    QString out(const QString &name) const { return tree.path(QStringLiteral("out/") + name); }
    QString log() const { return tree.path(QStringLiteral("calls.log")); }
    // The converters' calls, each run's id in in-progress names replaced by "RUN".
    QList<StandInConverter::Call> calls() const
    {
        // Matches the in-progress marker with its id, so for example ".quorvane-partial-ab12"
        // becomes ".quorvane-partial-RUN".
        static const QRegularExpression runId(QStringLiteral("\\.quorvane-partial-[A-Za-z0-9]+"));
        QList<StandInConverter::Call> found = StandInConverter::calls(log());
        for (StandInConverter::Call &call : found) {
            for (QString &argument : call.arguments)
                argument.replace(runId, QStringLiteral(".quorvane-partial-RUN"));
        }
        return found;
    }
    QStringList outFiles() const
    {
        // Hidden and system entries are listed too, so leftover in-progress files or odd entries
        // would show; names come sorted.
        return QDir(tree.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    TestTree tree;
    FakeInputList list;
    FakeOutputMode output;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    MemorySettingsStore settings;
    FakeRuntime runtime;
    StartConvertingCommand run;

private:
    void place(const QString &path, const QString &body)
    {
        // Removed first, so an empty body leaves no converter and a new body replaces the old
        // script.
        QFile::remove(path);
        if (!body.isEmpty())
            StandInConverter::write(path, body, log());
    }
};

StandInConverter::Call call(const QString &program, const QStringList &arguments)
{
    return {program, arguments};
}

// Puts the marker before the last dot: "/t/out/a.pdf" becomes "/t/out/a.quorvane-partial-RUN.pdf",
// the form calls() gives after its replacement.
QString partial(const QString &finalPath)
{
    const qsizetype dot = finalPath.lastIndexOf(QLatin1Char('.'));
    return finalPath.left(dot) + QStringLiteral(".quorvane-partial-RUN") + finalPath.mid(dot);
}

// What the second stage of a book is called with in a one-at-a-time run.
QStringList secondArguments(const QString &djvu, const QString &pdf)
{
    // -v, -o and the in-progress DjVu name, then the in-progress PDF name.
    return {QStringLiteral("-v"), QStringLiteral("-o"), partial(djvu), partial(pdf)};
}

} // namespace

namespace QTest {
template <>
char *toString(const StandInConverter::Call &call)
{
    // Lets QCOMPARE print a mismatching Call as its program and arguments joined by " | ".
    return QTest::toString(call.program + QStringLiteral(" | ") + call.arguments.join(QStringLiteral(" | ")));
}
} // namespace QTest

class TestStartConverting : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void fourEntries();
    void longWaitCountsOnTheBar();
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

    void booksRunSideBySide();
    void stopLeavesNothingBehind_data();
    void stopLeavesNothingBehind();
    void existingDjvu_data();
    void existingDjvu();
    void failedSecondStageKeepsTheGoodDjvu();
    void progressIsWeightedByPages();
    void statusTexts_data();
    void statusTexts();
    void refusedEntriesStartNoConverter_data();
    void refusedEntriesStartNoConverter();
    void relativePathsResolveFromTheStartFolder();
    void thousandsOfNonBooksEndOnce();
    void rowsLearnHowTheirBookEnded();
    void endMessageOffersTheResultFolder_data();
    void endMessageOffersTheResultFolder();
    void stallLimitFromTheSettings_data();
    void stallLimitFromTheSettings();
};

void TestStartConverting::validation_data()
{
    // Each row sets the list size, the destination flags and what the folder text holds; the
    // message is either a refusal or Done., and djvuFolder names where b1.djvu must land when the
    // run goes ahead.
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("toFolder");
    QTest::addColumn<bool>("besideBook");
    QTest::addColumn<QString>("folder"); // "out", "missing", "empty", "file"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("djvuFolder"); // where the result lands, for runs

    const QString noFiles = QStringLiteral("No files added.");
    const QString noFolder = QStringLiteral("Folder does not exist. Please select another folder.");
    const QString done = QStringLiteral("Done.");
    QTest::newRow("empty list is reported before a missing folder")
        << 0 << true << false << QStringLiteral("missing") << noFiles << QString();
    QTest::newRow("empty list, valid folder") << 0 << true << false << QStringLiteral("out") << noFiles << QString();
    QTest::newRow("missing folder") << 1 << true << false << QStringLiteral("missing") << noFolder << QString();
    QTest::newRow("empty folder text") << 1 << true << false << QStringLiteral("empty") << noFolder << QString();
    QTest::newRow("folder text names a file") << 1 << true << false << QStringLiteral("file") << noFolder << QString();
    QTest::newRow("neither option, missing folder")
        << 1 << false << false << QStringLiteral("missing") << noFolder << QString();
    QTest::newRow("beside the source, folder text not looked at")
        << 1 << false << true << QStringLiteral("missing") << done << QStringLiteral("books");
    QTest::newRow("neither option, existing folder: results go there")
        << 1 << false << false << QStringLiteral("out") << done << QStringLiteral("out");
}

void TestStartConverting::validation()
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
    // Folder wins when both flags are set; with neither, the destination is Neither, which still
    // uses an existing folder.
    rig.output.chosen = toFolder ? Destination::Folder : besideBook ? Destination::BesideBook : Destination::Neither;
    if (folder == QLatin1String("missing"))
        rig.output.folder = rig.tree.path(QStringLiteral("missing"));
    else if (folder == QLatin1String("empty"))
        rig.output.folder.clear();
    else if (folder == QLatin1String("file"))
        rig.output.folder = rig.tree.writeFile(QStringLiteral("a-file"));
    QSignalSpy started(&rig.run, &StartConvertingCommand::runStarted);

    QVERIFY(rig.runToEnd());

    // Every row shows exactly one plain message, titled with the application title.
    QCOMPARE(rig.prompts.asked.size(), 1);
    const ScriptedPrompts::Asked shown = rig.prompts.asked.first();
    QCOMPARE(shown.kind, QStringLiteral("message"));
    QCOMPARE(shown.title, applicationTitle());
    QCOMPARE(shown.icon, Prompts::Icon::None);
    QCOMPARE(shown.text, message);
    QVERIFY(!rig.run.runInProgress());
    // An empty djvuFolder marks a refused run.
    if (djvuFolder.isEmpty()) {
        // A refused run changes neither the pointer nor the bar, and starts nothing.
        QVERIFY(rig.bar.events.isEmpty());
        QVERIFY(rig.pointer.changes.isEmpty());
        QVERIFY(rig.runtime.log.isEmpty());
        QVERIFY(rig.calls().isEmpty());
        QCOMPARE(started.size(), 0);
    } else {
        QCOMPARE(started.size(), 1);
        QCOMPARE(TestTree::readFile(rig.tree.path(djvuFolder + QStringLiteral("/b1.djvu"))), QByteArray("DJVU"));
    }
}

void TestStartConverting::fourEntries()
{
    Rig rig;
    const QStringList names{QStringLiteral("a.epub"), QStringLiteral("b.epub"), QStringLiteral("c.epub"),
                            QStringLiteral("d.epub")};
    QStringList sources;
    for (const QString &name : names)
        sources << rig.book(name);
    int callsAtProvision = -1;
    int callsAtRemoval = -1;
    // The hooks note how many converter calls had happened when the runtime was provisioned and
    // removed: 0 and 8 mean provisioning came before the first call and removal after the last of
    // the 4 × 2 calls.
    rig.runtime.onProvision = [&] { callsAtProvision = int(rig.calls().size()); };
    rig.runtime.onRemove = [&] { callsAtRemoval = int(rig.calls().size()); };

    QVERIFY(rig.runToEnd());

    // The waiting text comes first; each entry's share is 100 × (i + 1) / 4, giving 25, 50, 75,
    // 100; after the last entry the bar goes back to 0 and its idle text.
    QStringList expectedBar{QStringLiteral("text:Processing.. please wait patiently..")};
    QList<StandInConverter::Call> expectedCalls;
    const QList<int> shares{25, 50, 75, 100};
    for (int i = 0; i < names.size(); ++i) {
        const QString processing = QStringLiteral("text:Processing: ") + names[i];
        // The share, the entry's text, and that text put back after each converter.
        expectedBar << QStringLiteral("value:") + QString::number(shares[i]) << processing << processing << processing;
        // chopped(5) removes ".epub", so "a.epub" gives "a".
        const QString base = names[i].chopped(5);
        const QString pdf = rig.out(base + QStringLiteral(".pdf"));
        expectedCalls << call(rig.firstConverter(), {sources[i], partial(pdf)})
                      << call(rig.secondConverter(), secondArguments(rig.out(base + QStringLiteral(".djvu")), pdf));
    }
    expectedBar << QStringLiteral("value:0") << QStringLiteral("text:Progress Bar");
    QCOMPARE(rig.bar.events, expectedBar);
    QCOMPARE(rig.calls(), expectedCalls);
    // The pointer is set busy five times and released once at the end.
    QCOMPARE(rig.pointer.changes, (QList<bool>{true, true, true, true, true, false}));
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
    QCOMPARE(callsAtProvision, 0);
    QCOMPARE(callsAtRemoval, 8);
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("a.djvu"), QStringLiteral("b.djvu"), QStringLiteral("c.djvu"),
                                          QStringLiteral("d.djvu")}));
    QVERIFY(rig.list.beingConverted().isEmpty());
    QVERIFY(!rig.run.runInProgress());
}

void TestStartConverting::longWaitCountsOnTheBar()
{
    Rig rig;
    // Sleeping six seconds keeps the first converter running past the point where the waiting
    // count starts.
    rig.setFirst(QStringLiteral("sleep 6\n") + StandInConverter::writesPdf());
    rig.book(QStringLiteral("a.epub"));

    QVERIFY(rig.runToEnd());

    // From the fifth second on, the count follows the entry's text; once the
    // converter is done, the text is put back.
    const QString processing = QStringLiteral("Processing: a.epub");
    // The count starts at 0 right after the entry's plain text and goes on with 1.
    const qsizetype first = rig.bar.texts.indexOf(processing + QStringLiteral(", Please wait.. 0"));
    QVERIFY2(first > 0, qPrintable(rig.bar.texts.join(QLatin1Char('|'))));
    QCOMPARE(rig.bar.texts.at(first - 1), processing);
    QCOMPARE(rig.bar.texts.at(first + 1), processing + QStringLiteral(", Please wait.. 1"));
    // The last three texts: the entry's text put back after each of the two converters, then the
    // idle text.
    QCOMPARE(rig.bar.texts.mid(rig.bar.texts.size() - 3),
             (QStringList{processing, processing, QStringLiteral("Progress Bar")}));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestStartConverting::entriesAddedDuringTheRun()
{
    Rig rig;
    rig.book(QStringLiteral("a.epub"));
    rig.book(QStringLiteral("b.epub"));
    const QString late = rig.tree.writeFile(QStringLiteral("books/late.epub"), fixtureBook());
    // When row 1 first reports a PDF status, one more book is appended; the contains check keeps
    // it from being added twice.
    rig.list.onStatus = [&](const FakeInputList::StatusChange &change) {
        if (change.key == 1 && change.status.startsWith(QLatin1String("PDF")) && !rig.list.contains(late))
            rig.list.append(late);
    };

    QVERIFY(rig.runToEnd());

    // The loop bound was taken before the first entry; the share uses the count of its moment.
    QCOMPARE(rig.calls().size(), 4);
    // 50 is 1 of 2 entries; the second entry's share is taken with 3 entries listed, and 2 of 3
    // rounds to 67; 0 ends the run.
    QCOMPARE(rig.bar.values, (QList<int>{50, 67, 0}));
    QVERIFY(!QFile::exists(rig.out(QStringLiteral("late.djvu"))));
    // The late row never gets a status.
    QVERIFY(rig.list.statusesOf(3).isEmpty());
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestStartConverting::failedEntriesAreNamed_data()
{
    QTest::addColumn<QString>("first"); // converter bodies; empty: no converter at all
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expectedCalls");
    QTest::addColumn<QString>("reason"); // "%1" stands for the fixture root

    const QString pdf = StandInConverter::writesPdf();
    const QString djvu = StandInConverter::writesDjvu();
    const QString out = StandInConverter::afterOutputOption();
    // expectedCalls counts logged calls; a missing converter logs nothing, so a missing first
    // converter gives 0 and a missing second one 1.
    QTest::newRow("first converter missing")
        << QString() << djvu << 0 << QStringLiteral("could not start %1/runtime/ebook-convert (No such file or directory)");
    // The reason joins standard output and standard error with " / ".
    QTest::newRow("first converter leaves no PDF")
        << QStringLiteral("echo 'Cannot read from the book'; echo traceback noise >&2; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): Cannot read from the book / traceback noise");
    QTest::newRow("first converter speaks only on standard error")
        << QStringLiteral("echo 'ValueError: Not a ZIP file' >&2; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): ValueError: Not a ZIP file");
    // 300 zeros are printed; the reason keeps 200 of them and adds "...".
    QTest::newRow("long last words are cut")
        << QStringLiteral("printf '%0300d\\n' 0; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert made no PDF (exit code 1): ") + QString(200, QLatin1Char('0'))
            + QStringLiteral("...");
    // A partly written PDF gives a reason of its own, without the converter's output.
    QTest::newRow("first converter fails after writing part of its PDF")
        << QStringLiteral("printf PART > \"$2\"; exit 1") << djvu << 1
        << QStringLiteral("ebook-convert failed, its PDF is incomplete (exit code 1)");
    QTest::newRow("first converter leaves an empty PDF")
        << QStringLiteral(": > \"$2\"") << djvu << 1 << QStringLiteral("ebook-convert made no PDF (exit code 0)");
    QTest::newRow("second converter missing")
        << pdf << QString() << 1
        << QStringLiteral("could not start %1/program/pdf2djvu/pdf2djvu (No such file or directory)");
    QTest::newRow("second converter leaves no DjVu")
        << pdf << QStringLiteral("echo 'Unable to load document' >&2; exit 1") << 2
        << QStringLiteral("pdf2djvu made no DjVu file (exit code 1): Unable to load document");
    // ": >" truncates $out to nothing and the shell then kills itself, so the reason names signal
    // 9 instead of an exit code.
    QTest::newRow("an empty DjVu file counts as none")
        << pdf << out + QStringLiteral(": > \"$out\"; kill -9 $$") << 2
        << QStringLiteral("pdf2djvu made no DjVu file (stopped by signal 9)");
    // The result is renamed into place only after a clean end.
    QTest::newRow("second converter reports a failure after writing")
        << pdf << out + QStringLiteral("printf DJVU > \"$out\"; echo 'page 3 failed' >&2; exit 2") << 2
        << QStringLiteral("pdf2djvu reported a failure (exit code 2): page 3 failed");
}

void TestStartConverting::failedEntriesAreNamed()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expectedCalls);
    QFETCH(QString, reason);

    Rig rig;
    rig.setFirst(first);
    rig.setSecond(second);
    rig.book(QStringLiteral("a.epub"));

    QVERIFY(rig.runToEnd());

    // One failed book out of one: "1 of 1 file" in the singular, then the book's name and the
    // reason, with %1 replaced by the tree root.
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.\n\n1 of 1 file could not be converted:\na.epub: ")
                                                 + QString(reason).replace(QStringLiteral("%1"), rig.tree.root())});
    QCOMPARE(rig.calls().size(), expectedCalls);
    // Neither the intermediate PDF nor an unfinished DjVu is ever left behind.
    QCOMPARE(rig.outFiles(), QStringList());
    // The bar is back to its idle text and zero.
    QCOMPARE(rig.bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(rig.bar.value(), 0);
    QVERIFY(!rig.run.runInProgress());
}

void TestStartConverting::onlyFailedEntriesAreListed()
{
    Rig rig;
    // Only a name ending in bad.epub fails, with a message holding its own path; the others fall
    // through to writing a PDF.
    rig.setFirst(QStringLiteral("case \"$1\" in *bad.epub) echo \"Cannot read from $1\"; exit 1;; esac\n")
                 + StandInConverter::writesPdf());
    rig.book(QStringLiteral("a.epub"));
    const QString bad = rig.book(QStringLiteral("bad.epub"));
    rig.book(QStringLiteral("c.epub"));

    QVERIFY(rig.runToEnd());

    // With three books the plural "files" is used, and only the failed one is named.
    QCOMPARE(rig.prompts.messages(),
             QStringList{QStringLiteral("Done.\n\n1 of 3 files could not be converted:\n"
                                        "bad.epub: ebook-convert made no PDF (exit code 1): Cannot read from ")
                         + bad});
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("a.djvu"), QStringLiteral("c.djvu")}));
}

void TestStartConverting::longFailureListIsCut()
{
    Rig rig;
    rig.setFirst(QStringLiteral("exit 1"));
    // Names are zero-padded to two digits, book01 to book23.
    for (int i = 1; i <= 23; ++i)
        rig.book(QStringLiteral("book%1.epub").arg(i, 2, 10, QLatin1Char('0')));

    QVERIFY(rig.runToEnd());

    QCOMPARE(rig.prompts.messages().size(), 1);
    // Message lines: 0 is Done., 1 is empty, 2 the count, 3 to 22 the first 20 failures, and 23
    // the rest, 23 − 20 = 3 more, 24 lines in all.
    const QStringList lines = rig.prompts.messages().first().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Done."));
    QCOMPARE(lines.at(2), QStringLiteral("23 of 23 files could not be converted:"));
    // A failure with no output gives the reason without a colon part.
    QCOMPARE(lines.at(3), QStringLiteral("book01.epub: ebook-convert made no PDF (exit code 1)"));
    QCOMPARE(lines.at(22), QStringLiteral("book20.epub: ebook-convert made no PDF (exit code 1)"));
    QCOMPARE(lines.at(23), QStringLiteral("... and 3 more."));
    QCOMPARE(lines.size(), 24);
}

void TestStartConverting::userFilesAreKept_data()
{
    QTest::addColumn<bool>("besideSource");
    QTest::addColumn<QString>("source");       // made in books/
    QTest::addColumn<QString>("existing");     // a user's file, relative to the fixture root
    QTest::addColumn<QString>("intermediate"); // the PDF path the first stage gets
    QTest::addColumn<bool>("replaced");        // the user's file is the result, replaced

    QTest::newRow("a PDF of the same name in the output folder is never touched")
        << false << QStringLiteral("a.epub") << QStringLiteral("out/a.pdf")
        << QStringLiteral("out/a.quorvane-partial-RUN.pdf") << false;
    // Here the source and the user's file are the same path, so nothing is written over it, and
    // the intermediate PDF gets a marked name beside it.
    QTest::newRow("a source that is itself the PDF path")
        << true << QStringLiteral("b.pdf") << QStringLiteral("books/b.pdf")
        << QStringLiteral("books/b.quorvane-partial-RUN.pdf") << false;
    QTest::newRow("an existing DjVu result is replaced by the finished one")
        << false << QStringLiteral("a.epub") << QStringLiteral("out/a.djvu")
        << QStringLiteral("out/a.quorvane-partial-RUN.pdf") << true;
}

void TestStartConverting::userFilesAreKept()
{
    QFETCH(bool, besideSource);
    QFETCH(QString, source);
    QFETCH(QString, existing);
    QFETCH(QString, intermediate);
    QFETCH(bool, replaced);

    Rig rig;
    rig.output.chosen = besideSource ? OutputMode::Destination::BesideBook : OutputMode::Destination::Folder;
    const QString sourcePath = rig.book(source);
    const QString existingPath = rig.tree.path(existing);
    if (existingPath != sourcePath)
        rig.tree.writeFile(existing, "mine");
    const QByteArray before = TestTree::readFile(existingPath);

    QVERIFY(rig.runToEnd());

    // When replaced, the user's file must now hold the new result; otherwise it is byte for byte
    // as before.
    QCOMPARE(TestTree::readFile(existingPath), replaced ? QByteArray("DJVU") : before);
    QVERIFY(!rig.calls().isEmpty());
    QCOMPARE(rig.calls().first().arguments, (QStringList{sourcePath, rig.tree.path(intermediate)}));
    const QString folder = besideSource ? QStringLiteral("books") : QStringLiteral("out");
    // withoutExtension("b.pdf") is "b", so the result is b.djvu in the chosen folder.
    QCOMPARE(TestTree::readFile(rig.tree.path(folder + QLatin1Char('/') + withoutExtension(source) + QStringLiteral(".djvu"))),
             QByteArray("DJVU"));
    // No in-progress file of any stage is left in the result folder.
    const QStringList left = QDir(rig.tree.path(folder)).entryList({QStringLiteral("*quorvane-partial*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList());
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestStartConverting::namesReachConvertersWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");

    // Each name must reach the converters as one argument, unchanged.
    QTest::newRow("spaces") << QStringLiteral("My Book.epub") << QStringLiteral("My Book");
    QTest::newRow("double quotes") << QStringLiteral("\"Quoted\" Title.epub") << QStringLiteral("\"Quoted\" Title");
    QTest::newRow("leading dash") << QStringLiteral("-o.epub") << QStringLiteral("-o");
    QTest::newRow("non-Latin letters") << QStringLiteral("Война и мир.epub") << QStringLiteral("Война и мир");
    QTest::newRow("shell characters") << QStringLiteral("a;b $(id) `x` 'q'.epub") << QStringLiteral("a;b $(id) `x` 'q'");
    // With the dot leading, the whole name is the base: the PDF is out/.epub.pdf and the DjVu
    // out/.epub.djvu.
    QTest::newRow("hidden name: the dot leads") << QStringLiteral(".epub") << QStringLiteral(".epub");
}

void TestStartConverting::namesReachConvertersWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    Rig rig;
    const QString source = rig.book(name);

    QVERIFY(rig.runToEnd());

    const QString pdf = rig.out(base + QStringLiteral(".pdf"));
    const QString djvu = rig.out(base + QStringLiteral(".djvu"));
    QCOMPARE(rig.calls(), (QList<StandInConverter::Call>{call(rig.firstConverter(), {source, partial(pdf)}),
                                                         call(rig.secondConverter(), secondArguments(djvu, pdf))}));
    // Only the DjVu remains; the PDF is not left in out.
    QCOMPARE(rig.outFiles(), QStringList{fileNameOf(djvu)});
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestStartConverting::pressingDuringARunDoesNothing()
{
    Rig rig;
    // The 0.4 s sleep keeps the run busy when the timer fires at 100 ms.
    rig.setFirst(QStringLiteral("sleep 0.4\n") + StandInConverter::writesPdf());
    rig.book(QStringLiteral("a.epub"));
    bool pressed = false;
    bool wasRunning = false;
    QTimer::singleShot(100ms, [&] {
        wasRunning = rig.run.runInProgress();
        const QStringList barBefore = rig.bar.events;
        const qsizetype askedBefore = rig.prompts.asked.size();
        rig.run.start();
        // The second start counts as doing nothing when neither the bar nor the prompts changed.
        pressed = barBefore == rig.bar.events && askedBefore == rig.prompts.asked.size();
    });

    QVERIFY(rig.runToEnd());

    QVERIFY(wasRunning);
    QVERIFY(pressed);
    QCOMPARE(rig.calls().size(), 2);
    // The runtime was provisioned and removed once, for the first start only.
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
    QVERIFY(!rig.run.runInProgress());

    // Once the run is over, the command works again.
    rig.setFirst(StandInConverter::writesPdf());
    QVERIFY(rig.runToEnd());
    // The call log is not cleared between runs, so 4 means this run made its own 2 calls.
    QCOMPARE(rig.calls().size(), 4);
}

void TestStartConverting::failedStepIsReportedAndRunGoesOn_data()
{
    QTest::addColumn<int>("failingStep");
    // The number is handed to the fake runtime as its failing step, and the same number must
    // follow "at line" in the report.
    QTest::newRow("provisioning step") << 120;
    QTest::newRow("failed test goes into its branch") << 116;
    QTest::newRow("removal of the runtime") << 180;
}

void TestStartConverting::failedStepIsReportedAndRunGoesOn()
{
    QFETCH(int, failingStep);
    Rig rig;
    rig.runtime.failingStep = failingStep;
    rig.book(QStringLiteral("a.epub"));

    QVERIFY(rig.runToEnd());

    // The warning report comes first, then the end message; the book is still converted.
    QCOMPARE(rig.prompts.asked.size(), 2);
    const ScriptedPrompts::Asked report = rig.prompts.asked.at(0);
    QCOMPARE(report.title, QStringLiteral("Application Error"));
    QCOMPARE(report.icon, Prompts::Icon::Warning);
    QVERIFY2(report.text.startsWith(QStringLiteral("Path not found\r\nin Quorvane2021/08/31.Form1.PushButton2_Click "
                                                   "at line ")
                                    + QString::number(failingStep) + QStringLiteral("\r\r")),
             qPrintable(report.text));
    QCOMPARE(rig.prompts.asked.at(1).text, QStringLiteral("Done."));
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("a.djvu")});
    // The pointer ends released even after the reported step.
    QCOMPARE(rig.pointer.changes.last(), false);
    QVERIFY(!rig.run.runInProgress());
}

void TestStartConverting::booksRunSideBySide()
{
    Rig rig;
    rig.settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("2"));
    const QString events = StandInConverter::quoted(rig.tree.path(QStringLiteral("events.txt")));
    // Book a takes long, b is quick: c must start in the slot b frees, while a still runs.
    rig.setFirst(QStringLiteral("n=${1##*/}; n=${n%.epub}\necho \"start $n\" >> ") + events
                 + QStringLiteral("\ncase $n in a) sleep 1.5;; b) sleep 0.2;; esac\n") + StandInConverter::writesPdf());
    rig.setSecond(StandInConverter::writesDjvu() + QStringLiteral("\nn=${pdf##*/}; echo \"done ${n%%.*}\" >> ") + events);
    for (const QString &name : {QStringLiteral("a.epub"), QStringLiteral("b.epub"), QStringLiteral("c.epub")})
        rig.book(name);

    QVERIFY(rig.runToEnd());

    const QStringList order = QString::fromUtf8(TestTree::readFile(rig.tree.path(QStringLiteral("events.txt"))))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three starts and three ends.
    QVERIFY2(order.size() == 6, qPrintable(order.join(QStringLiteral(", "))));
    // a and b start together, in either order of their first words.
    QCOMPARE(QSet<QString>(order.begin(), order.begin() + 2),
             (QSet<QString>{QStringLiteral("start a"), QStringLiteral("start b")}));
    // c started only after b finished, and before a did: the freed slot is filled at once.
    QVERIFY2(order.indexOf(QStringLiteral("done b")) < order.indexOf(QStringLiteral("start c")), qPrintable(order.join(", ")));
    QVERIFY2(order.indexOf(QStringLiteral("start c")) < order.indexOf(QStringLiteral("done a")), qPrintable(order.join(", ")));
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("a.djvu"), QStringLiteral("b.djvu"), QStringLiteral("c.djvu")}));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
    // Side by side the bar tells how far the whole batch is.
    QCOMPARE(rig.bar.text(), QStringLiteral("Progress Bar"));
    QVERIFY(rig.bar.texts.contains(QStringLiteral("Processing.. please wait patiently..")));
    QVERIFY(!rig.bar.texts.filter(QStringLiteral("Processing: ")).size());
}

void TestStartConverting::stopLeavesNothingBehind_data()
{
    QTest::addColumn<int>("stage"); // the stage that waits when the run is stopped
    QTest::addColumn<QString>("booksAtOnce");

    QTest::newRow("while making the PDF, one at a time") << 1 << QStringLiteral("1");
    QTest::newRow("while making the DjVu, one at a time") << 2 << QStringLiteral("1");
    QTest::newRow("while making the PDF, side by side") << 1 << QStringLiteral("2");
    QTest::newRow("while making the DjVu, side by side") << 2 << QStringLiteral("2");
}

void TestStartConverting::stopLeavesNothingBehind()
{
    QFETCH(int, stage);
    QFETCH(QString, booksAtOnce);
    Rig rig;
    rig.settings.values.insert(QStringLiteral("BooksAtOnce"), booksAtOnce);
    const QString pidFile = rig.tree.path(QStringLiteral("pid.txt"));
    const QString workFile = rig.tree.path(QStringLiteral("work.txt"));
    // The converter writes its working folder, so the test can check afterwards that the run's
    // folder is gone.
    const QString notesWork = QStringLiteral("pwd > ") + StandInConverter::quoted(workFile) + QLatin1Char('\n');
    // Stage 1: the first converter leaves a partial PDF and waits. Stage 2: the PDF is made, and
    // the second converter leaves a partial DjVu and waits.
    if (stage == 1) {
        rig.setFirst(notesWork + QStringLiteral("printf PART > \"$2\"\n") + waitsInItsGroup(pidFile));
    } else {
        rig.setFirst(notesWork + StandInConverter::writesPdf());
        rig.setSecond(waitsInItsGroup(pidFile, StandInConverter::afterOutputOption() + QStringLiteral("printf PART > \"$out\"\n")));
    }
    rig.book(QStringLiteral("a.epub"));
    rig.book(QStringLiteral("b.epub"));
    rig.book(QStringLiteral("c.epub"));
    QSignalSpy finished(&rig.run, &StartConvertingCommand::runFinished);

    rig.run.start();
    // One converter waits per book that runs.
    const int running = booksAtOnce.toInt();
    const auto pidLines = [&] { return TestTree::readFile(pidFile).split('\n'); };
    // Each waiting converter writes one line ending in a newline, so split gives one more part
    // than lines: with 2 running, "p g\np g\n" splits into 3 parts.
    QTRY_VERIFY_WITH_TIMEOUT(pidLines().size() > running, 10000);
    QList<pid_t> groups;
    for (const QByteArray &line : pidLines()) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> ids = line.split(' ');
        QCOMPARE(ids.size(), 2);
        // Each converter leads a process group of its own.
        QCOMPARE(ids.at(0), ids.at(1));
        groups.append(pid_t(ids.at(1).toInt()));
        // At least the shell and its background sleep.
        QVERIFY(livingInGroup(groups.last()) >= 2);
    }
    // Exactly one group per running book.
    QCOMPARE(groups.size(), running);
    rig.run.stop();
    QVERIFY(finished.wait(15000));

    // The group was sent SIGKILL by then; dying takes the kernel a moment, a
    // helper that was missed would live on for 30 s.
    for (pid_t group : groups)
        QTRY_COMPARE_WITH_TIMEOUT(livingInGroup(group), 0, 2000);
    // Nothing is left in out, not even partial files.
    QCOMPARE(rig.outFiles(), QStringList());
    const QString workFolder = QString::fromLocal8Bit(TestTree::readFile(workFile).trimmed());
    QVERIFY(!workFolder.isEmpty());
    // The run's working folder has been removed.
    QVERIFY2(!QFileInfo::exists(workFolder), qPrintable(workFolder));
    QCOMPARE(rig.runtime.log, (QStringList{QStringLiteral("provision"), QStringLiteral("remove")}));
    // Every book of the run counts, also those that had not started.
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Stopped. 0 of 3 book(s) converted.")});
    // Every row, started or not, ends with status Stopped.
    for (quint64 key = 1; key <= 3; ++key)
        QCOMPARE(rig.list.statusesOf(key).last(), QStringLiteral("Stopped"));
    QVERIFY(rig.list.beingConverted().isEmpty());
    QCOMPARE(rig.bar.text(), QStringLiteral("Progress Bar"));
    QVERIFY(!rig.run.runInProgress());
}

void TestStartConverting::existingDjvu_data()
{
    QTest::addColumn<QString>("setting"); // empty: not set
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");

    // Without the setting, an existing DjVu is replaced.
    QTest::newRow("replaced by default") << QString() << QByteArray("DJVU") << 2 << QStringLiteral("Done (4 bytes)")
                                         << QStringLiteral("Done.");
    QTest::newRow("replaced on request") << QStringLiteral("Replace") << QByteArray("DJVU") << 2
                                         << QStringLiteral("Done (4 bytes)") << QStringLiteral("Done.");
    // Skip runs neither converter, keeps the old bytes and mentions the skipped file in the end
    // message.
    QTest::newRow("skipped on request") << QStringLiteral("Skip") << QByteArray("old") << 0
                                        << QStringLiteral("Skipped: DjVu exists")
                                        << QStringLiteral("Done.\n\n1 file was skipped: the DjVu file exists.");
}

void TestStartConverting::existingDjvu()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, after);
    QFETCH(int, calls);
    QFETCH(QString, status);
    QFETCH(QString, message);
    Rig rig;
    if (!setting.isEmpty())
        rig.settings.values.insert(QStringLiteral("WhenDjvuExists"), setting);
    rig.book(QStringLiteral("a.epub"));
    // The existing result the setting decides about.
    rig.tree.writeFile(QStringLiteral("out/a.djvu"), "old");

    QVERIFY(rig.runToEnd());

    QCOMPARE(TestTree::readFile(rig.out(QStringLiteral("a.djvu"))), after);
    QCOMPARE(rig.calls().size(), calls);
    QCOMPARE(rig.list.statusesOf(1).last(), status);
    QCOMPARE(rig.prompts.messages(), QStringList{message});
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("a.djvu")});
}

void TestStartConverting::failedSecondStageKeepsTheGoodDjvu()
{
    Rig rig;
    // The second converter writes half a result to $out and then fails; the earlier good DjVu must
    // stay untouched.
    rig.setSecond(StandInConverter::afterOutputOption()
                  + QStringLiteral("echo '- page #1 -> #1'; printf HALF > \"$out\"; echo 'page 2 failed' >&2; exit 1"));
    rig.book(QStringLiteral("a.epub"));
    rig.tree.writeFile(QStringLiteral("out/a.djvu"), "good");

    QVERIFY(rig.runToEnd());

    QCOMPARE(TestTree::readFile(rig.out(QStringLiteral("a.djvu"))), QByteArray("good"));
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("a.djvu")});
    // Both the page line from standard output and the error line appear in the reason, joined by "
    // / ".
    QCOMPARE(rig.prompts.messages(),
             QStringList{QStringLiteral("Done.\n\n1 of 1 file could not be converted:\n"
                                        "a.epub: pdf2djvu reported a failure (exit code 1): - page #1 -> #1 / page 2 failed")});
    // The row's status starts with the short reason.
    QVERIFY(rig.list.statusesOf(1).last().startsWith(QLatin1String("Failed: pdf2djvu reported a failure")));
}

void TestStartConverting::progressIsWeightedByPages()
{
    Rig rig;
    rig.settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("2"));
    // The small book's PDF comes a little later; the big one's DjVu stage waits,
    // silent, until the test has looked at the bar.
    rig.setFirst(QStringLiteral("case \"$1\" in *small.epub) sleep 0.3; pages=20;; *) pages=400;; esac\n")
                 + QStringLiteral("printf '%%PDF-1.4\\n1 0 obj << /Type /Pages /Count %s >> endobj\\n' $pages > \"$2\""));
    const QString release = rig.tree.path(QStringLiteral("release"));
    // The big book's second converter polls every 0.05 s until the release file appears.
    rig.setSecond(StandInConverter::afterOutputOption() + QStringLiteral("case \"$pdf\" in *big.*) while [ ! -e ")
                  + StandInConverter::quoted(release) + QStringLiteral(" ]; do sleep 0.05; done;; esac\nprintf DJVU > \"$out\""));
    rig.book(QStringLiteral("small.epub"));
    rig.book(QStringLiteral("big.epub"));
    QSignalSpy finished(&rig.run, &StartConvertingCommand::runFinished);

    rig.run.start();
    // Waits up to 10 s for row 1 to end in a Done status while row 2 is still held in its DjVu
    // stage.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.list.statusesOf(1).isEmpty() && rig.list.statusesOf(1).last().startsWith(QLatin1String("Done")),
                             10000);
    // At this point the bar holds (20 + 120) / 420 pages, which rounds down to 33.
    QCOMPARE(rig.list.statusesOf(2).last(), QStringLiteral("DjVu"));
    // Done: 20 pages of the small book and the big one's PDF stage (30 % of 400 pages)
    // out of 420 pages; by book count it would be above one half.
    QCOMPARE(rig.bar.value(), 33);
    // The bar text names the book still running.
    QVERIFY(rig.bar.text().contains(QLatin1String("big.epub")));
    // Opening for writing creates the release file and lets the big book finish.
    QFile(release).open(QIODevice::WriteOnly);
    QVERIFY(finished.wait(10000));
    QCOMPARE(rig.outFiles(), (QStringList{QStringLiteral("big.djvu"), QStringLiteral("small.djvu")}));
}

void TestStartConverting::statusTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("statuses"); // of the one book, repeats left out
    QTest::addColumn<QString>("details");      // of its last status

    // Statuses run from Waiting through PDF percentages to DjVu pages and the result size; the
    // four bytes DJVU give "Done (4 bytes)".
    QTest::newRow("converted, with the converters' progress")
        << pdfWithPages(3) << djvuWithPages(3)
        << QStringList{QStringLiteral("Waiting"), QStringLiteral("PDF 0 %"), QStringLiteral("PDF 10 %"),
                       QStringLiteral("PDF 50 %"), QStringLiteral("PDF 100 %"), QStringLiteral("DjVu"),
                       QStringLiteral("DjVu page 1 of 3"), QStringLiteral("DjVu page 2 of 3"),
                       QStringLiteral("DjVu page 3 of 3"), QStringLiteral("Done (4 bytes)")}
        << QString();
    // The PDF declares 1 page but the second converter reports 2, so the total follows: page 1 of
    // 1, then page 2 of 2.
    QTest::newRow("a page count past the PDF's raises the total")
        << pdfWithPages(1) << djvuWithPages(2)
        << QStringList{QStringLiteral("Waiting"), QStringLiteral("PDF 0 %"), QStringLiteral("PDF 10 %"),
                       QStringLiteral("PDF 50 %"), QStringLiteral("PDF 100 %"), QStringLiteral("DjVu"),
                       QStringLiteral("DjVu page 1 of 1"), QStringLiteral("DjVu page 2 of 2"),
                       QStringLiteral("Done (4 bytes)")}
        << QString();
    // The status keeps the reason up to its parenthesis; the details hold it whole, with both
    // outputs.
    QTest::newRow("failed: the short reason shows, the whole one is the details")
        << QStringLiteral("echo '10% Converting'; echo 'Cannot read' >&2; exit 1") << StandInConverter::writesDjvu()
        << QStringList{QStringLiteral("Waiting"), QStringLiteral("PDF 0 %"), QStringLiteral("PDF 10 %"),
                       QStringLiteral("Failed: ebook-convert made no PDF")}
        << QStringLiteral("ebook-convert made no PDF (exit code 1): 10% Converting / Cannot read");
}

void TestStartConverting::statusTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, statuses);
    QFETCH(QString, details);
    Rig rig;
    rig.setFirst(first);
    rig.setSecond(second);
    rig.book(QStringLiteral("a.epub"));

    QVERIFY(rig.runToEnd());

    QCOMPARE(rig.list.statusesOf(1), statuses);
    QCOMPARE(rig.list.lastDetailsOf(1), details);
}

void TestStartConverting::refusedEntriesStartNoConverter_data()
{
    QTest::addColumn<QString>("kind"); // "recipe", "fifo", "text", "folder", "missing"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    const QString notAnEbook = QStringLiteral("not an e-book (only EPUB files are converted)");
    QTest::newRow("a recipe file") << QStringLiteral("recipe") << QStringLiteral("news.recipe") << notAnEbook;
    QTest::newRow("plain text named like a book") << QStringLiteral("text") << QStringLiteral("notes.epub") << notAnEbook;
    // Nothing ever writes to this FIFO.
    QTest::newRow("a FIFO named like a book") << QStringLiteral("fifo") << QStringLiteral("pipe.epub")
                                              << QStringLiteral("not a regular file (a FIFO, device or socket)");
    QTest::newRow("a folder named like a book") << QStringLiteral("folder") << QStringLiteral("shelf.epub")
                                                << QStringLiteral("a folder, not a book file");
    // Not created at all.
    QTest::newRow("a book removed before the run") << QStringLiteral("missing") << QStringLiteral("gone.epub")
                                                   << QStringLiteral("cannot be opened: No such file or directory");
}

void TestStartConverting::refusedEntriesStartNoConverter()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Rig rig;
    const QString path = rig.tree.path(QStringLiteral("books/") + name);
    if (kind == QLatin1String("recipe"))
        rig.tree.writeFile(QStringLiteral("books/") + name, "class News(BasicNewsRecipe):\n    title = 'News'\n");
    else if (kind == QLatin1String("text"))
        rig.tree.writeFile(QStringLiteral("books/") + name, "just some words");
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        rig.tree.makeFolder(QStringLiteral("books/") + name);
    // Appended directly, so the refused entry is row 1 and good.epub row 2.
    rig.list.append(path);
    rig.book(QStringLiteral("good.epub"));

    // Nothing may wait on a FIFO that no one writes.
    QVERIFY(rig.runToEnd(10000));

    // Only good.epub reached the converters.
    QCOMPARE(rig.calls().size(), 2);
    QCOMPARE(rig.calls().first().arguments.first(), rig.tree.path(QStringLiteral("books/good.epub")));
    QCOMPARE(rig.prompts.messages(),
             QStringList{QStringLiteral("Done.\n\n1 of 2 files could not be converted:\n") + name + QStringLiteral(": ")
                         + reason});
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("good.djvu")});
    QVERIFY(rig.list.statusesOf(1).last().startsWith(QLatin1String("Failed: ")));
}

void TestStartConverting::relativePathsResolveFromTheStartFolder()
{
    Rig rig;
    // The current folder is changed to the tree root and put back after the run, before any check
    // can end the test.
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(rig.tree.root()));
    rig.tree.writeFile(QStringLiteral("-x"), fixtureBook());
    // A relative entry whose name starts with a dash, and a relative output folder.
    rig.list.append(QStringLiteral("-x"));
    rig.output.folder = QStringLiteral("out");
    const QString workFile = rig.tree.path(QStringLiteral("work.txt"));
    rig.setFirst(QStringLiteral("pwd > ") + StandInConverter::quoted(workFile) + QLatin1Char('\n')
                 + StandInConverter::writesPdf());

    const bool ended = rig.runToEnd();
    const QString currentAfter = QDir::currentPath();
    QDir::setCurrent(startFolder);

    QVERIFY(ended);
    // The run left the process's current folder as it was.
    QCOMPARE(currentAfter, rig.tree.root());
    const QString pdf = rig.out(QStringLiteral("-x.pdf"));
    // Both converters get absolute paths, resolved against the current folder the run started in.
    QCOMPARE(rig.calls(), (QList<StandInConverter::Call>{
                              call(rig.firstConverter(), {rig.tree.path(QStringLiteral("-x")), partial(pdf)}),
                              call(rig.secondConverter(), secondArguments(rig.out(QStringLiteral("-x.djvu")), pdf))}));
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("-x.djvu")});
    // The converters run in the run's own folder, not where the program stands.
    QVERIFY(TestTree::readFile(workFile).trimmed() != QFile::encodeName(rig.tree.root()));
    QCOMPARE(rig.prompts.messages(), QStringList{QStringLiteral("Done.")});
}

void TestStartConverting::thousandsOfNonBooksEndOnce()
{
    // Each ends as it is taken up, without a converter (as a folder added with the
    // extension "*" gives): the run must come to its one end message.
    constexpr int Rows = 20000;
    Rig rig;
    // Paths to files that do not exist.
    for (int i = 1; i <= Rows; ++i)
        rig.list.append(rig.tree.path(QStringLiteral("books/missing-%1.txt").arg(i)));

    // Up to 120 s for all rows.
    QVERIFY(rig.runToEnd(120000));

    const QStringList messages = rig.prompts.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("Done.\n\n%1 of %1 files could not be converted:").arg(Rows)),
             qPrintable(messages.first().left(300)));
    // The last row also ended as failed.
    QVERIFY(rig.list.statusesOf(Rows).last().startsWith(QStringLiteral("Failed")));
    QVERIFY(rig.list.beingConverted().isEmpty());
    QVERIFY(rig.calls().isEmpty());
    QVERIFY(!rig.run.runInProgress());
}

void TestStartConverting::rowsLearnHowTheirBookEnded()
{
    Rig rig;
    rig.book(QStringLiteral("good.epub"));
    rig.list.append(rig.tree.writeFile(QStringLiteral("books/recipe.recipe"), "print('no book')"));
    rig.book(QStringLiteral("exists.epub"));
    rig.tree.writeFile(QStringLiteral("out/exists.djvu"), "AT&TFORM");
    // Rows: 1 converted, 2 a recipe that is refused, 3 skipped because its DjVu exists and the
    // setting says Skip.
    rig.settings.values.insert(QStringLiteral("WhenDjvuExists"), QStringLiteral("Skip"));

    QVERIFY(rig.runToEnd());

    using Outcome = std::pair<RowOutcome, QString>;
    // Each row's outcome comes with a path: the result for Done, the existing DjVu for Skipped,
    // none for Failed.
    QCOMPARE(rig.list.outcomes.value(1), Outcome(RowOutcome::Done, rig.out(QStringLiteral("good.djvu"))));
    QCOMPARE(rig.list.outcomes.value(2), Outcome(RowOutcome::Failed, QString()));
    QCOMPARE(rig.list.outcomes.value(3), Outcome(RowOutcome::Skipped, rig.out(QStringLiteral("exists.djvu"))));
}

void TestStartConverting::endMessageOffersTheResultFolder_data()
{
    QTest::addColumn<bool>("besideBooks");
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<bool>("firstFails");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    const QString openFolder = QStringLiteral("Open Folder");
    // button is the extra button the end message must offer, empty for none; opened is the folder
    // expected to be opened, relative to the tree.
    QTest::newRow("one folder, opened") << false << QStringList{"a.epub", "b.epub"} << false << true << openFolder
                                        << "out";
    QTest::newRow("one folder, OK") << false << QStringList{"a.epub"} << false << false << openFolder << "";
    QTest::newRow("beside books in one folder") << true << QStringList{"a.epub", "b.epub"} << false << true
                                                << openFolder << "books";
    // Results in two folders: no Open Folder button.
    QTest::newRow("beside books in two folders") << true << QStringList{"a.epub", "more/b.epub"} << false << true
                                                 << "" << "";
    // Nothing converted: no button either.
    QTest::newRow("nothing converted") << false << QStringList{"a.epub"} << true << true << "" << "";
}

void TestStartConverting::endMessageOffersTheResultFolder()
{
    QFETCH(bool, besideBooks);
    QFETCH(QStringList, books);
    QFETCH(bool, firstFails);
    QFETCH(bool, pressed);
    QFETCH(QString, button);
    QFETCH(QString, opened);
    Rig rig;
    rig.tree.makeFolder(QStringLiteral("books/more"));
    for (const QString &name : books)
        rig.book(name);
    if (besideBooks)
        rig.output.chosen = OutputMode::Destination::BesideBook;
    if (firstFails)
        rig.setFirst(QStringLiteral("exit 1"));
    // The one button answer says whether the extra button is pressed.
    rig.prompts.buttonAnswers = {pressed};

    QVERIFY(rig.runToEnd());

    // When a folder was opened, its open prompt comes last and the end message is the one before
    // it.
    const ScriptedPrompts::Asked end = rig.prompts.asked.constLast().kind == QLatin1String("open")
        ? rig.prompts.asked.at(rig.prompts.asked.size() - 2)
        : rig.prompts.asked.constLast();
    QCOMPARE(end.kind, QStringLiteral("message"));
    QCOMPARE(end.extra, button);
    QStringList openedFolders;
    for (const ScriptedPrompts::Asked &asked : std::as_const(rig.prompts.asked)) {
        if (asked.kind == QLatin1String("open"))
            openedFolders << asked.text;
    }
    QCOMPARE(openedFolders, opened.isEmpty() ? QStringList() : QStringList{rig.tree.path(opened)});
}

void TestStartConverting::stallLimitFromTheSettings_data()
{
    QTest::addColumn<QString>("setting"); // empty: not set
    QTest::addColumn<int>("minutes");

    // The stall limit defaults to 10 minutes; 0 is kept as is, surrounding spaces are trimmed, and
    // a negative or non-numeric value keeps the default.
    QTest::newRow("not set") << QString() << 10;
    QTest::newRow("five minutes") << QStringLiteral("5") << 5;
    QTest::newRow("never") << QStringLiteral("0") << 0;
    QTest::newRow("with spaces") << QStringLiteral(" 30 ") << 30;
    QTest::newRow("below zero keeps the default") << QStringLiteral("-1") << 10;
    QTest::newRow("not a number keeps the default") << QStringLiteral("soon") << 10;
}

void TestStartConverting::stallLimitFromTheSettings()
{
    QFETCH(QString, setting);
    QFETCH(int, minutes);
    Rig rig;
    if (!setting.isEmpty())
        rig.settings.values.insert(QStringLiteral("StallMinutes"), setting);

    // Only the options are read; no run is started.
    const ConversionOptions options = rig.run.readOptions();

    QCOMPARE(options.stallLimit, std::chrono::milliseconds(std::chrono::minutes(minutes)));
    // The per-book limit is 0 in every row.
    QCOMPARE(options.bookLimit, std::chrono::milliseconds(0));
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestStartConverting)
#include "tst_startconverting.moc"

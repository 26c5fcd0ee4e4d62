/*
 * Runs one BookConversion end to end through convert(), with shell scripts from
 * StandInConverter::write in place of ebook-convert, pdf2djvu, pdftotext and djvused, then checks
 * the final state, warning, status texts, DjVu bytes, output folder and logged program calls.
 * Words writes a one-word page layout to its fifth argument. Sizes answers djvused's "-e" size
 * query. SavesCopy writes FIXED to the path on the script's save-bundled line only when that
 * script holds the word in reading order. A null script makes convert point the setup at a program
 * that does not exist, which covers a program that cannot start.
 */
#include "common/StepTrap.h"
#include "conversion/BookConversion.h"
#include "conversion/BookPlan.h"
#include "conversion/EpubFixture.h"
#include "conversion/RunFolder.h"
#include "conversion/StandInConverter.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One page of words, as pdftotext -bbox-layout writes it.
const QString Words = QStringLiteral(
    "cat > \"$5\" <<'EOF'\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><doc><page width=\"612\" height=\"792\"><flow><block>"
    "<line xMin=\"72\" yMin=\"72\" xMax=\"144\" yMax=\"90\"><word xMin=\"72\" yMin=\"72\" xMax=\"144\" yMax=\"90\">"
    "םולש</word></line></block></flow></page></doc></body></html>\n"
    "EOF\n");
// djvused: the page sizes for "-e size"; for "-f script", the copy named by its save-bundled line.
const QString Sizes = QStringLiteral("[ \"$1\" = -e ] && { echo 'width=2550 height=3300'; exit 0; }\n");
// $2 is the script file djvused gets with "-f". sed takes the path out of its save-bundled line.
// FIXED is written there only when grep finds the word with its letters in the opposite order to
// the Words layout, so a FIXED DjVu shows the text step rewrote the text in reading order.
const QString SavesCopy = QStringLiteral("copy=$(sed -n 's/^save-bundled \"\\(.*\\)\"$/\\1/p' \"$2\")\n"
                                         "grep -q 'שלום' \"$2\" && printf FIXED > \"$copy\"\n");

} // namespace

// The step after pdf2djvu that gives a right-to-left book's DjVu its hidden text
// in reading order, with stand-ins for every program: the DjVu stays as pdf2djvu
// made it whenever the step fails (the book is done, with a warning), a stop
// leaves nothing behind, and left-to-right books never run it.
class TestHiddenTextStep : public QObject
{
    Q_OBJECT

    struct Run {
        // The state after finished fired, or after the 30-second wait ran out.
        BookConversion::State state;
        QString warning;
        // The statusText() at each changed signal, in signal order.
        QStringList statuses;
        // The bytes at plan.djvu after the run; the stop test expects these to be empty.
        QByteArray djvu;
        // Plain files only, so a leftover partial file in the output folder shows up here.
        QStringList leftInOutput;
        // The calls of every written script in run order, because all of them log to the one
        // calls.log.
        QList<StandInConverter::Call> calls;
    };

    // Writes an EPUB tagged with the given language, plans its PDF and DjVu into "out", writes the
    // four programs, runs the conversion and waits up to 30 seconds for finished. With
    // stopInTextStep set, it stops the conversion once the state reaches MakingText.
    static Run convert(TestTree &tree, const QString &language, const QString &pdfToText, const QString &djvused,
                       bool stopInTextStep = false)
    {
        const QString book = tree.path(QStringLiteral("books/book.epub"));
        QDir().mkpath(tree.path(QStringLiteral("books")));
        EpubFixture::write(book, QStringLiteral("Title"), {QStringLiteral("text")}, language);
        // The run folder's id goes to the planner, and its path goes to setup.workFolder, so
        // planning and conversion share one private folder.
        auto runFolder = RunFolder::create(tree.makeFolder(QStringLiteral("private")));
        BookPlanner planner(runFolder->id(), tree.path(QStringLiteral("private")), tree.root());
        const QString out = tree.makeFolder(QStringLiteral("out"));
        const BookPlan plan = planner.plan(book, out);

        const QString log = tree.path(QStringLiteral("calls.log"));
        ConverterSetup setup;
        setup.firstConverter =
            StandInConverter::write(tree.path(QStringLiteral("bin/ebook-convert")), StandInConverter::writesPdf(), log);
        setup.secondConverter =
            StandInConverter::write(tree.path(QStringLiteral("bin/pdf2djvu")), StandInConverter::writesDjvu(), log);
        // Only a null script, not an empty one, names bin/missing, which is never written, so the
        // step cannot start pdftotext; the "pdftotext missing" row expects "could not start
        // missing".
        setup.pdfToText = pdfToText.isNull() ? tree.path(QStringLiteral("bin/missing"))
                                             : StandInConverter::write(tree.path(QStringLiteral("bin/pdftotext")), pdfToText, log);
        setup.djvuEditor = djvused.isNull() ? tree.path(QStringLiteral("bin/missing"))
                                            : StandInConverter::write(tree.path(QStringLiteral("bin/djvused")), djvused, log);
        setup.workFolder = runFolder->path();

        ScriptedPrompts prompts;
        StepTrap trap(prompts, QStringLiteral("test"));
        BookConversion conversion(plan, setup, trap, 1);
        Run run;
        // The lambda captures run and stopInTextStep by reference; the conversion is its context
        // object, so the connection ends with the conversion when convert returns.
        connect(&conversion, &BookConversion::changed, &conversion, [&] {
            run.statuses.append(conversion.statusText());
            // The timer defers stop() out of the changed handler by 200 ms; with "sleep 30" as
            // pdftotext, the stop then arrives while that program runs.
            if (stopInTextStep && conversion.state() == BookConversion::State::MakingText)
                QTimer::singleShot(200, &conversion, &BookConversion::stop);
        });
        QSignalSpy finished(&conversion, &BookConversion::finished);
        conversion.start();
        // The wait's result is not checked; a conversion still running after 30 seconds shows up
        // as a wrong state in the comparisons that follow.
        finished.wait(30000);
        run.state = conversion.state();
        run.warning = conversion.warning();
        run.djvu = TestTree::readFile(plan.djvu);
        run.leftInOutput = QDir(out).entryList(QDir::Files);
        run.calls = StandInConverter::calls(log);
        return run;
    }

    // Reduces each logged program path to its file name, because the scripts live under the
    // temporary tree.
    static QStringList programsOf(const QList<StandInConverter::Call> &calls)
    {
        QStringList programs;
        for (const StandInConverter::Call &call : calls)
            programs.append(QFileInfo(call.program).fileName());
        return programs;
    }

private slots:
    // A Hebrew book runs djvused twice around pdftotext: first the "-e" size query, then the
    // script that saves the copy.
    void rightToLeftBooksGetTheirTextMadeAnew()
    {
        TestTree tree;
        const Run run = convert(tree, QStringLiteral("he"), Words, Sizes + SavesCopy);
        QCOMPARE(run.state, BookConversion::State::Done);
        QCOMPARE(run.warning, QString());
        QVERIFY2(run.statuses.contains(QStringLiteral("DjVu text")), qPrintable(run.statuses.join(u'|')));
        QCOMPARE(run.djvu, QByteArray("FIXED"));
        QCOMPARE(run.leftInOutput, QStringList{QStringLiteral("book.djvu")});
        QCOMPARE(programsOf(run.calls),
                 (QStringList{u"ebook-convert"_s, u"pdf2djvu"_s, u"djvused"_s, u"pdftotext"_s, u"djvused"_s}));
        // Call 3 is pdftotext, which must be asked for the word layout in UTF-8.
        QCOMPARE(run.calls.at(3).arguments.mid(0, 3), (QStringList{u"-bbox-layout"_s, u"-enc"_s, u"UTF-8"_s}));
    }

    void leftToRightBooksRunNoExtraProgram()
    {
        TestTree tree;
        const Run run = convert(tree, QStringLiteral("en"), Words, Sizes + SavesCopy);
        QCOMPARE(run.state, BookConversion::State::Done);
        // DJVU is the DjVu pdf2djvu's script writes, left untouched for a left-to-right book.
        QCOMPARE(run.djvu, QByteArray("DJVU"));
        QCOMPARE(programsOf(run.calls), (QStringList{u"ebook-convert"_s, u"pdf2djvu"_s}));
        QVERIFY(!run.statuses.contains(QStringLiteral("DjVu text")));
    }

    void aFailedTextStepLeavesPdf2djvusDjvu_data()
    {
        QTest::addColumn<QString>("pdfToText");
        QTest::addColumn<QString>("djvused");
        QTest::addColumn<QString>("why");
        QTest::newRow("pdftotext fails")
            << QStringLiteral("echo 'Syntax Error: broken xref' >&2; exit 1") << Sizes + SavesCopy
            << QStringLiteral("pdftotext reported a failure (exit code 1): Syntax Error: broken xref");
        QTest::newRow("pdftotext missing") << QString() << Sizes + SavesCopy << QStringLiteral("could not start missing");
        QTest::newRow("unreadable words") << QStringLiteral("echo '<doc><page>' > \"$5\"") << Sizes + SavesCopy
                                          << QStringLiteral("the PDF's words could not be read");
        // Two page sizes against the single page in Words gives the page-count mismatch.
        QTest::newRow("pages differ") << Words << QStringLiteral("echo 'width=1 height=1'; echo 'width=1 height=1'")
                                      << QStringLiteral("the DjVu has 2 pages, the PDF 1");
        QTest::newRow("djvused fails") << Words << Sizes + QStringLiteral("echo '*** Syntax error' >&2; exit 10")
                                       << QStringLiteral("djvused reported a failure (exit code 10): *** Syntax error");
        // djvused exits 0 but never writes the copy named in its script.
        QTest::newRow("djvused saves nothing") << Words << Sizes + QStringLiteral("exit 0") << QStringLiteral("djvused saved no DjVu");
        // The script writes HALF to the copy and then kills itself with SIGSEGV; the warning must
        // name signal 11, and the DjVu must still read DJVU, so the half copy never replaces it.
        QTest::newRow("djvused crashes after a partial copy")
            << Words << Sizes + QStringLiteral("copy=$(sed -n 's/^save-bundled \"\\(.*\\)\"$/\\1/p' \"$2\")\n"
                                               "printf HALF > \"$copy\"; kill -SEGV $$")
            << QStringLiteral("djvused reported a failure (stopped by signal 11)");
    }
    void aFailedTextStepLeavesPdf2djvusDjvu()
    {
        QFETCH(QString, pdfToText);
        QFETCH(QString, djvused);
        QFETCH(QString, why);
        TestTree tree;
        // "ar" makes the book right-to-left, so every failure row goes through the text step.
        const Run run = convert(tree, QStringLiteral("ar"), pdfToText, djvused);
        QCOMPARE(run.state, BookConversion::State::Done);
        // Every failure has the same prefix, followed by the row's reason.
        QVERIFY2(run.warning.startsWith(QStringLiteral("the DjVu's hidden text is not in reading order: ") + why),
                 qPrintable(run.warning));
        QCOMPARE(run.djvu, QByteArray("DJVU"));
        QCOMPARE(run.leftInOutput, QStringList{QStringLiteral("book.djvu")});
        // The final status adds ", text not searchable" to a book that is otherwise done.
        QVERIFY2(run.statuses.last().endsWith(QStringLiteral(", text not searchable")), qPrintable(run.statuses.last()));
    }

    void aStopInTheTextStepLeavesNothing()
    {
        TestTree tree;
        // pdftotext sleeps 30 seconds, so the stop comes during the text step and not after it.
        const Run run = convert(tree, QStringLiteral("ar"), QStringLiteral("sleep 30"), Sizes + SavesCopy, true);
        QCOMPARE(run.state, BookConversion::State::Stopped);
        QCOMPARE(run.leftInOutput, QStringList());
        // Even pdf2djvu's finished DjVu is gone after a stop in the text step.
        QVERIFY(run.djvu.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHiddenTextStep)
#include "tst_hiddentextstep.moc"

/*
 * Converts small picture EPUBs with BookConversion, using the program at QUORVANE_PAGES_PATH for
 * the pages and scripts for ebook-convert and pdf2djvu that exit 99 unless a test rewrites them.
 * It checks state, status texts, warning, programs called and output files, and it counts the
 * DjVu's pages with the real djvused. A plain picture book must never call ebook-convert. A mixed
 * book reaches the pages path only after ebook-convert fails with the empty-spine error and makes
 * no PDF. Further tests use scripted pages programs to check that a failure keeps an older DjVu
 * and that a stop leaves no file.
 */
#include "common/StepTrap.h"
#include "conversion/BookConversion.h"
#include "conversion/ConverterLauncher.h"
#include "conversion/StandInConverter.h"
#include "pages/PictureBookFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The error text that sends a book to the pages path, but only when ebook-convert fails and makes
// no PDF.
constexpr auto EmptySpine = "calibre.ebooks.oeb.base.OEBError: Spine is empty";

// A PNG page of the given colour; the default size is 60 by 80.
PictureBookFixture::Page picture(const QString &file, QColor colour, QSize size = QSize(60, 80))
{
    return {file, QStringLiteral("image/png"), PictureBookFixture::png(size, colour), QString(), true};
}

// Three picture pages; mixed: a first spine item the toolkit drops and that is
// no picture either.
QString writeBook(const QString &path, bool mixed)
{
    PictureBookFixture book;
    // The mixed book puts a non-picture blob first in the spine, ahead of the three picture pages.
    if (mixed)
        book.pages.append({QStringLiteral("blob.bin"), QStringLiteral("application/octet-stream"), "\x01\x02", {}, false});
    book.pages += {picture(QStringLiteral("p1.png"), Qt::red), picture(QStringLiteral("p2.png"), Qt::green),
                   {QStringLiteral("p3.svg"), QStringLiteral("image/svg+xml"),
                    PictureBookFixture::svg(QSizeF(96, 96), Qt::blue), QString(), false}};
    // Returns an empty path when writing fails, so callers can QVERIFY the result.
    return book.write(path) ? path : QString();
}

// Asks the real djvused for the page count; if it fails or prints no number, toInt gives 0.
int djvuPages(const QString &djvu)
{
    QProcess process;
    process.start(QStringLiteral("djvused"), {QStringLiteral("-e"), QStringLiteral("n"), djvu});
    process.waitForFinished(60000);
    return process.readAllStandardOutput().trimmed().toInt();
}

// One book in a folder of its own, converted by BookConversion with stand-ins
// where the test says so.
struct Rig {
    // The tree is declared first, so the log and out initializers below can already use it.
    TestTree tree;
    ScriptedPrompts prompts;
    StepTrap trap{prompts, QStringLiteral("in test ")};
    QString log = tree.path(QStringLiteral("calls.log"));
    QString out = tree.makeFolder(QStringLiteral("out"));
    ConverterSetup setup;
    QStringList statuses;

    // Both programs exit 99 by default, so an unexpected call fails the run and still shows in the
    // log.
    Rig()
    {
        setup.firstConverter = StandInConverter::write(tree.path(QStringLiteral("bin/ebook-convert")),
                                                       QStringLiteral("exit 99"), log);
        setup.secondConverter = StandInConverter::write(tree.path(QStringLiteral("bin/pdf2djvu")),
                                                        QStringLiteral("exit 99"), log);
        setup.pagesProgram = QStringLiteral(QUORVANE_PAGES_PATH);
        setup.workFolder = tree.makeFolder(QStringLiteral("work"));
    }

    // The plan is built by hand; both partial names contain "partial", so tests can filter out
    // leftovers by that word.
    BookPlan plan(const QString &source) const
    {
        BookPlan plan;
        plan.source = source;
        plan.pdf = out + QStringLiteral("/book.quorvane-partial-t.pdf");
        plan.partialDjvu = out + QStringLiteral("/book.quorvane-partial-t.djvu");
        plan.djvu = out + QStringLiteral("/book.djvu");
        return plan;
    }

    QStringList programsCalled() const
    {
        QStringList names;
        for (const StandInConverter::Call &call : StandInConverter::calls(log))
            names.append(QFileInfo(call.program).fileName());
        return names;
    }

    // Hidden files are listed as well, so a leftover partial file whose name starts with a dot is
    // not missed.
    QStringList outFiles() const { return QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// QVERIFY returns only from this helper, so after a timeout the caller's own checks still run and
// fail.
void convert(BookConversion &book, QStringList &statuses, int timeout = 120000)
{
    QObject::connect(&book, &BookConversion::changed, &book, [&] { statuses.append(book.statusText()); });
    QSignalSpy finished(&book, &BookConversion::finished);
    book.start();
    QVERIFY(finished.wait(timeout));
}

} // namespace

// BookConversion on picture books: the pages path taken at once or after the
// toolkit found an empty spine, its progress, failures and Stop.
class TestPictureBookConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureBookSkipsTheToolkit();
    void emptySpineIsRescued_data();
    void emptySpineIsRescued();
    void failingPagesKeepTheOldResult();
    void stopEndsThePages();
    void realToolkitFallsBackToThePages();
};

void TestPictureBookConversion::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("djvused")).isEmpty())
        QSKIP("DjVuLibre's tools are not installed (package djvulibre-bin)");
}

void TestPictureBookConversion::pictureBookSkipsTheToolkit()
{
    Rig rig;
    const QString source = writeBook(rig.tree.path(QStringLiteral("book.epub")), false);
    QVERIFY(!source.isEmpty());
    BookConversion book(rig.plan(source), rig.setup, rig.trap, 1);
    convert(book, rig.statuses);

    QCOMPARE(book.state(), BookConversion::State::Done);
    // No logged call means neither ebook-convert nor pdf2djvu ran; the pages come from the pages
    // program alone.
    QVERIFY2(rig.programsCalled().isEmpty(), qPrintable(rig.programsCalled().join(QLatin1Char(' '))));
    QCOMPARE(book.pages(), 3);
    // The first status comes before any page is drawn, and the total of 3 is already known.
    QCOMPARE(rig.statuses.first(), QStringLiteral("Pages 0 of 3"));
    QVERIFY(rig.statuses.contains(QStringLiteral("Pages 2 of 3")));
    QVERIFY2(rig.statuses.last().startsWith(QStringLiteral("Done (")), qPrintable(rig.statuses.last()));
    QVERIFY(book.warning().isEmpty());
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("book.djvu")});
    QCOMPARE(djvuPages(rig.out + QStringLiteral("/book.djvu")), 3);
}

void TestPictureBookConversion::emptySpineIsRescued_data()
{
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<bool>("rescued");

    QTest::newRow("empty spine") << QStringLiteral("echo '%1' >&2\nexit 1").arg(QLatin1String(EmptySpine)) << true;
    QTest::newRow("other failure") << QStringLiteral("echo 'OEBError: no such file' >&2\nexit 1") << false;
    // The error goes to stdout, and a file starting %PDF-1.4 is written to $2 ("%%" is printf's
    // escape), so the run counts as a success and nothing is rescued.
    QTest::newRow("empty spine said, but a PDF made")
        << QStringLiteral("echo '%1'\nprintf '%%PDF-1.4' > \"$2\"").arg(QLatin1String(EmptySpine)) << false;
}

void TestPictureBookConversion::emptySpineIsRescued()
{
    QFETCH(QString, toolkit);
    QFETCH(bool, rescued);

    Rig rig;
    // The scripts are rewritten at the paths the setup already names.
    StandInConverter::write(rig.setup.firstConverter, toolkit, rig.log);
    StandInConverter::write(rig.setup.secondConverter, StandInConverter::writesDjvu(), rig.log);
    const QString source = writeBook(rig.tree.path(QStringLiteral("mixed.epub")), true);
    BookConversion book(rig.plan(source), rig.setup, rig.trap, 1);
    convert(book, rig.statuses);

    if (rescued) {
        QCOMPARE(book.state(), BookConversion::State::Done);
        // After the rescue pdf2djvu is never called, since the pages program makes the DjVu.
        QCOMPARE(rig.programsCalled(), QStringList{QStringLiteral("ebook-convert")});
        // The blob is the single page that is not a picture; it is left out of the 3 pages and
        // named in the warning.
        QCOMPARE(book.warning(), QStringLiteral("the result may be incomplete (1 page that is not a picture was left out)"));
        QVERIFY2(rig.statuses.last().endsWith(QStringLiteral("), the result may be incomplete")),
                 qPrintable(rig.statuses.last()));
        QCOMPARE(djvuPages(rig.out + QStringLiteral("/book.djvu")), 3);
    } else {
        QVERIFY(!rig.statuses.contains(QStringLiteral("Pages 0 of 3")));
        QVERIFY(book.warning().isEmpty());
    }
    // Whether rescued or not, no partial file remains in the output folder.
    QCOMPARE(rig.outFiles().filter(QStringLiteral("partial")), QStringList());
}

void TestPictureBookConversion::failingPagesKeepTheOldResult()
{
    Rig rig;
    // The script writes HALF to $out, which comes from afterOutputOption's prefix, reports page 1,
    // then fails on page 2 with exit code 1.
    rig.setup.pagesProgram = StandInConverter::write(
        rig.tree.path(QStringLiteral("bin/quorvane-pages")),
        StandInConverter::afterOutputOption()
            + QStringLiteral("echo 'page 1 of 3'\nprintf HALF > \"$out\"\n"
                             "echo 'quorvane-pages: page 2 (OEBPS/p2.png) cannot be drawn: bad' >&2\nexit 1"),
        rig.log);
    const QString source = writeBook(rig.tree.path(QStringLiteral("book.epub")), false);
    // An existing DjVu that the failed run must leave exactly as it was.
    rig.tree.writeFile(QStringLiteral("out/book.djvu"), "OLD");
    BookConversion book(rig.plan(source), rig.setup, rig.trap, 1);
    convert(book, rig.statuses);

    QCOMPARE(book.state(), BookConversion::State::Failed);
    QVERIFY(rig.statuses.contains(QStringLiteral("Pages 1 of 3")));
    // The reason ends with the program's last error line, while statusText() keeps only the
    // summary.
    QCOMPARE(book.reason(), QStringLiteral("the pages could not be made into a DjVu file (exit code 1): "
                                           "quorvane-pages: page 2 (OEBPS/p2.png) cannot be drawn: bad"));
    QCOMPARE(book.statusText(), QStringLiteral("Failed: the pages could not be made into a DjVu file"));
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("book.djvu")});
    QCOMPARE(TestTree::readFile(rig.out + QStringLiteral("/book.djvu")), QByteArray("OLD"));
    // The engine's own choice of resolution and work folder reach the program.
    const StandInConverter::Call call = StandInConverter::calls(rig.log).first();
    // The pages program gets the resolution, the work folder, the partial DjVu as "-o" and the
    // source after "--", in this order.
    QCOMPARE(call.arguments, (QStringList{QStringLiteral("--dpi"), QStringLiteral("300"), QStringLiteral("--work-folder"),
                                          rig.setup.workFolder, QStringLiteral("-o"), rig.plan(source).partialDjvu,
                                          QStringLiteral("--"), source}));
}

void TestPictureBookConversion::stopEndsThePages()
{
    Rig rig;
    rig.setup.pagesProgram = StandInConverter::write(
        rig.tree.path(QStringLiteral("bin/quorvane-pages")),
        StandInConverter::afterOutputOption()
            + QStringLiteral("printf HALF > \"$out\"\necho 'page 1 of 3'\nsleep 30 &\nwait"),
        rig.log);
    // "-d 150" from the second-stage options reaches the pages program as "--dpi 150".
    rig.setup.secondStageOptions = [] { return QStringList{QStringLiteral("-d"), QStringLiteral("150")}; };
    const QString source = writeBook(rig.tree.path(QStringLiteral("book.epub")), false);
    BookConversion book(rig.plan(source), rig.setup, rig.trap, 1);
    connect(&book, &BookConversion::changed, &book, [&] {
        if (book.statusText() == QLatin1String("Pages 1 of 3"))
            book.stop();
    });
    QElapsedTimer clock;
    clock.start();
    convert(book, rig.statuses, 20000);

    QCOMPARE(book.state(), BookConversion::State::Stopped);
    QVERIFY(clock.elapsed() < 20000);
    // Even HALF, already written to the partial DjVu, is gone after the stop.
    QCOMPARE(rig.outFiles(), QStringList());
    QCOMPARE(StandInConverter::calls(rig.log).first().arguments.mid(0, 2),
             (QStringList{QStringLiteral("--dpi"), QStringLiteral("150")}));
}

// Runs the real calibre on the mixed book through ConverterLauncher; the empty-spine failure must
// lead to the pages path, within 300 seconds.
void TestPictureBookConversion::realToolkitFallsBackToThePages()
{
    if (!QFileInfo(ConverterLauncher::installedConverter()).isExecutable())
        QSKIP("calibre's ebook-convert is not installed");
    Rig rig;
    rig.setup.firstConverter = ConverterLauncher::write(rig.tree.path(QStringLiteral("runtime")));
    const QString source = writeBook(rig.tree.path(QStringLiteral("mixed.epub")), true);
    BookConversion book(rig.plan(source), rig.setup, rig.trap, 1);
    convert(book, rig.statuses, 300000);

    QVERIFY2(book.state() == BookConversion::State::Done, qPrintable(book.reason()));
    QVERIFY(rig.statuses.contains(QStringLiteral("Pages 3 of 3")));
    QCOMPARE(rig.outFiles(), QStringList{QStringLiteral("book.djvu")});
    QCOMPARE(djvuPages(rig.out + QStringLiteral("/book.djvu")), 3);
}

QTEST_MAIN(TestPictureBookConversion)
#include "tst_picturebookconversion.moc"

/*
 * Builds picture-book EPUBs with PictureBookFixture, runs quorvane-pages on them as a child
 * process, and checks the DjVu it writes using the DjVuLibre command-line tools. The helpers in
 * the anonymous namespace wrap QProcess: run collects the exit code and both output streams,
 * djvused and pageOf each drive one tool, and middleOf with near compare a rendered pixel against
 * an expected colour. initTestCase skips everything when a tool is missing. The first test follows
 * a mixed-format book through to page sizes, colours, encoders, metadata, outline and clean-up.
 * The second checks that a bad page ends the run without a document.
 */
#include "pages/PictureBookFixture.h"

#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ran {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Waits up to 120000 ms. Output and errors are read only after a normal exit, so on a timeout or
// crash both stay empty and exitCode keeps its -1, which never equals the 0, 1 or 2 the tests
// expect.
Ran run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.exitCode = process.exitCode();
    ran.output = QString::fromUtf8(process.readAllStandardOutput());
    ran.errors = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

QString djvused(const QString &djvu, const QString &commands)
{
    // -u asks djvused for UTF-8 output, so the non-ASCII title compares as text. Trimming drops
    // the trailing newline, so a single answer such as the page count compares directly with
    // QString::number.
    return run(QStringLiteral("djvused"), {QStringLiteral("-u"), QStringLiteral("-e"), commands, djvu}).output.trimmed();
}

// A page of the document as ddjvu draws it.
QImage pageOf(const QString &djvu, int page, const QString &folder)
{
    // Every call writes the same page.ppm and overwrites the previous page, which is why page.ppm
    // appears in the final folder listing.
    const QString ppm = folder + QStringLiteral("/page.ppm");
    run(QStringLiteral("ddjvu"), {QStringLiteral("-format=ppm"), QStringLiteral("-page=%1").arg(page), djvu, ppm});
    return QImage(ppm);
}

QColor middleOf(const QImage &image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor &a, const QColor &b)
{
    // Each channel must differ by less than 40, so a lossily re-encoded page still matches. For
    // example 250,10,5 counts as red (255,0,0), but 200,0,0 does not, since 55 is over the limit.
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

// quorvane-pages as built, with the real DjVuLibre tools, on picture books the test makes.
class TestPagesEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rightToLeftMangaInReadingOrder();
    void failingPageLeavesNoDocument();

private:
    QString m_program = QStringLiteral(QUORVANE_PAGES_PATH);
};

void TestPagesEndToEnd::initTestCase()
{
    // A QSKIP in initTestCase skips every test of the class as soon as any one of these six tools
    // is missing from PATH.
    for (const char *tool : {"c44", "cjb2", "djvm", "djvused", "ddjvu", "djvudump"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("DjVuLibre's tools are not installed (package djvulibre-bin)");
    }
}

void TestPagesEndToEnd::rightToLeftMangaInReadingOrder()
{
    QTemporaryDir folder;
    PictureBookFixture book;
    book.title = QStringLiteral("Umi no \"Hon\" 海");
    book.author = QStringLiteral("Aoi Kawa");
    book.rightToLeft = true;
    // Each page has its own size and colour, so the document shows its order.
    book.pages = {
        {QStringLiteral("p1.jpg"), QStringLiteral("image/jpeg"), PictureBookFixture::jpeg(QSize(300, 400), Qt::red),
         QStringLiteral("page-spread-left"), true},
        {QStringLiteral("p2.png"), QStringLiteral("image/png"), PictureBookFixture::png(QSize(200, 500), Qt::green),
         QStringLiteral("page-spread-right"), true},
        {QStringLiteral("p3.svg"), QStringLiteral("image/svg+xml"),
         PictureBookFixture::svg(QSizeF(96, 192), Qt::blue), QString(), false},
        {QStringLiteral("p4.gif"), QStringLiteral("image/gif"), PictureBookFixture::gif(), QString(), false},
        {QStringLiteral("p5.png"), QStringLiteral("image/png"), PictureBookFixture::bitonalPng(QSize(64, 80)), QString(),
         false},
    };
    // Expected djvused size answers in page order. The 96×192 SVG is expected at 150×300, which is
    // a factor of 150/96 at --dpi 150, and the GIF at 1×1.
    QStringList sizes{QStringLiteral("width=300 height=400"), QStringLiteral("width=200 height=500"),
                      QStringLiteral("width=150 height=300"), QStringLiteral("width=1 height=1"),
                      QStringLiteral("width=64 height=80")};
    // The WebP page is added only when this Qt build can write WebP. sizes grows with it, so count
    // below is 5 or 6.
    if (QImageWriter::supportedImageFormats().contains("webp")) {
        QImage webp(120, 90, QImage::Format_RGB32);
        webp.fill(Qt::yellow);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(webp.save(&buffer, "WEBP"));
        book.pages.append({QStringLiteral("p6.webp"), QStringLiteral("image/webp"), bytes, QString(), false});
        sizes.append(QStringLiteral("width=120 height=90"));
    }
    const QString epub = folder.filePath(QStringLiteral("manga.epub"));
    QVERIFY(book.write(epub));
    const QString djvu = folder.filePath(QStringLiteral("manga.djvu"));

    const Ran ran = run(m_program, {QStringLiteral("--dpi"), QStringLiteral("150"), QStringLiteral("--work-folder"),
                                    folder.path(), QStringLiteral("-o"), djvu, epub});
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.errors));
    // Standard output must hold exactly one line per page, from page 1 of N to page N of N, and
    // nothing else.
    const int count = int(sizes.size());
    QStringList progress;
    for (int page = 1; page <= count; ++page)
        progress.append(QStringLiteral("page %1 of %2").arg(page).arg(count));
    QCOMPARE(ran.output.trimmed().split(QLatin1Char('\n')), progress);

    QCOMPARE(djvused(djvu, QStringLiteral("n")), QString::number(count));
    QStringList commands;
    for (int page = 1; page <= count; ++page)
        commands.append(QStringLiteral("select %1; size").arg(page));
    // The commands are joined into one djvused call, which answers one size line per page. The
    // sizes show the pages kept the book's order even though the book reads right to left.
    QCOMPARE(djvused(djvu, commands.join(QStringLiteral("; "))).split(QLatin1Char('\n')), sizes);
    QVERIFY(near(middleOf(pageOf(djvu, 1, folder.path())), Qt::red));
    QVERIFY(near(middleOf(pageOf(djvu, 2, folder.path())), Qt::green));
    QVERIFY(near(middleOf(pageOf(djvu, 4, folder.path())), Qt::red));
    const QImage lineArt = pageOf(djvu, 5, folder.path());
    QCOMPARE(lineArt.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(lineArt.pixelColor(20, 50), QColor(Qt::black));

    // Line art goes to the bitonal encoder, pictures to the wavelet one.
    const QString structure = run(QStringLiteral("djvudump"), {djvu}).output;
    QCOMPARE(structure.count(QStringLiteral("Sjbz")), 1);
    // Integer division by three against count - 1 means three BG44 occurrences for each page
    // except the bitonal one. With five pages, 12 to 14 occurrences pass, while 11 or 15 fail.
    QCOMPARE(structure.count(QStringLiteral("BG44 [")) / 3, count - 1);

    const QString meta = djvused(djvu, QStringLiteral("print-meta"));
    // djvused prints values in double quotes with inner quotes backslash-escaped, so each quote of
    // the title appears as \" in the expected text.
    QVERIFY2(meta.contains(QStringLiteral("Title\t\"Umi no \\\"Hon\\\" 海\"")), qPrintable(meta));
    QVERIFY2(meta.contains(QStringLiteral("Author\t\"Aoi Kawa\"")), qPrintable(meta));
    const QString outline = djvused(djvu, QStringLiteral("print-outline")).simplified();
    for (int page = 1; page <= count; ++page)
        QVERIFY2(outline.contains(QStringLiteral("(\"Page %1\" \"#%1\" )").arg(page)), qPrintable(outline));

    // Only the result: the pages' folder is gone.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("manga.djvu"), QStringLiteral("manga.epub"), QStringLiteral("page.ppm")}));
}

void TestPagesEndToEnd::failingPageLeavesNoDocument()
{
    QTemporaryDir folder;
    PictureBookFixture book;
    book.pages = {
        {QStringLiteral("p1.png"), QStringLiteral("image/png"), PictureBookFixture::png(QSize(30, 40), Qt::red), {}, false},
        {QStringLiteral("p2.png"), QStringLiteral("image/png"), QByteArray("this is no picture"), {}, false},
    };
    const QString epub = folder.filePath(QStringLiteral("broken.epub"));
    QVERIFY(book.write(epub));
    const QString djvu = folder.filePath(QStringLiteral("broken.djvu"));

    const Ran ran = run(m_program, {QStringLiteral("-o"), djvu, epub});
    QCOMPARE(ran.exitCode, 1);
    QCOMPARE(ran.output.trimmed(), QStringLiteral("page 1 of 2"));
    QVERIFY2(ran.errors.contains(QStringLiteral("quorvane-pages: page 2 (OEBPS/p2.png) cannot be drawn")),
             qPrintable(ran.errors));
    QVERIFY(!QFileInfo::exists(djvu));

    // A dpi of 7000 is expected to be refused with exit code 2, which is kept apart from the 1
    // given for a page that cannot be drawn.
    QCOMPARE(run(m_program, {QStringLiteral("--dpi"), QStringLiteral("7000"), QStringLiteral("-o"), djvu, epub}).exitCode,
             2);
}

QTEST_MAIN(TestPagesEndToEnd)
#include "tst_pagesendtoend.moc"

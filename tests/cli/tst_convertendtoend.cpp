/*
 * Runs the built convert command end to end on generated e-books, then checks its JSON report, its
 * output folder and the DjVu files it writes, using the DjVuLibre tools. twoBooks passes a folder
 * of two text EPUBs and checks that each record says converted and that each result parses as a
 * DjVu form. pictureBook passes a right-to-left image book and checks the page count, the page
 * order and each page's size. Both tests skip unless the runtime archive sits beside the command
 * and the tool they need is on PATH. Both run the command with TEMP pointed inside the test's own
 * temporary folder.
 */
#include "conversion/EpubFixture.h"
#include "pages/PictureBookFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// quorvane-convert as built, with the real runtime archive beside it and the real
// converters, on two small books; each result is checked with djvudump.
class TestConvertEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void twoBooks();
    void pictureBook();
};

void TestConvertEndToEnd::twoBooks()
{
    // The path comes from the QUORVANE_CONVERT_PATH macro at build time, and the runtime archive
    // must sit in that same folder, which is what the next check tests.
    const QString command = QStringLiteral(QUORVANE_CONVERT_PATH);
    if (!QFileInfo::exists(QFileInfo(command).absolutePath() + QStringLiteral("/calibre-runtime.zip")))
        QSKIP("no runtime archive beside the command: configure with -DQUORVANE_BUILD_RUNTIME_ARCHIVE=ON");
    // djvudump is used only to inspect the results, so when it is missing the test skips rather
    // than fails.
    if (QStandardPaths::findExecutable(QStringLiteral("djvudump")).isEmpty())
        QSKIP("djvudump is not installed (package djvulibre-bin)");

    // QTemporaryDir removes the whole tree when it goes out of scope, including anything the
    // command left in it.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString books = tree.path() + QStringLiteral("/books");
    const QString out = tree.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(books));
    // Both books sit in one folder, which is passed below as the single input argument, so the
    // command has to find the two files itself.
    QVERIFY(EpubFixture::write(books + QStringLiteral("/first.epub"), QStringLiteral("First"),
                               {QStringLiteral("The first book has one short chapter.")}));
    QVERIFY(EpubFixture::write(books + QStringLiteral("/second.epub"), QStringLiteral("Second"),
                               {QStringLiteral("The second book."), QStringLiteral("It has two paragraphs.")}));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing TEMP at the test tree keeps any scratch files the command puts under TEMP inside
    // the folder that QTemporaryDir removes.
    environment.insert(QStringLiteral("TEMP"), tree.path());
    process.setProcessEnvironment(environment);
    // --json asks for the machine-readable report read from standard output below, and -o names
    // the output folder.
    process.start(command, {QStringLiteral("--json"), QStringLiteral("-o"), out, books});
    // 800000 ms is 800 s, which leaves room for two full conversions through the real converters.
    QVERIFY(process.waitForFinished(800000));
    const QByteArray json = process.readAllStandardOutput();
    // Standard error becomes the failure message only when the exit code is not zero.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    // Malformed or missing JSON gives a null document here, so the array comes out empty and the
    // size check below fails instead of crashing.
    const QJsonArray records = QJsonDocument::fromJson(json).object().value(QLatin1String("books")).toArray();
    QCOMPARE(records.size(), 2);
    for (const QJsonValue &record : records) {
        QCOMPARE(record[QLatin1String("status")].toString(), QStringLiteral("converted"));
        // Only a lower bound on pages is checked, because the page count of a text book is not
        // fixed by the input.
        QVERIFY(record[QLatin1String("pages")].toInt() >= 1);
    }
    // Each result takes its source's base name with the .djvu extension.
    for (const QString &name : {QStringLiteral("first.djvu"), QStringLiteral("second.djvu")}) {
        QProcess dump;
        dump.start(QStringLiteral("djvudump"), {out + QLatin1Char('/') + name});
        QVERIFY(dump.waitForFinished(60000));
        const QByteArray structure = dump.readAllStandardOutput();
        // djvudump prints FORM:DJVU for a single-page document and FORM:DJVM for a multi-page
        // bundle, and either is accepted because the page count is not fixed.
        QVERIFY2(dump.exitCode() == 0 && (structure.contains("FORM:DJVU") || structure.contains("FORM:DJVM")),
                 structure.constData());
    }
    // Only the results: no intermediate PDF, no in-progress file.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("first.djvu"), QStringLiteral("second.djvu")}));
}

// A right-to-left picture book goes to quorvane-pages beside the command: its
// pages come out in reading order, each at its own size.
void TestConvertEndToEnd::pictureBook()
{
    // Same skip guards as twoBooks, except that the tool needed here is djvused, which reports
    // page sizes.
    const QString command = QStringLiteral(QUORVANE_CONVERT_PATH);
    if (!QFileInfo::exists(QFileInfo(command).absolutePath() + QStringLiteral("/calibre-runtime.zip")))
        QSKIP("no runtime archive beside the command: configure with -DQUORVANE_BUILD_RUNTIME_ARCHIVE=ON");
    if (QStandardPaths::findExecutable(QStringLiteral("djvused")).isEmpty())
        QSKIP("djvused is not installed (package djvulibre-bin)");

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString out = tree.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    PictureBookFixture book;
    book.rightToLeft = true;
    // Three pages in three formats with distinct sizes: a 50x70 PNG, a 60x80 JPEG and a 96x48 SVG;
    // the first two carry spread properties and the SVG has none.
    book.pages = {
        {QStringLiteral("1.png"), QStringLiteral("image/png"), PictureBookFixture::png(QSize(50, 70), Qt::red),
         QStringLiteral("page-spread-left"), true},
        {QStringLiteral("2.jpg"), QStringLiteral("image/jpeg"), PictureBookFixture::jpeg(QSize(60, 80), Qt::blue),
         QStringLiteral("page-spread-right"), true},
        {QStringLiteral("3.svg"), QStringLiteral("image/svg+xml"), PictureBookFixture::svg(QSizeF(96, 48), Qt::gray),
         QString(), false},
    };
    const QString epub = tree.path() + QStringLiteral("/manga.epub");
    // write assembles the EPUB from the page list, and a false return stops the test here.
    QVERIFY(book.write(epub));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), tree.path());
    process.setProcessEnvironment(environment);
    process.start(command, {QStringLiteral("--json"), QStringLiteral("-o"), out, epub});
    QVERIFY(process.waitForFinished(300000));
    const QByteArray json = process.readAllStandardOutput();
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    const QJsonArray records = QJsonDocument::fromJson(json).object().value(QLatin1String("books")).toArray();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first()[QLatin1String("status")].toString(), QStringLiteral("converted"));
    // Three pages in and three out, so no page was dropped or merged into a spread.
    QCOMPARE(records.first()[QLatin1String("pages")].toInt(), 3);
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("manga.djvu")});

    // In the djvused script, n prints the page count, then each select/size pair prints one page's
    // width and height, which gives four lines of output.
    QProcess sizes;
    sizes.start(QStringLiteral("djvused"),
                {QStringLiteral("-e"), QStringLiteral("n; select 1; size; select 2; size; select 3; size"),
                 out + QStringLiteral("/manga.djvu")});
    QVERIFY(sizes.waitForFinished(60000));
    // Pages 1 and 2 keep their pixel sizes, which checks order as well as size; the vector page
    // comes out at 300x150, still twice as wide as tall like its 96x48 source.
    QCOMPARE(QString::fromUtf8(sizes.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("3"), QStringLiteral("width=50 height=70"), QStringLiteral("width=60 height=80"),
                          QStringLiteral("width=300 height=150")}));
}

// QTEST_GUILESS_MAIN builds a main on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestConvertEndToEnd)
#include "tst_convertendtoend.moc"

/*
 * Checks ConverterProgress's static helpers through data-driven rows. The helpers read a leading
 * percentage or a page number from a converter's output line, count pages from the /Count entries
 * of a PDF page tree, and estimate how many pages an EPUB will make. Each _data slot builds a
 * table, and QTest runs the matching slot once per row. A -1 in the table stands for "no value",
 * matched through value_or. The PDF and EPUB checks write real files into a TestTree folder that
 * exists only for that test.
 */
#include "conversion/ConverterProgress.h"
#include "conversion/EpubFixture.h"
#include "support/TestTree.h"

#include <QTest>

class TestConverterProgress : public QObject
{
    Q_OBJECT

private slots:
    void percentLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("percent");
        // A percentage counts only when it opens the line. The rows below give nothing for text
        // with no percentage, for a figure above 100, and for a percentage later in the line.
        QTest::newRow("milestone") << "34% Running transforms on e-book..." << 34;
        QTest::newRow("done") << "100% Updated metadata in PDF" << 100;
        QTest::newRow("plain text") << "Parsing all content..." << -1;
        QTest::newRow("over 100") << "250% nonsense" << -1;
        QTest::newRow("percent inside text") << "Merged 4 instances, 50% saved" << -1;
    }
    void percentLines()
    {
        QFETCH(QString, line);
        QFETCH(int, percent);
        // percentOf returns an optional, and value_or(-1) turns "no value" into the integer the
        // table holds.
        QCOMPARE(ConverterProgress::percentOf(line).value_or(-1), percent);
    }

    void pageLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("page");
        QTest::newRow("page") << "- page #12 -> #12" << 12;
        QTest::newRow("image size") << "  - image size: 2550x3300" << -1;
        // A line with a percentage and ratios but no page in the "#n" form must not yield a page.
        QTest::newRow("summary") << "0.005 bits/pixel; 4.371:1, 77.12% saved" << -1;
    }
    void pageLines()
    {
        QFETCH(QString, line);
        QFETCH(int, page);
        QCOMPARE(ConverterProgress::pageOf(line).value_or(-1), page);
    }

    void pdfPageCounts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("pages");
        QTest::newRow("flat tree") << QByteArray("1 0 obj << /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >> endobj") << 2;
        // The expected 230 means the root's /Count wins over its child's 30. It also means the
        // /Count of 999 on a /Type /Page object is ignored.
        QTest::newRow("nested tree, root largest")
            << QByteArray("<< /Type /Pages /Count 230 /Kids [5 0 R] >>\n<</Type/Pages/Parent 1 0 R/Count 30>>\n"
                          "<< /Type /Page /Count 999 >>")
            << 230;
        // A file with no readable page tree gives 0, not a failure.
        QTest::newRow("no tree") << QByteArray("%PDF-1.7 compressed") << 0;
    }
    void pdfPageCounts()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, pages);
        TestTree tree;
        // writeFile returns the path it wrote, which goes straight into pdfPageCount.
        QCOMPARE(ConverterProgress::pdfPageCount(tree.writeFile(QStringLiteral("a.pdf"), content)), pages);
    }

    void longerBooksAreEstimatedLonger()
    {
        TestTree tree;
        const QString shortBook = tree.path(QStringLiteral("short.epub"));
        const QString longBook = tree.path(QStringLiteral("long.epub"));
        QVERIFY(EpubFixture::write(shortBook, QStringLiteral("S"), QStringList(5, QStringLiteral("A line of text."))));
        QVERIFY(EpubFixture::write(longBook, QStringLiteral("L"), QStringList(4000, QStringLiteral("A line of text."))));
        QCOMPARE(ConverterProgress::estimatedPages(shortBook), 1);
        // 4000 lines against 5 must give more than ten times the pages, so the estimate grows with
        // the text instead of staying at the one-page floor.
        QVERIFY(ConverterProgress::estimatedPages(longBook) > 10 * ConverterProgress::estimatedPages(shortBook));
        // A file that is not a zip archive still gets the one-page floor.
        QCOMPARE(ConverterProgress::estimatedPages(tree.writeFile(QStringLiteral("x.epub"), "not a zip")), 1);
    }
};

QTEST_GUILESS_MAIN(TestConverterProgress)
#include "tst_converterprogress.moc"

/*
 * Checks OutputNaming's two ways of choosing a book's PDF and DjVu paths, into a given folder or
 * beside the source, by comparing exact strings. It also checks unusedIntermediate, which picks a
 * PDF name that no entry of a real temporary tree already uses.
 */
#include "conversion/OutputNaming.h"
#include "support/TestTree.h"

#include <QtTest>

class TestOutputNaming : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void unusedIntermediate_data();
    void unusedIntermediate();
};

void TestOutputNaming::paths_data()
{
    QTest::addColumn<bool>("besideSource");
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("djvu");

    // A trailing separator on the folder gives no doubled separator in the result.
    QTest::newRow("folder with trailing separator")
        << false << QStringLiteral("/out/") << QStringLiteral("/books/a.epub") << QStringLiteral("/out/a.pdf")
        << QStringLiteral("/out/a.djvu");
    QTest::newRow("folder without trailing separator")
        << false << QStringLiteral("/out") << QStringLiteral("/books/a.epub") << QStringLiteral("/out/a.pdf")
        << QStringLiteral("/out/a.djvu");
    // For a.b.epub only ".epub" is replaced, giving a.b.pdf.
    QTest::newRow("only the last extension goes")
        << false << QStringLiteral("/out") << QStringLiteral("/books/a.b.epub") << QStringLiteral("/out/a.b.pdf")
        << QStringLiteral("/out/a.b.djvu");
    // For ".epub" the whole name is the base, so the extensions are appended: .epub.pdf.
    QTest::newRow("leading dot is the whole base")
        << false << QStringLiteral("/out") << QStringLiteral("/books/.epub") << QStringLiteral("/out/.epub.pdf")
        << QStringLiteral("/out/.epub.djvu");
    QTest::newRow("no dot") << false << QStringLiteral("/out") << QStringLiteral("/books/README")
                            << QStringLiteral("/out/README.pdf") << QStringLiteral("/out/README.djvu");
    // The folder text is ignored when the output goes beside the source, so "nonsense" has no
    // effect.
    QTest::newRow("beside the source") << true << QStringLiteral("nonsense") << QStringLiteral("/books/x/a.epub")
                                       << QStringLiteral("/books/x/a.pdf") << QStringLiteral("/books/x/a.djvu");
    // A leading "//" on the source comes out as a single "/".
    QTest::newRow("beside a source under a doubled separator")
        << true << QString() << QStringLiteral("//srv/share/a.epub") << QStringLiteral("/srv/share/a.pdf")
        << QStringLiteral("/srv/share/a.djvu");
}

void TestOutputNaming::paths()
{
    QFETCH(bool, besideSource);
    QFETCH(QString, folderText);
    QFETCH(QString, source);
    QFETCH(QString, pdf);
    QFETCH(QString, djvu);
    const EntryPaths paths = besideSource ? OutputNaming::besideSource(source)
                                          : OutputNaming::inFolder(folderText, source);
    QCOMPARE(paths.pdf, pdf);
    QCOMPARE(paths.djvu, djvu);
}

void TestOutputNaming::unusedIntermediate_data()
{
    QTest::addColumn<QStringList>("files");  // made before the choice
    QTest::addColumn<QStringList>("links");  // dangling links made before the choice
    QTest::addColumn<QString>("expected");   // relative to the fixture root

    QTest::newRow("free name is kept") << QStringList{} << QStringList{} << QStringLiteral("a.pdf");
    // The counter goes before the extension: a.pdf becomes "a (1).pdf".
    QTest::newRow("a user's PDF is avoided") << QStringList{QStringLiteral("a.pdf")} << QStringList{}
                                             << QStringLiteral("a (1).pdf");
    // Counting goes on to the first free number, here 2.
    QTest::newRow("first free alternative")
        << QStringList{QStringLiteral("a.pdf"), QStringLiteral("a (1).pdf")} << QStringList{} << QStringLiteral("a (2).pdf");
    // Writing a.pdf/inside makes a.pdf a folder; any existing entry, not only a file, counts as
    // taken.
    QTest::newRow("a folder of that name is avoided") << QStringList{QStringLiteral("a.pdf/inside")} << QStringList{}
                                                      << QStringLiteral("a (1).pdf");
    // The link points at "nowhere", which does not exist, yet the link's own name still counts as
    // taken.
    QTest::newRow("a dangling link is avoided") << QStringList{} << QStringList{QStringLiteral("a.pdf")}
                                                << QStringLiteral("a (1).pdf");
}

void TestOutputNaming::unusedIntermediate()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QString, expected);
    TestTree tree;
    for (const QString &file : files)
        tree.writeFile(file);
    for (const QString &link : links)
        tree.makeLink(link, tree.path(QStringLiteral("nowhere")));
    QCOMPARE(OutputNaming::unusedIntermediate(tree.path(QStringLiteral("a.pdf"))), tree.path(expected));
}

QTEST_GUILESS_MAIN(TestOutputNaming)
#include "tst_outputnaming.moc"

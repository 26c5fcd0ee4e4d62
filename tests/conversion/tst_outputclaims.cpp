/*
 * Feeds OutputClaims::claim one source and result pair at a time, in row order, against a tree of
 * files, an output folder and a link to "in". It checks that each refusal is empty where the claim
 * is allowed, or that it contains the expected text.
 */
#include "conversion/OutputClaims.h"
#include "support/TestTree.h"

#include <QTest>

// No entry of a run may overwrite its own source or an earlier entry's result.
class TestOutputClaims : public QObject
{
    Q_OBJECT

private slots:
    void claims_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("refusals");

        QTest::newRow("different books") << QStringList{"in/a.epub", "in/b.epub"} << QStringList{"out/a.djvu", "out/b.djvu"}
                                         << QStringList{"", ""};
        QTest::newRow("a DjVu converted beside itself")
            << QStringList{"in/book.djvu"} << QStringList{"in/book.djvu"} << QStringList{"would replace the book itself"};
        // linked-in is a link to "in", so the result resolves to the source itself.
        QTest::newRow("same folder reached through a link")
            << QStringList{"in/book.djvu"} << QStringList{"linked-in/book.djvu"}
            << QStringList{"would replace the book itself"};
        // out/./a.djvu names the same file as out/a.djvu, so the second claim is refused, and the
        // refusal quotes the first source.
        QTest::newRow("two books of one name into one folder")
            << QStringList{"in/a.epub", "other/a.epub"} << QStringList{"out/a.djvu", "out/./a.djvu"}
            << QStringList{"", "in/a.epub\" in this run already gives"};
        QTest::newRow("the same book twice") << QStringList{"in/a.epub", "in/a.epub"}
                                             << QStringList{"out/a.djvu", "out/a.djvu"}
                                             << QStringList{"", "already gives"};
    }
    void claims()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, results);
        QFETCH(QStringList, refusals);

        TestTree tree;
        tree.writeFile(QStringLiteral("in/a.epub"));
        tree.writeFile(QStringLiteral("in/b.epub"));
        tree.writeFile(QStringLiteral("in/book.djvu"));
        tree.writeFile(QStringLiteral("other/a.epub"));
        tree.makeFolder(QStringLiteral("out"));
        tree.makeLink(QStringLiteral("linked-in"), tree.path(QStringLiteral("in")));

        // One OutputClaims holds every claim of a row, because a refusal depends on the claims
        // made before it.
        OutputClaims claims;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const QString refusal = claims.claim(tree.path(sources[i]), tree.path(results[i]));
            // An empty expected refusal means the claim must succeed; otherwise only a substring
            // of the refusal is checked.
            if (refusals[i].isEmpty())
                QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            else
                QVERIFY2(refusal.contains(refusals[i]), qPrintable(refusal));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputClaims)
#include "tst_outputclaims.moc"

/*
 * Checks BookPlanner, which is built from a run id, a private folder and a start folder. Its
 * plan() turns a source path and an output folder into a BookPlan of the source, the final .djvu,
 * and in-progress .pdf and .djvu names that carry the run id. Relative sources and output folders
 * resolve from the start folder, and an empty output folder means the book's own folder. Plans
 * record a refusal or a warning. Planning also removes in-progress files left by a run whose
 * RunFolder is gone, while keeping the user's own files.
 */
#include "conversion/BookPlan.h"
#include "conversion/EpubFixture.h"
#include "conversion/RunFolder.h"
#include "support/TestTree.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

// Each entry's paths are absolute, in-progress names are the run's own, and only
// e-books that overwrite nothing of the user's are converted.
class TestBookPlan : public QObject
{
    Q_OBJECT

    static QString book(TestTree &tree, const QString &relative)
    {
        // The parent folder is made first. An empty string is returned if the fixture cannot be
        // written, which makes the later source comparison fail.
        const QString path = tree.path(relative);
        tree.makeFolder(QFileInfo(relative).path());
        return EpubFixture::write(path, QStringLiteral("T"), {QStringLiteral("text")}) ? path : QString();
    }

private slots:
    void outputFoldersAreResolvedFromTheStartFolder_data()
    {
        QTest::addColumn<QString>("outputFolder");
        QTest::addColumn<QString>("expectedFolder");
        QTest::newRow("dot") << "." << "start";
        QTest::newRow("relative") << "out" << "start/out";
        // -x must be taken as a folder under start, not as an option.
        QTest::newRow("looks like an option") << "-x" << "start/-x";
        // ABS/ is replaced below with the tree root, which makes the folder absolute and
        // independent of start.
        QTest::newRow("absolute") << "ABS/out" << "out";
        // An empty output folder puts the results beside the source, in books.
        QTest::newRow("beside the book") << "" << "books";
    }
    void outputFoldersAreResolvedFromTheStartFolder()
    {
        QFETCH(QString, outputFolder);
        QFETCH(QString, expectedFolder);
        TestTree tree;
        for (const char *folder : {"start/out", "start/-x", "out"})
            tree.makeFolder(QString::fromLatin1(folder));
        const QString source = book(tree, QStringLiteral("books/a.epub"));
        outputFolder.replace(QStringLiteral("ABS/"), tree.root() + QLatin1Char('/'));

        BookPlanner planner(QStringLiteral("Ab12Cd"), tree.makeFolder(QStringLiteral("private")),
                            tree.path(QStringLiteral("start")));
        // ../books/a.epub is relative to start, so it resolves to the tree's books/a.epub.
        const BookPlan plan = planner.plan(QStringLiteral("../books/a.epub"), outputFolder);
        QVERIFY2(plan.convertible(), qPrintable(plan.refusal));
        QCOMPARE(plan.source, source);
        const QString folder = tree.path(expectedFolder);
        QCOMPARE(plan.djvu, folder + QStringLiteral("/a.djvu"));
        QCOMPARE(plan.pdf, folder + QStringLiteral("/a.quorvane-partial-Ab12Cd.pdf"));
        QCOMPARE(plan.partialDjvu, folder + QStringLiteral("/a.quorvane-partial-Ab12Cd.djvu"));
    }

    void refusalsAndWarnings()
    {
        TestTree tree;
        book(tree, QStringLiteral("books/a.epub"));
        book(tree, QStringLiteral("other/a.epub"));
        tree.writeFile(QStringLiteral("books/news.recipe"), "class Recipe: pass\n");
        const QString damaged = book(tree, QStringLiteral("books/cut.epub"));
        // Cutting 30 bytes off the end damages the archive. The test expects it to plan as
        // convertible, with a warning.
        QVERIFY(QFile::resize(damaged, QFileInfo(damaged).size() - 30));
        const QString out = tree.makeFolder(QStringLiteral("out"));

        BookPlanner planner(QStringLiteral("Ab12Cd"), tree.makeFolder(QStringLiteral("private")), tree.root());
        QVERIFY(planner.plan(tree.path(QStringLiteral("books/a.epub")), out).convertible());
        // other/a.epub would give the same out/a.djvu as books/a.epub, which this planner has
        // already planned, so the second plan is refused.
        QVERIFY(planner.plan(tree.path(QStringLiteral("other/a.epub")), out).refusal.contains(QStringLiteral("already gives")));
        QVERIFY(planner.plan(tree.path(QStringLiteral("books/news.recipe")), out).refusal.contains(QStringLiteral("not an e-book")));
        const BookPlan cut = planner.plan(damaged, out);
        QVERIFY(cut.convertible());
        QVERIFY(cut.warning.contains(QStringLiteral("damaged EPUB, the result may be incomplete")));
    }

    void whatADeadRunLeftBesideTheResultsIsCleared()
    {
        TestTree tree;
        const QString privateFolder = tree.makeFolder(QStringLiteral("private"));
        QString deadId;
        {
            // dead goes out of scope at the brace, so by the time of planning only its id remains,
            // used to name a leftover.
            auto dead = RunFolder::create(privateFolder);
            deadId = dead->id();
        }
        const QString leftover = tree.writeFile(QStringLiteral("out/a.quorvane-partial-") + deadId + QStringLiteral(".pdf"));
        const QString users = tree.writeFile(QStringLiteral("out/a.pdf"));
        book(tree, QStringLiteral("books/a.epub"));

        auto run = RunFolder::create(privateFolder);
        BookPlanner planner(run->id(), privateFolder, tree.root());
        // Planning into out must delete the dead run's partial PDF but leave a.pdf, which has no
        // run marker.
        QVERIFY(planner.plan(tree.path(QStringLiteral("books/a.epub")), tree.path(QStringLiteral("out"))).convertible());
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(users));
    }
};

QTEST_GUILESS_MAIN(TestBookPlan)
#include "tst_bookplan.moc"

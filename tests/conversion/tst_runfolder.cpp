/*
 * Tests the two kinds of leftovers a run can clear. RunFolder gives each running copy its own
 * private folder under a shared root and removes the folders of runs that are no longer alive.
 * InProgressName builds the names of output files still being written, and removes those that
 * belong to dead runs. The tests drive both inside TestTree folders, and release RunFolder objects
 * without remove() to imitate a killed run.
 */
#include "conversion/InProgressName.h"
#include "conversion/RunFolder.h"
#include "support/TestTree.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

// Runs of two copies of the program, and what runs that died left behind.
class TestRunFolder : public QObject
{
    Q_OBJECT

private slots:
    void eachRunGetsItsOwnPrivateFolder()
    {
        TestTree tree;
        auto first = RunFolder::create(tree.root());
        auto second = RunFolder::create(tree.root());
        QVERIFY(first->path() != second->path());
        QVERIFY(first->id() != second->id());
        for (const auto *run : {first.get(), second.get()}) {
            struct stat info {};
            // lstat is used so that a link with the folder's name would not pass as a folder. The
            // mode must be exactly owner-only read, write and search.
            QCOMPARE(::lstat(QFile::encodeName(run->path()).constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(info.st_mode & 0777, 0700u);
            QVERIFY(RunFolder::isAlive(tree.root(), run->id()));
        }
    }

    void removingOneRunLeavesTheOtherAlone()
    {
        TestTree tree;
        auto first = RunFolder::create(tree.root());
        auto second = RunFolder::create(tree.root());
        // writeFile takes paths relative to the tree's root, and the run folder sits directly in
        // it, so its file name is enough to reach it.
        tree.writeFile(QFileInfo(second->path()).fileName() + QStringLiteral("/calibre/ebook-convert"));
        first->remove();
        QVERIFY(!QFileInfo::exists(first->path()));
        QVERIFY(QFileInfo::exists(second->path() + QStringLiteral("/calibre/ebook-convert")));
    }

    void aLivingRunIsNeverTakenForAbandoned()
    {
        TestTree tree;
        auto living = RunFolder::create(tree.root());
        // Zero folders are removed: cleanup must never touch the folder of a run that is still
        // alive.
        QCOMPARE(RunFolder::removeAbandoned(tree.root()), 0);
        QVERIFY(QFileInfo::exists(living->path()));
    }

    void foldersOfDeadRunsAreRemovedByTheNextRun()
    {
        TestTree tree;
        QString deadPath;
        QString deadId;
        {
            // Released without remove(): what a killed run leaves.
            auto dead = RunFolder::create(tree.root());
            deadPath = dead->path();
            deadId = dead->id();
            tree.writeFile(QFileInfo(deadPath).fileName() + QStringLiteral("/calibre/half-written"));
        }
        // The folder has outlived its object, yet the run already counts as dead. Creating the
        // next run is what clears the folder, half-written content and all.
        QVERIFY(!RunFolder::isAlive(tree.root(), deadId));
        auto next = RunFolder::create(tree.root());
        QVERIFY(!QFileInfo::exists(deadPath));
        QVERIFY(QFileInfo::exists(next->path()));
    }

    void cleanupLeavesLinksAndForeignNamesAlone()
    {
        TestTree tree;
        const QString outside = tree.makeFolder(QStringLiteral("outside"));
        tree.writeFile(QStringLiteral("outside/precious"));
        // A link and a folder of another name sit inside the private root. Cleanup must keep both
        // and never reach through the link into 'outside'.
        tree.makeLink(QStringLiteral("private/run-linked"), outside);
        tree.writeFile(QStringLiteral("private/notes/kept"));
        RunFolder::removeAbandoned(tree.path(QStringLiteral("private")));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/precious")));
        QVERIFY(QFileInfo(tree.path(QStringLiteral("private/run-linked"))).isSymLink());
        QVERIFY(QFileInfo::exists(tree.path(QStringLiteral("private/notes/kept"))));
    }

    // Ids are looked up as names inside the root: an empty id, one with a slash and one with no
    // folder must all count as not alive.
    void isAliveRefusesNamesThatLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("slash") << QStringLiteral("../x");
        QTest::newRow("unknown") << QStringLiteral("nosuch");
    }
    void isAliveRefusesNamesThatLeaveTheFolder()
    {
        QFETCH(QString, id);
        TestTree tree;
        QVERIFY(!RunFolder::isAlive(tree.root(), id));
    }

    void inProgressNames_data()
    {
        QTest::addColumn<QString>("finalPath");
        QTest::addColumn<QString>("expected");
        // The partial marker and the run id go before the last extension, so the file keeps its
        // type. 'a.b.djvu' splits only at its final dot, and '.epub.pdf' keeps its leading-dot
        // base.
        QTest::newRow("pdf") << QStringLiteral("/out/book.pdf") << QStringLiteral("/out/book.quorvane-partial-Ab12Cd.pdf");
        QTest::newRow("djvu") << QStringLiteral("/out/a.b.djvu") << QStringLiteral("/out/a.b.quorvane-partial-Ab12Cd.djvu");
        QTest::newRow("hidden base") << QStringLiteral("/out/.epub.pdf")
                                     << QStringLiteral("/out/.epub.quorvane-partial-Ab12Cd.pdf");
        // The marker, id and '.pdf' take 28 characters, so 250 x's would make 278, past the 255 a
        // file name may hold. The base is therefore cut to 227 x's, which lands on exactly 255.
        QTest::newRow("long name is shortened")
            << QStringLiteral("/out/") + QString(250, QLatin1Char('x')) + QStringLiteral(".pdf")
            << QStringLiteral("/out/") + QString(255 - 28, QLatin1Char('x')) + QStringLiteral(".quorvane-partial-Ab12Cd.pdf");
    }
    void inProgressNames()
    {
        QFETCH(QString, finalPath);
        QFETCH(QString, expected);
        QCOMPARE(InProgressName::of(finalPath, QStringLiteral("Ab12Cd")), expected);
    }

    void companionNames_data()
    {
        QTest::addColumn<QString>("inProgress");
        QTest::addColumn<QString>("expected");
        // The companion adds '.text' before the extension, also when a ' (2)' number follows the
        // id.
        QTest::newRow("djvu") << QStringLiteral("/out/a.b.quorvane-partial-Ab12Cd.djvu")
                              << QStringLiteral("/out/a.b.quorvane-partial-Ab12Cd.text.djvu");
        QTest::newRow("numbered") << QStringLiteral("/out/a.quorvane-partial-Ab12Cd (2).djvu")
                                  << QStringLiteral("/out/a.quorvane-partial-Ab12Cd (2).text.djvu");
        // The input is already 255 characters long, and adding '.text' would make 260. The base
        // loses 5 more x's: 221 plus the 34-character tail is again 255.
        QTest::newRow("long name is shortened")
            << QStringLiteral("/out/") + QString(255 - 29, QLatin1Char('x')) + QStringLiteral(".quorvane-partial-Ab12Cd.djvu")
            << QStringLiteral("/out/") + QString(255 - 34, QLatin1Char('x'))
                   + QStringLiteral(".quorvane-partial-Ab12Cd.text.djvu");
        // A name without the partial marker has no companion, and the result is an empty text.
        QTest::newRow("a user's file has none") << QStringLiteral("/out/a.djvu") << QString();
    }
    void companionNames()
    {
        QFETCH(QString, inProgress);
        QFETCH(QString, expected);
        QCOMPARE(InProgressName::companionOf(inProgress), expected);
    }

    void onlyTheInProgressFilesOfDeadRunsAreCleared()
    {
        TestTree tree;
        const QString privateFolder = tree.makeFolder(QStringLiteral("private"));
        auto living = RunFolder::create(privateFolder);
        QString deadId;
        {
            auto dead = RunFolder::create(privateFolder);
            deadId = dead->id();
        }
        const QString out = tree.makeFolder(QStringLiteral("out"));
        const QString deadPdf = tree.writeFile(QStringLiteral("out/a.quorvane-partial-") + deadId + QStringLiteral(".pdf"));
        const QString deadDjvu = tree.writeFile(QStringLiteral("out/b.quorvane-partial-") + deadId + QStringLiteral(".djvu"));
        // companionOf gives a full path; cutting off the root and its separator makes it relative
        // again for writeFile.
        const QString deadCompanion = tree.writeFile(InProgressName::companionOf(deadDjvu).mid(tree.root().size() + 1));
        const QString livePdf = tree.writeFile(QStringLiteral("out/c.quorvane-partial-") + living->id() + QStringLiteral(".pdf"));
        const QString usersPdf = tree.writeFile(QStringLiteral("out/a.pdf"));
        const QString usersOther = tree.writeFile(QStringLiteral("out/a.quorvane-partial-") + deadId + QStringLiteral(".txt"));
        const QString linked = tree.makeLink(QStringLiteral("out/d.quorvane-partial-") + deadId + QStringLiteral(".pdf"), usersPdf);

        // Three files go: the dead run's pdf, its djvu and that djvu's companion. Four stay: the
        // living run's file, the user's own pdf, a name with the dead id but a .txt extension, and
        // a link carrying the dead id.
        QCOMPARE(InProgressName::removeAbandoned(out, privateFolder), 3);
        QVERIFY(!QFileInfo::exists(deadPdf));
        QVERIFY(!QFileInfo::exists(deadDjvu));
        QVERIFY(!QFileInfo::exists(deadCompanion));
        // A link is checked as a link, because exists() follows it to its target.
        for (const QString &kept : {livePdf, usersPdf, usersOther, linked})
            QVERIFY2(QFileInfo(kept).isSymLink() || QFileInfo::exists(kept), qPrintable(kept));
    }
};

QTEST_GUILESS_MAIN(TestRunFolder)
#include "tst_runfolder.moc"

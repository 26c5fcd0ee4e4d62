/*
 * Exercises the path and file helpers of FileUtilities and Platform, on real files, folders and
 * symbolic links built in a TestTree. The string helpers are table-driven: normalizePath collapses
 * slashes, folderOf and fileNameOf split a path at the last slash, and withoutExtension drops the
 * last dot suffix. The remaining tests check how the predicates treat links, hidden names, missing
 * paths and empty strings. They also check that deleteFolderTree, removeFile and removeFolder
 * remove what they should without following links or throwing.
 */
#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/Platform.h"
#include "support/TestTree.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

class TestFileUtilities : public QObject
{
    Q_OBJECT

private slots:
    void normalizePath_data();
    void normalizePath();
    void splitPath_data();
    void splitPath();
    void withoutExtension_data();
    void withoutExtension();
    void isFolderAndPathExists();
    void pathChecks_data();
    void pathChecks();
    void deleteFolderTreeRemovesEverything();
    void deleteFolderTreeNeverFollowsLinks();
    void deleteFolderTreeOfLinkRemovesOnlyTheLink();
    void deleteFolderTreeOfNonFolderDoesNothing();
    void removeFileAndFolderIgnoreFailures();
};

void TestFileUtilities::normalizePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("doubled inside") << "/out//a.pdf" << "/out/a.pdf";
    QTest::newRow("relative doubled") << "out//a.pdf" << "out/a.pdf";
    QTest::newRow("leading pair") << "//server/share//a.pdf" << "/server/share/a.pdf";
    // Leading slashes collapse all the way to one, so three or four give one, and //server/share
    // does not keep its double slash.
    QTest::newRow("leading triple") << "///server/a" << "/server/a";
    QTest::newRow("leading single") << "/folder/a" << "/folder/a";
    QTest::newRow("empty") << "" << "";
    // Inner runs get only a single pairwise pass: "a///b" gives "a//b", and "a////b" also gives
    // "a//b" rather than one slash.
    QTest::newRow("one pass: three become two") << "a///b" << "a//b";
    QTest::newRow("one pass: four become two") << "a////b" << "a//b";
    // A path made only of slashes is all leading slashes, so it becomes "/".
    QTest::newRow("only separators") << "////" << "/";
    // Only forward slashes count as separators, so backslashes pass through untouched.
    QTest::newRow("backslash is ordinary") << "a\\\\b" << "a\\\\b";
}

void TestFileUtilities::normalizePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(::normalizePath(path), expected);
}

void TestFileUtilities::splitPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // folderOf keeps the trailing slash, so in every row folderOf(p) + fileNameOf(p) gives back p
    // exactly.
    QTest::newRow("full path") << "/books/a.epub" << "/books/" << "a.epub";
    QTest::newRow("bare name") << "a.epub" << "" << "a.epub";
    QTest::newRow("trailing separator") << "/books/" << "/books/" << "";
    QTest::newRow("root file") << "/a.epub" << "/" << "a.epub";
    QTest::newRow("empty") << "" << "" << "";
    // Non-ASCII letters and a space inside the name do not move the point where the path is split.
    QTest::newRow("non-Latin") << "/книги/ü é.epub" << "/книги/" << "ü é.epub";
}

void TestFileUtilities::splitPath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(folderOf(path), folder);
    QCOMPARE(fileNameOf(path), name);
}

void TestFileUtilities::withoutExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "a.epub" << "a";
    QTest::newRow("last dot only") << "a.b.epub" << "a.b";
    // A name that is only a dot and a suffix is kept whole, so a hidden name is never turned into
    // an empty one; a trailing dot alone is still removed.
    QTest::newRow("leading dot only") << ".epub" << ".epub";
    QTest::newRow("no dot") << "readme" << "readme";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing dot") << "a." << "a";
}

void TestFileUtilities::withoutExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(::withoutExtension(name), expected);
}

void TestFileUtilities::isFolderAndPathExists()
{
    TestTree tree;
    const QString file = tree.writeFile(QStringLiteral("f.txt"));
    const QString folder = tree.makeFolder(QStringLiteral("d"));
    const QString folderLink = tree.makeLink(QStringLiteral("dl"), folder);
    const QString dangling = tree.makeLink(QStringLiteral("dangling"), tree.path(QStringLiteral("none")));

    // isFolder follows a link to its folder, so dl counts as a folder; pathExists is false for the
    // dangling link, so it also judges a link by its target.
    QVERIFY(!isFolder(QString()));
    QVERIFY(!isFolder(file));
    QVERIFY(isFolder(folder));
    QVERIFY(isFolder(folderLink));
    QVERIFY(!isFolder(tree.path(QStringLiteral("missing"))));

    QVERIFY(pathExists(file));
    QVERIFY(pathExists(folder));
    QVERIFY(!pathExists(QString()));
    QVERIFY(!pathExists(dangling));
    QVERIFY(!pathExists(tree.path(QStringLiteral("missing"))));
}

void TestFileUtilities::pathChecks_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("folder");
    QTest::newRow("regular file") << "plain.txt" << false << false << false;
    QTest::newRow("hidden file") << ".hidden" << true << false << false;
    QTest::newRow("folder") << "dir" << false << false << true;
    QTest::newRow("hidden folder") << ".dir" << true << false << true;
    QTest::newRow("link to folder") << "link" << false << true << true;
    QTest::newRow("hidden link to a file") << ".filelink" << true << true << false;
}

void TestFileUtilities::pathChecks()
{
    QFETCH(QString, relative);
    QFETCH(bool, hidden);
    QFETCH(bool, link);
    QFETCH(bool, folder);
    // The tree is rebuilt for each row, so every row sees the same six entries and checks only one
    // of them.
    TestTree tree;
    tree.writeFile(QStringLiteral("plain.txt"));
    tree.writeFile(QStringLiteral(".hidden"));
    tree.makeFolder(QStringLiteral("dir"));
    tree.makeFolder(QStringLiteral(".dir"));
    tree.makeLink(QStringLiteral("link"), tree.path(QStringLiteral("dir")));
    tree.makeLink(QStringLiteral(".filelink"), tree.path(QStringLiteral("plain.txt")));
    const QString path = tree.path(relative);
    // Names starting with a dot are hidden; isSymbolicLink looks at the entry itself, while
    // isFolder follows the link, so "link" counts as a folder and ".filelink" does not.
    QCOMPARE(Platform::isHiddenName(path), hidden);
    QCOMPARE(Platform::isSymbolicLink(path), link);
    QCOMPARE(isFolder(path), folder);
    // None of the entries is made read-only, so isReadOnly must be false in every row.
    QVERIFY(!Platform::isReadOnly(path));
    // On a missing path, isSymbolicLink throws Failure instead of returning false.
    QVERIFY_THROWS_EXCEPTION(Failure, Platform::isSymbolicLink(tree.path(QStringLiteral("missing"))));
}

void TestFileUtilities::deleteFolderTreeRemovesEverything()
{
    TestTree tree;
    const QString top = tree.makeFolder(QStringLiteral("top"));
    const QString readOnly = tree.writeFile(QStringLiteral("top/ro.txt"));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    tree.writeFile(QStringLiteral("top/.hidden/a.txt"));
    tree.writeFile(QStringLiteral("top/.hidden/deeper/b.txt"));
    // locked keeps only read and execute permission, so deleting c.txt inside it cannot simply
    // unlink; deleteFolderTree must still clear it, together with the read-only file and the two
    // levels of hidden folders.
    const QString locked = tree.makeFolder(QStringLiteral("top/locked"));
    tree.writeFile(QStringLiteral("top/locked/c.txt"));
    ::chmod(QFile::encodeName(locked).constData(), S_IRUSR | S_IXUSR);

    deleteFolderTree(top);
    QVERIFY(!pathExists(top));
}

void TestFileUtilities::deleteFolderTreeNeverFollowsLinks()
{
    TestTree tree;
    const QString outsideFile = tree.writeFile(QStringLiteral("outside/keep.txt"));
    const QString top = tree.makeFolder(QStringLiteral("top"));
    // Links to an outside folder, to an outside file and one back to top itself: a delete that
    // followed them would remove keep.txt or loop forever.
    tree.makeLink(QStringLiteral("top/to-folder"), tree.path(QStringLiteral("outside")));
    tree.makeLink(QStringLiteral("top/to-file"), outsideFile);
    tree.makeLink(QStringLiteral("top/sub/cycle"), top);

    deleteFolderTree(top);
    QVERIFY(!pathExists(top));
    QVERIFY(QFile::exists(outsideFile));
}

void TestFileUtilities::deleteFolderTreeOfLinkRemovesOnlyTheLink()
{
    TestTree tree;
    const QString keep = tree.writeFile(QStringLiteral("real/keep.txt"));
    const QString link = tree.makeLink(QStringLiteral("link"), tree.path(QStringLiteral("real")));
    // Given a link to a folder, only the link goes; the folder it points at and its contents stay.
    deleteFolderTree(link);
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(keep));
}

void TestFileUtilities::deleteFolderTreeOfNonFolderDoesNothing()
{
    TestTree tree;
    const QString file = tree.writeFile(QStringLiteral("file.txt"));
    // A plain file, a missing path and an empty string are each ignored without failure, and the
    // file survives.
    deleteFolderTree(file);
    deleteFolderTree(tree.path(QStringLiteral("missing")));
    deleteFolderTree(QString());
    QVERIFY(QFile::exists(file));
}

void TestFileUtilities::removeFileAndFolderIgnoreFailures()
{
    TestTree tree;
    const QString folder = tree.makeFolder(QStringLiteral("full"));
    const QString file = tree.writeFile(QStringLiteral("full/f.txt"));
    removeFolder(folder); // not empty: stays, no failure
    QVERIFY(isFolder(folder));
    removeFile(folder); // a folder is no file
    QVERIFY(isFolder(folder));
    removeFile(file);
    QVERIFY(!pathExists(file));
    // Removing the file again after it is gone must not fail.
    removeFile(file);
    // The folder is empty by now, so removeFolder succeeds this time.
    removeFolder(folder);
    QVERIFY(!pathExists(folder));
}

QTEST_GUILESS_MAIN(TestFileUtilities)
#include "tst_fileutilities.moc"

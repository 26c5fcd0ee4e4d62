/*
 * Tests the building blocks of the folder scan: the case-insensitive wildcard matcher, the check
 * for names with control or non-UTF-8 characters, the regular-file test, the listing of one
 * folder, and the whole-tree scan with its natural order. Most cases share Fixture, a tree that
 * mixes links, hidden and tilde names, other scripts, control characters, a pipe and names that
 * are not UTF-8. initTestCase drops root rights first, so the permission cases have meaning.
 */
#include "common/StepTrap.h"
#include "filelist/FileListFakes.h"
#include "filelist/FolderScan.h"
#include "filelist/PrivilegeDrop.h"
#include "filelist/WildcardPattern.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList relativeTo(const QString &root, const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path);
    return result;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A folder whose name is not UTF-8 cannot travel through QString, so it is made
// and removed by its bytes.
class RawFolder
{
public:
    // A file fileName in a new folder rawName of the tree; with an empty rawName, a
    // file directly in the tree.
    RawFolder(const TestTree &tree, const QByteArray &rawName, const QByteArray &fileName)
        : m_folder(QFile::encodeName(tree.root()) + '/' + rawName)
        , m_file(m_folder + '/' + fileName)
        , m_ownsFolder(!rawName.isEmpty())
    {
        // With an empty rawName, m_folder is the tree itself followed by a bare '/', so it must be
        // neither made nor removed.
        if (m_ownsFolder)
            ::mkdir(m_folder.constData(), 0755);
        // fopen takes the bytes as they are, and closing at once leaves an empty file.
        if (FILE *out = std::fopen(m_file.constData(), "w"))
            std::fclose(out);
    }
    ~RawFolder()
    {
        ::unlink(m_file.constData());
        // The file goes first, because rmdir refuses a folder that still holds it.
        if (m_ownsFolder)
            ::rmdir(m_folder.constData());
    }

private:
    QByteArray m_folder;
    // This is declared after m_folder, so it is built from an m_folder that is already set.
    QByteArray m_file;
    bool m_ownsFolder;
};

// Three levels, hidden entries, "~" names, names in other scripts and with control
// characters, links (one of them a cycle), a folder whose name matches the pattern,
// a named pipe and a dangling link.
struct Fixture
{
    Fixture();

    TestTree tree;
    // These are declared after tree, so they are made once the tree exists and destroyed before
    // it. Their bytes-only entries are therefore gone before the tree is cleared.
    RawFolder invalidName{tree, QByteArray("invalid\xff"), QByteArray("l.epub")};
    RawFolder invalidFileName{tree, QByteArray(), QByteArray("m\xfe.epub")};
};

Fixture::Fixture()
{
    tree.writeFile(QStringLiteral("a.epub"));
    tree.writeFile(QStringLiteral("B.EPUB"));
    tree.writeFile(QStringLiteral("notes.txt"));
    // Names starting with '~' are expected to be left out of every scan.
    tree.writeFile(QStringLiteral("~temp.epub"));
    tree.writeFile(QStringLiteral(".hidden.epub"));
    // A file name with a control character is still listed, unlike the folders with such names
    // further down.
    tree.writeFile(QStringLiteral("x\x02y.epub"));
    // A link to a file counts as a file; the dangling link does not.
    tree.makeLink(QStringLiteral("link.epub"), tree.path(QStringLiteral("a.epub")));
    tree.makeLink(QStringLiteral("dangling.epub"), tree.path(QStringLiteral("missing.epub")));
    ::mkfifo(QFile::encodeName(tree.path(QStringLiteral("pipe.epub"))).constData(), 0644);
    // A folder whose name matches the pattern is entered, but it is never listed itself.
    tree.writeFile(QStringLiteral("dir.epub/inside.epub"));
    tree.writeFile(QStringLiteral("one/c.epub"));
    tree.writeFile(QStringLiteral("one/README"));
    tree.writeFile(QStringLiteral("one/~c.epub"));
    tree.writeFile(QStringLiteral("one/two/d.epub"));
    tree.writeFile(QStringLiteral("one/two/readme.txt"));
    tree.writeFile(QStringLiteral("one/two/three/e.epub"));
    tree.writeFile(QStringLiteral(".hiddendir/f.epub"));
    tree.writeFile(QStringLiteral("Ünïcødé/g.epub"));
    tree.writeFile(QStringLiteral("日本/h.epub"));
    tree.writeFile(QStringLiteral("bad\x01name/i.epub"));
    tree.writeFile(QStringLiteral("bad\u0085name/k.epub"));
    // This forms a cycle. The expected lists hold each file once, so links to folders below the
    // chosen one are not followed.
    tree.makeLink(QStringLiteral("one/two/three/loop"), tree.root());
    // This is a second way into 'one'. No linkdir entry appears in the scans, while
    // chosenFolderMayBeALink starts from it.
    tree.makeLink(QStringLiteral("linkdir"), tree.path(QStringLiteral("one")));
}

// The scan the program runs: the folder's collection, then the files of each folder
// of it. The result is the count of names left out for not being UTF-8.
int scanInto(InputList &list, const QString &folder, const QString &pattern, ScriptedPrompts &prompts)
{
    // StepTrap reports through the prompts, so an empty asked list afterwards shows the scan
    // raised no message.
    StepTrap trap(prompts, QStringLiteral("test "));
    return addFolderTree(list, folder, pattern, trap, 100, 102);
}

} // namespace

class TestFolderScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wildcard_data();
    void wildcard();
    void badNameChars_data();
    void badNameChars();
    void existingFile_data();
    void existingFile();
    void scan_data();
    void scan();
    void naturalOrder_data();
    void naturalOrder();
    void chosenFolderMayBeALink();
    void permissions_data();
    void permissions();
    void listingFailures();
};

void TestFolderScan::initTestCase()
{
    DropRootForPermissionTests();
}

void TestFolderScan::wildcard_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("extension") << "*.epub" << "book.epub" << true;
    QTest::newRow("extension in other case") << "*.epub" << "BOOK.EpUb" << true;
    QTest::newRow("other extension") << "*.epub" << "book.pdf" << false;
    QTest::newRow("extension must end the name") << "*.epub" << "book.epubx" << false;
    // '*.*' matches any name, even one without a dot or with only a leading dot.
    QTest::newRow("star-dot-star, no dot") << "*.*" << "README" << true;
    QTest::newRow("star-dot-star, dot") << "*.*" << ".profile" << true;
    QTest::newRow("star alone") << "*" << "anything.at.all" << true;
    QTest::newRow("question mark is one character") << "*.e?ub" << "a.epub" << true;
    QTest::newRow("question mark needs one character") << "?.epub" << ".epub" << false;
    // A character outside the basic plane is two UTF-16 units, but it still takes a single '?'.
    QTest::newRow("question mark takes a non-BMP letter") << "?.epub" << "😀.epub" << true;
    QTest::newRow("two dots in a row") << "*..epub" << "a.epub" << false;
    QTest::newRow("two dots in a row, literally") << "*..epub" << "a..epub" << true;
    QTest::newRow("star in the middle") << "*.ep*" << "a.epub" << true;
    QTest::newRow("non-Latin letters fold") << "*.ÉPUB" << "книга.épub" << true;
    // Twenty 'a's and no 'b' give a backtracking matcher many splits to try, and the result must
    // still be false.
    QTest::newRow("backtracking") << "*a*b" << "aaaaaaaaaaaaaaaaaaaac" << false;
    QTest::newRow("empty pattern") << "" << "a" << false;
    QTest::newRow("name ending in extension tail") << "book.*" << "book" << true;
    // '[' and '{' differ by 32, as 'A' and 'a' do, but they are not letters, so they must not be
    // folded together.
    QTest::newRow("only letters fold") << "*.[" << "a.{" << false;
}

void TestFolderScan::wildcard()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(WildcardPattern(pattern).matches(name), expected);
}

void TestFolderScan::badNameChars_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("expected");
    QTest::newRow("plain") << QByteArray("Books") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("question mark is fine") << QByteArray("What?") << false;
    QTest::newRow("UTF-8 letters") << QByteArray("Ünïcødé 日本") << false;
    // No-break space (160) lies just past the C1 range of 128 to 159, which counts as bad.
    QTest::newRow("no-break space (160)") << QByteArray("a\xc2\xa0z") << false;
    QTest::newRow("control character") << QByteArray("a\x01z") << true;
    QTest::newRow("tab") << QByteArray("a\tz") << true;
    QTest::newRow("delete (127)") << QByteArray("a\x7fz") << true;
    QTest::newRow("C1 control (133)") << QByteArray("a\xc2\x85z") << true;
    QTest::newRow("C1 control (159)") << QByteArray("a\xc2\x9fz") << true;
    QTest::newRow("invalid UTF-8") << QByteArray("a\xffz") << true;
    // A lead byte whose sequence is cut off is invalid as well.
    QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xc3") << true;
}

void TestFolderScan::badNameChars()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, expected);
    QCOMPARE(hasBadNameChars(raw), expected);
    // A stateless decoder reports the cut sequence as an error at once instead of waiting for more
    // bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(raw);
    // Where the bytes decode, the text form must give the same answer.
    if (!decoder.hasError())
        QCOMPARE(hasBadNameChars(text), expected);
}

void TestFolderScan::existingFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("expected");
    QTest::newRow("file") << "a.epub" << true;
    QTest::newRow("link to a file") << "link.epub" << true;
    QTest::newRow("folder") << "one" << false;
    QTest::newRow("missing") << "missing.epub" << false;
    QTest::newRow("dangling link") << "dangling.epub" << false;
    QTest::newRow("named pipe") << "pipe.epub" << false;
    // A NUL inside the path is refused rather than cut at the NUL, which would have found a.epub.
    QTest::newRow("embedded NUL") << QStringLiteral("a.epub") + QChar(0) + QStringLiteral("x") << false;
}

void TestFolderScan::existingFile()
{
    QFETCH(QString, relative);
    QFETCH(bool, expected);
    Fixture fixture;
    const TestTree &tree = fixture.tree;
    QCOMPARE(isExistingFile(tree.path(relative)), expected);
    // An empty path is never a file.
    QVERIFY(!isExistingFile(QString()));
}

void TestFolderScan::scan_data()
{
    QTest::addColumn<QString>("answer");
    // In the order the scan gives: each folder's files, then its subfolders with
    // everything below them, both in natural order.
    QTest::addColumn<QStringList>("expected");
    // Names that are not UTF-8 cannot come back to their own bytes through a path
    // text, so they are counted for the user instead of listed: the folder
    // "invalid\xff" whatever the pattern, the file "m\xfe.epub" where it matches.
    QTest::addColumn<int>("unreadable");
    const QStringList epubs{QStringLiteral("a.epub"), QStringLiteral("B.EPUB"), QStringLiteral("link.epub"),
                            QStringLiteral("x\x02y.epub"), QStringLiteral(".hiddendir/f.epub"),
                            QStringLiteral("dir.epub/inside.epub"), QStringLiteral("one/c.epub"),
                            QStringLiteral("one/two/d.epub"), QStringLiteral("one/two/three/e.epub"),
                            QStringLiteral("Ünïcødé/g.epub"), QStringLiteral("日本/h.epub")};
    const QStringList texts{QStringLiteral("notes.txt"), QStringLiteral("one/two/readme.txt")};
    // Matching ignores case, so B.EPUB is found and 'EPUB' gives the same list. '~' names, the
    // pipe, the dangling link, linkdir and the folders named with control characters never appear.
    QTest::newRow("epub") << "epub" << epubs << 2;
    QTest::newRow("letter case does not matter") << "EPUB" << epubs << 2;
    // The answer is placed after '*.', so its own wildcards work: 'E?U*' becomes '*.E?U*'.
    QTest::newRow("wildcards pass into the pattern") << "E?U*" << epubs << 2;
    QTest::newRow("txt") << "txt" << texts << 1;
    QTest::newRow("every file")
        << "*"
        << QStringList{QStringLiteral("a.epub"), QStringLiteral("B.EPUB"), QStringLiteral("link.epub"),
                       QStringLiteral("notes.txt"), QStringLiteral("x\x02y.epub"), QStringLiteral(".hiddendir/f.epub"),
                       QStringLiteral("dir.epub/inside.epub"), QStringLiteral("one/c.epub"), QStringLiteral("one/README"),
                       QStringLiteral("one/two/d.epub"), QStringLiteral("one/two/readme.txt"),
                       QStringLiteral("one/two/three/e.epub"), QStringLiteral("Ünïcødé/g.epub"),
                       QStringLiteral("日本/h.epub")}
        << 2;
    // '*..epub' needs two dots in a row, which no name here has, so only the bad folder is
    // counted.
    QTest::newRow("leading dot matches nothing") << ".epub" << QStringList() << 1;
}

void TestFolderScan::scan()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QFETCH(int, unreadable);
    Fixture fixture;
    const TestTree &tree = fixture.tree;
    StringList list;
    ScriptedPrompts prompts;
    // The answer becomes the pattern '*.' plus itself, so 'txt' gives '*.txt'.
    QCOMPARE(scanInto(list, tree.root(), QStringLiteral("*.") + answer, prompts), unreadable);

    QCOMPARE(relativeTo(tree.root(), list.items), expected);
    QVERIFY(prompts.asked.isEmpty());
}

void TestFolderScan::naturalOrder_data()
{
    QTest::addColumn<QStringList>("created"); // in an order the file system is unlikely to keep
    QTest::addColumn<QStringList>("expected");
    QStringList numbered;
    for (int number = 1; number <= 12; ++number)
        numbered.append(QStringLiteral("Book %1.epub").arg(number));
    QStringList shuffled = numbered;
    // The list is reversed and then two entries are swapped, so the creation order is neither
    // sorted nor reverse sorted.
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[7]);
    // 'Book 2' comes before 'Book 10' because digit runs compare by their value.
    QTest::newRow("numbers by their value") << shuffled << numbered;
    QTest::newRow("letter case does not decide")
        << QStringList{"zeta.epub", "Beta.epub", "alpha 10.epub", "ALPHA 9.epub", "beta.epub"}
        << QStringList{"ALPHA 9.epub", "alpha 10.epub", "Beta.epub", "beta.epub", "zeta.epub"};
    // Within each folder its files come first, then each subfolder in natural order with
    // everything below it. So 'Appendix 3' precedes 'Appendix 20', and 'Part 10' comes last.
    QTest::newRow("depth first, subfolders in natural order after the folder's files")
        << QStringList{"Part 10/a.epub", "part 2/b.epub", "part 2/Extra/c.epub", "Part 1/d.epub", "z.epub",
                       "part 2/Appendix 3/e.epub", "part 2/Appendix 20/f.epub", "A.epub"}
        << QStringList{"A.epub",         "z.epub",          "Part 1/d.epub",
                       "part 2/b.epub",  "part 2/Appendix 3/e.epub", "part 2/Appendix 20/f.epub",
                       "part 2/Extra/c.epub", "Part 10/a.epub"};
}

void TestFolderScan::naturalOrder()
{
    QFETCH(QStringList, created);
    QFETCH(QStringList, expected);
    TestTree tree;
    for (const QString &file : created)
        tree.writeFile(file);
    StringList list;
    ScriptedPrompts prompts;
    QCOMPARE(scanInto(list, tree.root(), QStringLiteral("*.epub"), prompts), 0);
    QCOMPARE(relativeTo(tree.root(), list.items), expected);
    // A single folder's names come in the same order.
    QStringList direct;
    for (const QString &file : expected) {
        if (!file.contains(QLatin1Char('/')))
            direct.append(file);
    }
    // listFolderFiles gives the bare names in that one folder, with nothing from its subfolders.
    QCOMPARE(listFolderFiles(tree.root(), QStringLiteral("*.epub")), direct);
}

void TestFolderScan::chosenFolderMayBeALink()
{
    Fixture fixture;
    const TestTree &tree = fixture.tree;
    StringList list;
    ScriptedPrompts prompts;
    // The results keep the link's own path and are not resolved to 'one'.
    scanInto(list, tree.path(QStringLiteral("linkdir")), QStringLiteral("*.epub"), prompts);
    QCOMPARE(sorted(relativeTo(tree.root(), list.items)),
             sorted({QStringLiteral("linkdir/c.epub"), QStringLiteral("linkdir/two/d.epub"),
                     QStringLiteral("linkdir/two/three/e.epub")}));
}

void TestFolderScan::permissions_data()
{
    QTest::addColumn<QString>("protectedPath");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    // Mode 0 blocks reading, and 0444 allows reading but not searching, so the files inside cannot
    // be reached. Either way 'shut' and everything beneath it drop out silently, and the rest is
    // still listed.
    QTest::newRow("unreadable folder is left out, the scan goes on")
        << "shut" << 0 << QStringList{QStringLiteral("a.epub"), QStringLiteral("open/b.epub")};
    QTest::newRow("folder without search right is left out")
        << "shut" << 0444 << QStringList{QStringLiteral("a.epub"), QStringLiteral("open/b.epub")};
    // Here 'shut' stays open, so all five files are listed, the read-only hidden one too.
    QTest::newRow("read-only hidden file is listed")
        << ".hidden.epub" << 0444
        << QStringList{QStringLiteral("a.epub"), QStringLiteral(".hidden.epub"), QStringLiteral("open/b.epub"),
                       QStringLiteral("shut/c.epub"), QStringLiteral("shut/deeper/d.epub")};
}

void TestFolderScan::permissions()
{
    QFETCH(QString, protectedPath);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    if (!TestTree::permissionsAreEnforced())
        QSKIP("permissions are not enforced for this user");
    TestTree tree;
    tree.writeFile(QStringLiteral("a.epub"));
    tree.writeFile(QStringLiteral(".hidden.epub"));
    tree.writeFile(QStringLiteral("open/b.epub"));
    tree.writeFile(QStringLiteral("shut/c.epub"));
    tree.writeFile(QStringLiteral("shut/deeper/d.epub"));
    const QByteArray target = QFile::encodeName(tree.path(protectedPath));
    QCOMPARE(::chmod(target.constData(), mode_t(mode)), 0);
    const auto restore = qScopeGuard([&] { ::chmod(target.constData(), 0755); }); // so the fixture can be removed

    StringList list;
    ScriptedPrompts prompts;
    scanInto(list, tree.root(), QStringLiteral("*.epub"), prompts);
    QCOMPARE(sorted(relativeTo(tree.root(), list.items)), sorted(expected));
    // No message comes: a folder left out for its permissions is not reported to the user.
    QVERIFY(prompts.asked.isEmpty());
}

void TestFolderScan::listingFailures()
{
    TestTree tree;
    // A missing folder gives an empty list rather than a failure, and a trailing separator is
    // accepted.
    QCOMPARE(listFolderFiles(tree.path(QStringLiteral("missing")), QStringLiteral("*.*")), QStringList());
    tree.writeFile(QStringLiteral("shut/a.epub"));
    QCOMPARE(listFolderFiles(tree.path(QStringLiteral("shut/")), QStringLiteral("*.*")),
             QStringList{QStringLiteral("a.epub")});
    // The checks above run for any user; only the unreadable-folder case needs permissions in
    // force.
    if (!TestTree::permissionsAreEnforced())
        QSKIP("permissions are not enforced for this user");
    const QByteArray shut = QFile::encodeName(tree.path(QStringLiteral("shut")));
    ::chmod(shut.constData(), 0);
    const auto restore = qScopeGuard([&] { ::chmod(shut.constData(), 0755); });
    try {
        // Unlike a missing folder, an unreadable one throws, and the failure carries
        // PermissionDenied.
        listFolderFiles(tree.path(QStringLiteral("shut")), QStringLiteral("*.*"));
        QFAIL("an unreadable folder must be a failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), int(Failure::PermissionDenied));
    }
}

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"

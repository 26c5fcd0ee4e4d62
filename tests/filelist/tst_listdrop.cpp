/*
 * Drives InputListView with synthetic drag-enter, drag-move and drop events over a TestTree
 * fixture of files, folders, links and a named pipe. Each test checks which paths end up listed
 * and what ScriptedPrompts was asked to show. init builds a fresh tree, resets the scripted
 * prompts and creates a view wired to them, and cleanup deletes the view and the tree, so no test
 * sees another's items or messages. Listed paths are read back through texts and compared folder
 * by folder as sets, since files within one folder arrive in the file system's order.
 */
#include "filelist/InputListView.h"
#include "filelist/PrivilegeDrop.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QMimeData>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads item texts in view order using indices 1 through count(), the range this test passes to
// itemText; an empty view gives an empty list.
QStringList texts(const InputListView &view)
{
    QStringList result;
    for (int i = 1; i <= view.count(); ++i)
        result.append(view.itemText(i));
    return result;
}

// Maps fixture-relative paths to file URLs of their absolute paths under the tree, in the given
// order, so the URL list follows the order of the dropped rows.
QList<QUrl> localUrls(const TestTree &tree, const QStringList &relative)
{
    QList<QUrl> urls;
    for (const QString &path : relative)
        urls.append(QUrl::fromLocalFile(tree.path(path)));
    return urls;
}

// What the view answers to a drag entering and moving over it, and whether it
// took the drop.
struct DragOutcome
{
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
};

// Sends enter, move and drop to the viewport in that order, all at one point with a copy action,
// and records each acceptance. Every event is sent even when the one before it was refused, so a
// test can check that a refused enter is followed by a refused drop.
DragOutcome dragAndDrop(InputListView &view, const QMimeData &data)
{
    DragOutcome outcome;
    const QPoint pos(20, 20);
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    outcome.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    outcome.moveAccepted = move.isAccepted();
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    outcome.dropAccepted = drop.isAccepted();
    return outcome;
}

// Files of a folder come in the file system's order; compare each folder's
// group as a set, keeping the order of the groups.
QStringList sortedWithinGroups(const QStringList &paths)
{
    QStringList result;
    QStringList group;
    QString groupFolder;
    // Sorts the pending group, appends it and empties it; flushing an empty group, as on the first
    // folder change, adds nothing.
    auto flush = [&] {
        group.sort();
        result += group;
        group.clear();
    };
    // Consecutive paths with the same text before their last '/' form one group. For [A/two,
    // A/one, B/x, A/z] the result is [A/one, A/two, B/x, A/z]: the second A run is a separate
    // group, and A/sub is a different folder from A.
    for (const QString &path : paths) {
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        if (folder != groupFolder)
            flush();
        groupFolder = folder;
        group.append(path);
    }
    // The last run has no folder change after it, so it is flushed here.
    flush();
    return result;
}

} // namespace

class TestListDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedDrags_data();
    void refusedDrags();
    void drops_data();
    void drops();
    void namesThatAreNotUtf8AreCountedOnce();
    void withoutPromptsNothingIsTaken();
    void failureKeepsTheListAndGoesOn();

private:
    void buildFixture();

    TestTree *m_tree = nullptr;
    InputListView *m_view = nullptr;
    // A value member: init reassigns it before each test, and the view keeps its address.
    ScriptedPrompts m_prompts;
};

void TestListDrop::initTestCase()
{
    DropRootForPermissionTests();
}

void TestListDrop::init()
{
    m_tree = new TestTree;
    buildFixture();
    m_prompts = ScriptedPrompts();
    m_view = new InputListView;
    // The context name given here reappears in the first report that failureKeepsTheListAndGoesOn
    // checks.
    m_view->setPrompts(&m_prompts, QStringLiteral("Form1.ListView1_OLEDragDrop"));
}

void TestListDrop::cleanup()
{
    // The view is deleted before the tree, in the reverse order of creation.
    delete m_view;
    delete m_tree;
}

void TestListDrop::buildFixture()
{
    // Loose files, folder A with extensionless, ~ and dot files and two nested subfolders, folder
    // B with one file, a link to a file, a link to a missing file, and a named pipe with a
    // book-like name.
    m_tree->writeFile(QStringLiteral("loose/notes.txt"));
    m_tree->writeFile(QStringLiteral("loose/book.epub"));
    m_tree->writeFile(QStringLiteral("A/one.epub"));
    m_tree->writeFile(QStringLiteral("A/two.txt"));
    m_tree->writeFile(QStringLiteral("A/README"));
    m_tree->writeFile(QStringLiteral("A/~lock.epub"));
    m_tree->writeFile(QStringLiteral("A/.hidden.epub"));
    m_tree->writeFile(QStringLiteral("A/sub/three.pdf"));
    m_tree->writeFile(QStringLiteral("A/sub/deeper/four.epub"));
    // A/sub/back points at A, which makes a cycle; the folderA expectation lists each file once,
    // so a folder walk must not follow this link back into A.
    m_tree->makeLink(QStringLiteral("A/sub/back"), m_tree->path(QStringLiteral("A")));
    m_tree->writeFile(QStringLiteral("B/five.epub"));
    m_tree->makeLink(QStringLiteral("loose/link.epub"), m_tree->path(QStringLiteral("loose/book.epub")));
    // loose/gone.epub is never written, so this link dangles.
    m_tree->makeLink(QStringLiteral("loose/dangling.epub"), m_tree->path(QStringLiteral("loose/gone.epub")));
    ::mkfifo(QFile::encodeName(m_tree->path(QStringLiteral("loose/pipe.epub"))).constData(), 0644);
}

void TestListDrop::refusedDrags_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "text";
    QTest::newRow("image") << "image";
    QTest::newRow("web address") << "web";
    QTest::newRow("nothing") << "empty";
}

void TestListDrop::refusedDrags()
{
    QFETCH(QString, kind);
    QMimeData data;
    // Only the web row carries URLs, and they are not local files. The empty row passes through
    // every branch and leaves the data with no format at all.
    if (kind == QLatin1String("text"))
        data.setText(QStringLiteral("/some/path.epub"));
    else if (kind == QLatin1String("image"))
        data.setImageData(QImage(4, 4, QImage::Format_RGB32));
    else if (kind == QLatin1String("web"))
        data.setUrls({QUrl(QStringLiteral("https://example.org/book.epub"))});

    // Every kind must be refused from the enter event on, and nothing may be appended.
    const DragOutcome outcome = dragAndDrop(*m_view, data);
    QVERIFY(!outcome.enterAccepted);
    QVERIFY(!outcome.moveAccepted);
    QVERIFY(!outcome.dropAccepted);
    QCOMPARE(m_view->count(), 0);
}

void TestListDrop::drops_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    // Dropped paths that are not regular files (nor links to one), named in one message.
    QTest::addColumn<QStringList>("refused");
    const QStringList none;
    // Folder A as a walk lists it: ~lock.epub and .hidden.epub are left out, although the
    // hidden-and-~ row shows they are taken when dropped one by one.
    const QStringList folderA{"A/README", "A/one.epub", "A/two.txt", "A/sub/three.pdf", "A/sub/deeper/four.epub"};
    QTest::newRow("one text file") << QStringList() << QStringList{"loose/notes.txt"} << QStringList{"loose/notes.txt"}
                                   << none;
    // A drop appends even a path that is already listed, so the same file appears twice.
    QTest::newRow("file already listed")
        << QStringList{"loose/book.epub"} << QStringList{"loose/book.epub"}
        << QStringList{"loose/book.epub", "loose/book.epub"} << none;
    QTest::newRow("file that is gone is refused")
        << QStringList() << QStringList{"loose/gone.epub"} << QStringList() << QStringList{"loose/gone.epub"};
    QTest::newRow("link to a file is taken")
        << QStringList() << QStringList{"loose/link.epub"} << QStringList{"loose/link.epub"} << none;
    // Refused items are skipped without stopping the drop; the book and B's file are still taken,
    // in drop order.
    QTest::newRow("named pipe and dangling link refused, the rest taken")
        << QStringList() << QStringList{"loose/pipe.epub", "loose/book.epub", "loose/dangling.epub", "B"}
        << QStringList{"loose/book.epub", "B/five.epub"} << QStringList{"loose/pipe.epub", "loose/dangling.epub"};
    QTest::newRow("hidden and ~ files dropped one by one")
        << QStringList() << QStringList{"A/~lock.epub", "A/.hidden.epub"}
        << QStringList{"A/~lock.epub", "A/.hidden.epub"} << none;
    QTest::newRow("a folder") << QStringList() << QStringList{"A"} << folderA << none;
    QTest::newRow("two folders") << QStringList() << QStringList{"A", "B"} << folderA + QStringList{"B/five.epub"}
                                 << none;
    // The expected order is the existing item first, then the dropped items in order, with B and
    // A/sub expanded in place and the duplicate book kept.
    QTest::newRow("files and folders mixed")
        << QStringList{"loose/book.epub"} << QStringList{"loose/notes.txt", "B", "loose/book.epub", "A/sub"}
        << QStringList{"loose/book.epub", "loose/notes.txt", "B/five.epub", "loose/book.epub", "A/sub/three.pdf",
                       "A/sub/deeper/four.epub"}
        << none;
}

void TestListDrop::drops()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, refused);
    // Existing items are appended directly rather than dropped, so they never produce prompts.
    for (const QString &item : std::as_const(listed))
        m_view->append(m_tree->path(item));
    QMimeData data;
    data.setUrls(localUrls(*m_tree, dropped));

    const DragOutcome outcome = dragAndDrop(*m_view, data);

    // Local URLs are accepted even when every one of them is refused, as in the gone-file row.
    QVERIFY(outcome.enterAccepted);
    QVERIFY(outcome.moveAccepted);
    QVERIFY(outcome.dropAccepted);
    QStringList expectedPaths;
    for (const QString &item : std::as_const(expected))
        expectedPaths.append(m_tree->path(item));
    QCOMPARE(sortedWithinGroups(texts(*m_view)), sortedWithinGroups(expectedPaths));
    // With nothing refused, the view must not have asked anything. Otherwise all refused paths are
    // gathered into exactly one message, each quoted in full.
    if (refused.isEmpty()) {
        QVERIFY(m_prompts.asked.isEmpty());
        return;
    }
    const QStringList messages = m_prompts.messages();
    QCOMPARE(messages.size(), 1);
    for (const QString &item : std::as_const(refused))
        QVERIFY2(messages.first().contains(QLatin1Char('"') + m_tree->path(item) + QLatin1Char('"')),
                 qPrintable(messages.first()));
}

void TestListDrop::namesThatAreNotUtf8AreCountedOnce()
{
    // Two folders dropped at once, each with a file whose name is not UTF-8: one
    // message counts both, and the files with good names are listed.
    for (const char *folder : {"A", "B"}) {
        // The raw 0xfe byte is appended after the encoded folder path, so this file name cannot
        // come from any QString.
        const QByteArray raw = QFile::encodeName(m_tree->path(QString::fromLatin1(folder))) + "/bad\xfe.epub";
        // The name must not survive a decode and re-encode round trip; otherwise the bad-name case
        // would not be exercised.
        QVERIFY(QFile::encodeName(QFile::decodeName(raw)) != raw);
        if (FILE *out = std::fopen(raw.constData(), "w"))
            std::fclose(out);
    }
    QMimeData data;
    data.setUrls(localUrls(*m_tree, {QStringLiteral("A"), QStringLiteral("B")}));
    dragAndDrop(*m_view, data);

    // Six files: folder A's five and B's one. The two badly named files are left out.
    QCOMPARE(m_view->count(), 6);
    QCOMPARE(m_prompts.messages().size(), 1);
    // Both bad names, one in each folder, are counted in a single message rather than in one
    // message per folder.
    QVERIFY2(m_prompts.messages().first().startsWith(QStringLiteral("2 files or folders were left out")),
             qPrintable(m_prompts.messages().first()));
    QVERIFY(m_prompts.messages().first().contains(QStringLiteral("not valid UTF-8")));
}

void TestListDrop::withoutPromptsNothingIsTaken()
{
    // With no prompts set, even a local file URL is refused at drag enter, so nothing can be
    // dropped.
    m_view->setPrompts(nullptr, QString());
    QMimeData data;
    data.setUrls(localUrls(*m_tree, {QStringLiteral("loose/book.epub")}));
    const DragOutcome outcome = dragAndDrop(*m_view, data);
    QVERIFY(!outcome.enterAccepted);
    QVERIFY(!outcome.dropAccepted);
    QCOMPARE(m_view->count(), 0);
}

void TestListDrop::failureKeepsTheListAndGoesOn()
{
    // Permission bits do not stop a user that bypasses them, so the test is skipped for such a
    // user.
    if (!TestTree::permissionsAreEnforced())
        QSKIP("permissions are not enforced for this user");
    m_tree->writeFile(QStringLiteral("shut/inside.epub"));
    m_tree->writeFile(QStringLiteral("gate/behind/locked.epub"));
    // shut itself becomes unreadable. gate is closed, so gate/behind cannot even be looked up.
    const QByteArray shut = QFile::encodeName(m_tree->path(QStringLiteral("shut")));
    const QByteArray gate = QFile::encodeName(m_tree->path(QStringLiteral("gate")));
    ::chmod(shut.constData(), 0);
    ::chmod(gate.constData(), 0);
    // Gives the folders back their access on every way out, including a failed check that returns
    // early.
    const auto restore = qScopeGuard([&] {
        ::chmod(shut.constData(), 0755);
        ::chmod(gate.constData(), 0755);
    });
    // An existing item that the failures must leave in place.
    m_view->append(QStringLiteral("/already/listed.epub"));
    QMimeData data;
    // B is dropped after both failures, so its file being listed shows the drop went on past them.
    data.setUrls(localUrls(*m_tree, {QStringLiteral("shut"), QStringLiteral("gate/behind"), QStringLiteral("B")}));

    dragAndDrop(*m_view, data);

    // The unreadable folder is reported; the path behind a closed folder cannot be
    // told from a missing one and is refused, as a missing path is.
    QCOMPARE(texts(*m_view), (QStringList{"/already/listed.epub", m_tree->path(QStringLiteral("B/five.epub"))}));
    const QStringList reports = m_prompts.messages();
    // Exactly two messages: the unreadable folder's report comes first, and the refused-paths
    // message, naming gate/behind with its error text, comes last.
    QCOMPARE(reports.size(), 2);
    QVERIFY2(reports.last().contains(m_tree->path(QStringLiteral("gate/behind")) + QStringLiteral("\": Permission denied")),
             qPrintable(reports.last()));
    QVERIFY2(reports.first().startsWith(QStringLiteral("Permission denied: ") + m_tree->path(QStringLiteral("shut"))
                                        + QStringLiteral("\r\nin Quorvane2021/08/31.Form1.ListView1_OLEDragDrop at line ")),
             qPrintable(reports.first()));
    QVERIFY2(reports.first().contains(QStringLiteral("ListView1_OLEDragDrop at line 104\r\r")), qPrintable(reports.first()));
}

QTEST_MAIN(TestListDrop)
#include "tst_listdrop.moc"

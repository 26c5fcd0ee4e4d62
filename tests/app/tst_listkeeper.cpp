/*
 * Checks ListFile's JSON form and ListKeeper, which fills an InputListView from a list file on
 * restore and writes the list back after changes. Writes are put off by ListKeeper::SaveDelay so
 * many changes end in one write, while flush writes at once; a change of status text alone is not
 * written. A damaged list file is moved to setAsideName with one warning, and a file that cannot
 * be written is reported once.
 */
#include "app/ListFile.h"
#include "app/ListKeeper.h"
#include "filelist/InputListView.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Status column text of each item, counting items from 0.
QStringList statuses(const InputListView &list)
{
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.topLevelItem(i)->text(1);
    return shown;
}

} // namespace

class TestListKeeper : public QObject
{
    Q_OBJECT

private slots:
    void fileRoundTrip();
    void restoredStatuses();
    void changesAreWrittenTogether();
    void progressIsNotWritten();
    void clearedListEmptiesTheFile();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void writeFailureIsToldOnce();
};

// Six rows, one per outcome, must come back equal from JSON; among them are a path with quotes and
// an accented letter and a reason of two lines.
void TestListKeeper::fileRoundTrip()
{
    const QList<ListRow> rows{
        {QStringLiteral("/b/new.epub"), RowOutcome::None, QString(), QString(), QString()},
        {QStringLiteral("/b/w.epub"), RowOutcome::Waiting, QStringLiteral("Waiting"), QString(), QString()},
        {QStringLiteral("/b/d.epub"), RowOutcome::Done, QStringLiteral("Done (1.2 MB)"), QString(),
         QStringLiteral("/o/d.djvu")},
        {QStringLiteral("/b/f \"é\".epub"), RowOutcome::Failed, QStringLiteral("Failed: not an e-book"),
         QStringLiteral("not an e-book\nline two"), QString()},
        {QStringLiteral("/b/s.epub"), RowOutcome::Skipped, QStringLiteral("Skipped: DjVu exists"), QString(),
         QStringLiteral("/o/s.djvu")},
        {QStringLiteral("/b/x.epub"), RowOutcome::Stopped, QStringLiteral("Stopped"), QString(), QString()},
    };
    const QByteArray json = ListFile::toJson(rows);
    // The version is written with a space after the colon.
    QVERIFY(json.contains("\"version\": 1"));
    const ListFile::Contents back = ListFile::fromJson(json);
    // An empty problem means the text was read without trouble.
    QCOMPARE(back.problem, QString());
    QCOMPARE(back.rows, rows);
}

// Restores kept rows that all name one existing file, except one whose file is gone, and checks
// what each shows.
void TestListKeeper::restoredStatuses()
{
    TestTree tree;
    const QString here = tree.writeFile(QStringLiteral("here.epub"), "x");
    const QList<ListRow> kept{
        {here, RowOutcome::Done, QStringLiteral("Done (1.2 MB)"), QString(), QStringLiteral("/o/here.djvu")},
        {here, RowOutcome::Failed, QStringLiteral("Failed: not an e-book"), QStringLiteral("whole reason"), QString()},
        {here, RowOutcome::Skipped, QStringLiteral("Skipped: DjVu exists"), QString(), QStringLiteral("/o/s.djvu")},
        // Cut off by a crash while converting, and while waiting its turn.
        {here, RowOutcome::Waiting, QStringLiteral("PDF 40 %"), QString(), QString()},
        {here, RowOutcome::Waiting, QStringLiteral("Waiting"), QString(), QString()},
        {here, RowOutcome::None, QString(), QString(), QString()},
        {tree.path(QStringLiteral("gone.epub")), RowOutcome::Done, QStringLiteral("Done (3 KB)"), QString(),
         QStringLiteral("/o/gone.djvu")},
    };
    const QString file = tree.path(QStringLiteral("data/list.json"));
    // The test does not make the data folder, so the write has to create it.
    ListFile::write(file, kept);

    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();

    // A Waiting row shows Waiting even when its stored status was progress text, a None row shows
    // nothing, and the row whose file is gone shows File missing.
    QCOMPARE(statuses(list), (QStringList{"Done (1.2 MB)", "Failed: not an e-book", "Skipped: DjVu exists", "Waiting",
                                          "Waiting", "", "File missing"}));
    // row() counts from 1 while topLevelItem counts from 0: row 1 is the first row and
    // topLevelItem(1) the second.
    QCOMPARE(list.row(1).result, QStringLiteral("/o/here.djvu"));
    QCOMPARE(list.topLevelItem(1)->toolTip(1), QStringLiteral("whole reason"));
    // Row 4 is the one stored with PDF 40 %; its outcome stays Waiting.
    QCOMPARE(list.row(4).outcome, RowOutcome::Waiting);
    // The missing file's row keeps what it was, should the file come back.
    QCOMPARE(list.row(7), kept.at(6));
    // A missing file raises no prompt.
    QVERIFY(prompts.asked.isEmpty());
}

// 500 appends and an outcome change end in one file once the delay has passed.
void TestListKeeper::changesAreWrittenTogether()
{
    TestTree tree;
    const QString file = tree.path(QStringLiteral("list.json"));
    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();
    for (int i = 0; i < 500; ++i)
        list.append(QStringLiteral("/books/%1.epub").arg(i));
    // itemKey(3) is the third row, /books/2.epub, which is rows.at(2) in the written file.
    list.setItemOutcome(list.itemKey(3), RowOutcome::Done, QStringLiteral("/out/2.djvu"));
    // Right after the changes nothing has been written yet.
    QVERIFY(!QFile::exists(file));

    QTRY_VERIFY(QFile::exists(file));
    const ListFile::Contents written = ListFile::read(file);
    QCOMPARE(written.rows.size(), 500);
    QCOMPARE(written.rows.at(2).result, QStringLiteral("/out/2.djvu"));
}

void TestListKeeper::progressIsNotWritten()
{
    TestTree tree;
    const QString file = tree.path(QStringLiteral("list.json"));
    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();
    list.append(QStringLiteral("/books/a.epub"));
    // flush writes at once; the file is then removed to see whether anything writes it again.
    keeper.flush();
    QFile::remove(file);

    list.setItemStatus(list.itemKey(1), QStringLiteral("DjVu page 3 of 9"), QString());
    // SaveDelay is a std::chrono duration; waiting twice its length gives a pending write time to
    // happen.
    QTest::qWait(int(ListKeeper::SaveDelay.count()) * 2);
    QVERIFY(!QFile::exists(file));
    // The outcome is: the book was taken into a run.
    list.setItemOutcome(list.itemKey(1), RowOutcome::Waiting, QString());
    // The outcome change is written within the default poll time.
    QTRY_VERIFY(QFile::exists(file));
}

void TestListKeeper::clearedListEmptiesTheFile()
{
    TestTree tree;
    const QString file = tree.path(QStringLiteral("list.json"));
    ListFile::write(file, {{QStringLiteral("/a.epub"), RowOutcome::None, QString(), QString(), QString()}});
    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();
    QCOMPARE(list.count(), 1);
    list.clear();
    keeper.flush();
    // A cleared list leaves a file with no rows, not the old one.
    QCOMPARE(ListFile::read(file).rows.size(), 0);
}

// Each file is unusable in a different way: cut off, empty, an array instead of an object, a later
// version number, or a book with no path.
void TestListKeeper::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut off") << QByteArray("{\"version\": 1, \"books\": [{\"path\": \"/a.ep");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a list") << QByteArray("[1, 2, 3]");
    QTest::newRow("later version") << QByteArray("{\"version\": 2, \"books\": []}");
    QTest::newRow("book without a path") << QByteArray("{\"version\": 1, \"books\": [{\"status\": \"Done\"}]}");
}

void TestListKeeper::damagedFileIsSetAside()
{
    QFETCH(QByteArray, bytes);
    TestTree tree;
    const QString file = tree.writeFile(QStringLiteral("list.json"), bytes);
    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();

    QCOMPARE(list.count(), 0);
    // The damaged bytes are kept unchanged under the set-aside name.
    QCOMPARE(TestTree::readFile(ListKeeper::setAsideName(file)), bytes);
    QCOMPARE(prompts.asked.size(), 1);
    // One warning, naming where the old file went.
    QCOMPARE(prompts.asked.first().icon, Prompts::Icon::Warning);
    QVERIFY(prompts.asked.first().text.contains(ListKeeper::setAsideName(file)));
    // The list goes on being kept, in a new file.
    list.append(QStringLiteral("/a.epub"));
    keeper.flush();
    // Later changes go to a new file at the original path.
    QCOMPARE(ListFile::read(file).rows.size(), 1);
}

void TestListKeeper::writeFailureIsToldOnce()
{
    TestTree tree;
    // A file where the folder should be: no one, root included, can write there.
    const QString file = tree.writeFile(QStringLiteral("blocked"), "x") + QStringLiteral("/list.json");
    InputListView list;
    ScriptedPrompts prompts;
    ListKeeper keeper(list, prompts, file);
    keeper.restore();
    list.append(QStringLiteral("/a.epub"));
    keeper.flush();
    list.append(QStringLiteral("/b.epub"));
    keeper.flush();
    // Two failed flushes raise only one prompt, naming the file.
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(prompts.asked.first().text.contains(file));
    // The rows stay in the list though they could not be written.
    QCOMPARE(list.count(), 2);
}

// QTEST_MAIN runs the tests with an application object; the moc include supplies the Q_OBJECT
// code.
QTEST_MAIN(TestListKeeper)
#include "tst_listkeeper.moc"

/*
 * Tests the file list's commands through scripted prompts and the in-memory fakes: adding chosen
 * files, clearing the list, picking a folder, and the folder scan. The scan asks for an extension
 * and a folder, stores both and fills the list. ScriptedPrompts answers each dialog from queued
 * answers and records every question as an entry with its kind, title, text, extra text and icon,
 * which the tests read back. Subclasses of the fakes that throw Failure check how errors are
 * reported and whether the command goes on after them.
 */
#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "filelist/AddFilesCommand.h"
#include "filelist/BrowseForFolder.h"
#include "filelist/ClearListCommand.h"
#include "filelist/FileListFakes.h"
#include "filelist/FolderScanCommand.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

// A dialog that fails instead of answering.
class FailingDialogPrompts : public ScriptedPrompts
{
public:
    explicit FailingDialogPrompts(int number)
        : m_number(number)
    {
    }
    // The base call runs first so the file question is recorded among the asked entries before the
    // failure reaches the command.
    QStringList chooseFiles(const QString &title, const QString &filter) override
    {
        ScriptedPrompts::chooseFiles(title, filter);
        throw Failure(m_number, QStringLiteral("dialog failed"));
    }

private:
    int m_number;
};

class FailingWriteSettings : public MemorySettings
{
public:
    // Every write fails, so each setting the scan stores produces its own report.
    void writeSetting(const QString &key, const QString &) override
    {
        throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be written: ") + key);
    }
};

class UnreadableKeySettings : public MemorySettings
{
public:
    using MemorySettings::readSetting;
    QString readSetting(const QString &key, const QString &defaultText) override
    {
        // Only the one named key fails; every other key is read from values as usual.
        if (key == unreadableKey)
            throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be read: ") + key);
        return MemorySettings::readSetting(key, defaultText);
    }

    QString unreadableKey;
};

// Each path, written from the tree's root, with the tree's root before it.
QStringList under(const TestTree &tree, const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(tree.root() + path);
    return result;
}

// The kinds of all questions in the order they were asked, for example 'files' followed by
// 'message'.
QStringList kindsAsked(const ScriptedPrompts &prompts)
{
    QStringList kinds;
    for (const ScriptedPrompts::Asked &entry : prompts.asked)
        kinds.append(entry.kind);
    return kinds;
}

} // namespace

class TestFileListCommands : public QObject
{
    Q_OBJECT

private slots:
    void addFiles_data();
    void addFiles();
    void addFilesDialogFailures_data();
    void addFilesDialogFailures();
    void clearList_data();
    void clearList();
    void browseForFolder_data();
    void browseForFolder();
    void folderScan_data();
    void folderScan();
    void folderScanReportsStoreFailuresAndGoesOn();
    void folderScanReportsUnreadableStore_data();
    void folderScanReportsUnreadableStore();
};

void TestFileListCommands::addFiles_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");
    // What the dialog handed back that is not a regular file, named in one message.
    QTest::addColumn<QStringList>("refused");
    const QStringList none;
    QTest::newRow("cancel appends nothing") << QStringList{"/b/x.epub"} << QStringList() << QStringList{"/b/x.epub"}
                                            << none;
    // A single chosen path comes back untouched, doubled slash and all. Several paths are
    // normalized, so '//a.epub' becomes '/a.epub'.
    QTest::newRow("one file exactly as given")
        << QStringList() << QStringList{"/books//one.epub"} << QStringList{"/books//one.epub"} << none;
    QTest::newRow("three files in dialog order")
        << QStringList() << QStringList{"/b/c.epub", "/b/a.epub", "/b/b.epub"}
        << QStringList{"/b/c.epub", "/b/a.epub", "/b/b.epub"} << none;
    QTest::newRow("several files are normalized")
        << QStringList() << QStringList{"//a.epub", "/b//c.epub"} << QStringList{"/a.epub", "/b/c.epub"} << none;
    // There is no duplicate check: a file already in the list is appended a second time.
    QTest::newRow("listed files are appended again")
        << QStringList{"/b/a.epub"} << QStringList{"/b/a.epub"} << QStringList{"/b/a.epub", "/b/a.epub"} << none;
    // The named pipe and the never-created 'gone.epub' are not regular files. They are dropped,
    // and the good files are still appended in dialog order.
    QTest::newRow("one named pipe is refused")
        << QStringList() << QStringList{"/b/pipe.epub"} << QStringList() << QStringList{"/b/pipe.epub"};
    QTest::newRow("pipe and vanished file refused among good ones")
        << QStringList() << QStringList{"/b/a.epub", "/b/pipe.epub", "/b/gone.epub", "/b/c.epub"}
        << QStringList{"/b/a.epub", "/b/c.epub"} << QStringList{"/b/pipe.epub", "/b/gone.epub"};
}

void TestFileListCommands::addFiles()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, refused);
    TestTree tree;
    // Every file the rows choose is created except 'gone.epub'; 'pipe.epub' is then made as a
    // named pipe.
    for (const char *name : {"b/x.epub", "b/a.epub", "b/b.epub", "b/c.epub", "books/one.epub", "a.epub"})
        tree.writeFile(QString::fromLatin1(name));
    ::mkfifo(QFile::encodeName(tree.path(QStringLiteral("b/pipe.epub"))).constData(), 0644);
    StringList list;
    list.items = under(tree, listed);
    ScriptedPrompts prompts;
    prompts.fileAnswers.append(under(tree, chosen));
    // The last argument names where the command runs, and it appears in the command's error
    // reports.
    AddFilesCommand(list, prompts, QStringLiteral("Form1.PushButton1_Click")).run();

    QCOMPARE(list.items, under(tree, expected));
    // A single message comes, and only when something was refused, however many paths that was.
    // Each refused path appears in it within double quotes.
    QCOMPARE(kindsAsked(prompts), refused.isEmpty() ? QStringList{"files"} : (QStringList{"files", "message"}));
    for (const QString &path : under(tree, refused))
        QVERIFY2(prompts.asked.last().text.contains(QLatin1Char('"') + path + QLatin1Char('"')),
                 qPrintable(prompts.asked.last().text));
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
    QCOMPARE(prompts.asked.first().extra, QStringLiteral("EPUB (*.epub)"));
}

void TestFileListCommands::addFilesDialogFailures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    // A selection that is too long gets plain advice under the program's title, with no icon. Any
    // other failure gets an 'Application Error' report with a warning icon, the failure text,
    // where it happened and a step number.
    QTest::newRow("selection too long")
        << int(Failure::SelectionTooLong) << applicationTitle()
        << "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button."
        << int(Prompts::Icon::None);
    QTest::newRow("other failure")
        << int(Failure::DeviceIOError) << "Application Error"
        << "dialog failed\r\nin Quorvane2021/08/31.Form1.PushButton1_Click at line 100\r\r"
        << int(Prompts::Icon::Warning);
}

void TestFileListCommands::addFilesDialogFailures()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(int, icon);
    StringList list;
    list.items = QStringList{"/b/x.epub"};
    FailingDialogPrompts prompts(number);
    AddFilesCommand(list, prompts, QStringLiteral("Form1.PushButton1_Click")).run();

    // Either way the list keeps what it had, and only the file question and one message were
    // asked.
    QCOMPARE(list.items, QStringList{"/b/x.epub"});
    QCOMPARE(kindsAsked(prompts), (QStringList{"files", "message"}));
    QCOMPARE(prompts.asked.last().title, title);
    QVERIFY2(prompts.asked.last().text.startsWith(message), qPrintable(prompts.asked.last().text));
    QCOMPARE(int(prompts.asked.last().icon), icon);
}

void TestFileListCommands::clearList_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("idle") << false << 0;
    QTest::newRow("busy") << true << 2;
}

void TestFileListCommands::clearList()
{
    QFETCH(bool, busy);
    QFETCH(int, expectedCount);
    StringList list;
    list.items = QStringList{"/a.epub", "/b.epub"};
    RecordingBusy pointer;
    pointer.busy = busy;
    ClearListCommand(list, pointer).run();
    QCOMPARE(list.count(), expectedCount);
    // The command only reads the pointer: neither row makes a setBusy call, and while busy both
    // items stay.
    QVERIFY(pointer.changes.isEmpty());
}

void TestFileListCommands::browseForFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cancel") << "" << "";
    QTest::newRow("folder") << "/home/reader/Books" << "/home/reader/Books";
    // A trailing separator is dropped except on the root, and '//' collapses to '/'. A path longer
    // than the file system allows comes back empty, just as a cancel does.
    QTest::newRow("trailing separator goes") << "/home/reader/Books/" << "/home/reader/Books";
    QTest::newRow("root keeps its separator") << "/" << "/";
    QTest::newRow("doubled root") << "//" << "/";
    QTest::newRow("longer than the file system takes") << "/" + QString(5000, QLatin1Char('x')) << "";
}

void TestFileListCommands::browseForFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    ScriptedPrompts prompts;
    // With no queued answer the picker returns nothing, as when the user cancels.
    if (!chosen.isEmpty())
        prompts.folderAnswers.append(chosen);
    // FolderPrompt is UTF-16 text, hence fromUtf16. The start folder is handed to the picker as
    // its extra text.
    QCOMPARE(::browseForFolder(prompts, QString::fromUtf16(FolderPrompt), QStringLiteral("/start")), expected);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Please select folder:"));
    QCOMPARE(prompts.asked.first().extra, QStringLiteral("/start"));
}

void TestFileListCommands::folderScan_data()
{
    QTest::addColumn<QStringList>("storedBefore"); // Extension, LastFolder; empty text: not stored
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("chooseTree");
    // The extension shown as the question's default: the stored one, or else 'epub'.
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("asked"); // a message at the end: the name that is not UTF-8, counted
    // An empty extensionAfter means the command must not write Extension at all. lastFolderIsTree
    // means LastFolder ends as the tree's root and the scan ran.
    QTest::addColumn<QString>("extensionAfter");
    QTest::addColumn<bool>("lastFolderIsTree");
    QTest::addColumn<QStringList>("expected");
    const QStringList empty{QString(), QString()};
    QTest::newRow("cancelled answer ends it")
        << empty << QStringList() << true << "epub" << QStringList{"text"} << QString() << false << QStringList();
    // The extension answer is stored as soon as it is given. Cancelling the folder afterwards
    // still leaves 'txt' saved, while LastFolder keeps '/old' and nothing is scanned.
    QTest::newRow("cancelled folder keeps the answer")
        << QStringList{"epub", "/old"} << QStringList{"txt"} << false << "epub" << QStringList{"text", "folder"}
        << "txt" << false << QStringList();
    // The scan ends with a message because 'sub' holds one .epub name that is not UTF-8. With
    // 'txt' that file does not match, so no message comes.
    QTest::newRow("epub files of the tree")
        << empty << QStringList{"epub"} << true << "epub" << QStringList{"text", "folder", "message"} << "epub" << true
        << QStringList{"a.epub", "sub/b.epub"};
    QTest::newRow("stored answer is proposed and kept")
        << QStringList{"txt", "/old"} << QStringList{"txt"} << true << "txt" << QStringList{"text", "folder"}
        << "txt" << true << QStringList{"notes.txt"};
    // '*' matches every name, the bad one included, so the message comes again.
    QTest::newRow("every file")
        << empty << QStringList{"*"} << true << "epub" << QStringList{"text", "folder", "message"} << "*" << true
        << QStringList{"a.epub", "notes.txt", "sub/b.epub"};
}

void TestFileListCommands::folderScan()
{
    QFETCH(QStringList, storedBefore);
    QFETCH(QStringList, answers);
    QFETCH(bool, chooseTree);
    QFETCH(QString, proposed);
    QFETCH(QStringList, asked);
    QFETCH(QString, extensionAfter);
    QFETCH(bool, lastFolderIsTree);
    QFETCH(QStringList, expected);

    TestTree tree;
    tree.writeFile(QStringLiteral("a.epub"));
    tree.writeFile(QStringLiteral("notes.txt"));
    tree.writeFile(QStringLiteral("sub/b.epub"));
    // The raw bytes that are not valid UTF-8 are written through fopen, since a QString cannot
    // carry them.
    if (FILE *out = std::fopen(QFile::encodeName(tree.path(QStringLiteral("sub/"))).append("\xff.epub").constData(), "w"))
        std::fclose(out);
    MemorySettings settings;
    if (!storedBefore.at(0).isEmpty())
        settings.values.insert(QStringLiteral("Extension"), storedBefore.at(0));
    if (!storedBefore.at(1).isEmpty())
        settings.values.insert(QStringLiteral("LastFolder"), storedBefore.at(1));
    ScriptedPrompts prompts;
    prompts.textAnswers = answers;
    // The folder is answered with a trailing separator, which the stored LastFolder must not keep.
    if (chooseTree)
        prompts.folderAnswers.append(tree.root() + QLatin1Char('/'));
    StringList list;
    RecordingBusy busy;

    FolderScanCommand(list, prompts, settings, busy, QStringLiteral("Form1.PushButton4_Click")).run();

    QCOMPARE(kindsAsked(prompts), asked);
    const ScriptedPrompts::Asked &question = prompts.asked.first();
    QCOMPARE(question.title, applicationTitle());
    QCOMPARE(question.text, QStringLiteral("Enter file extension to load:\r\r"
                                           "(* for all files, txt for all txt files, doc for all doc files, etc.)"));
    QCOMPARE(question.extra, proposed);
    if (asked.size() > 1) {
        QCOMPARE(prompts.asked.at(1).text, QStringLiteral("Please select folder:"));
        QCOMPARE(prompts.asked.at(1).extra, storedBefore.at(1));
    }
    // When nothing was to be written, the stored extension must still be what it was before,
    // possibly absent.
    QCOMPARE(settings.values.value(QStringLiteral("Extension")), extensionAfter.isEmpty() ? storedBefore.at(0) : extensionAfter);
    QCOMPARE(settings.writes.contains(QStringLiteral("Extension")), !extensionAfter.isEmpty());
    QCOMPARE(settings.values.value(QStringLiteral("LastFolder")), lastFolderIsTree ? tree.root() : storedBefore.at(1));
    // The busy pointer goes on and then off once around a scan, and is never touched when no scan
    // ran.
    QCOMPARE(busy.changes, lastFolderIsTree ? (QList<bool>{true, false}) : QList<bool>());

    QStringList relative;
    for (const QString &item : std::as_const(list.items))
        relative.append(item.mid(tree.root().size() + 1));
    relative.sort();
    QCOMPARE(relative, expected);
    // Only the message's start is checked, and it carries the count of names left out.
    if (asked.endsWith(QStringLiteral("message")))
        QVERIFY2(prompts.asked.last().text.startsWith(QStringLiteral("1 file or folder was left out")),
                 qPrintable(prompts.asked.last().text));
}

void TestFileListCommands::folderScanReportsStoreFailuresAndGoesOn()
{
    TestTree tree;
    tree.writeFile(QStringLiteral("a.epub"));
    FailingWriteSettings settings;
    ScriptedPrompts prompts;
    prompts.textAnswers = QStringList{"epub"};
    prompts.folderAnswers = QStringList{tree.root()};
    StringList list;
    RecordingBusy busy;

    FolderScanCommand(list, prompts, settings, busy, QStringLiteral("Form1.PushButton4_Click")).run();

    const QStringList reports = prompts.messages();
    // The command keeps going after each failed write. It gives two reports, one per setting, each
    // at its own step, and it still lists the file and turns the pointer off again.
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.at(0).contains(QStringLiteral("in Quorvane2021/08/31.Form1.PushButton4_Click at line 104")));
    QVERIFY(reports.at(1).contains(QStringLiteral("in Quorvane2021/08/31.Form1.PushButton4_Click at line 110")));
    QCOMPARE(list.items, QStringList{tree.path(QStringLiteral("a.epub"))});
    QCOMPARE(busy.changes, (QList<bool>{true, false}));
}

void TestFileListCommands::folderScanReportsUnreadableStore_data()
{
    QTest::addColumn<QString>("unreadableKey");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("reportedStep");
    // The question cannot be asked without its proposed answer: no answer ends it.
    QTest::newRow("extension") << "Extension" << QStringList{"message"} << 100;
    // The picker cannot open without its starting folder: no folder ends it.
    QTest::newRow("last folder") << "LastFolder" << QStringList{"text", "message"} << 106;
}

void TestFileListCommands::folderScanReportsUnreadableStore()
{
    QFETCH(QString, unreadableKey);
    QFETCH(QStringList, asked);
    QFETCH(int, reportedStep);
    TestTree tree;
    tree.writeFile(QStringLiteral("a.epub"));
    UnreadableKeySettings settings;
    settings.unreadableKey = unreadableKey;
    ScriptedPrompts prompts;
    prompts.textAnswers = QStringList{"epub"};
    prompts.folderAnswers = QStringList{tree.root()};
    StringList list;
    RecordingBusy busy;

    FolderScanCommand(list, prompts, settings, busy, QStringLiteral("Form1.PushButton4_Click")).run();

    QCOMPARE(kindsAsked(prompts), asked);
    // The command stops at the unreadable setting: nothing is listed and the busy pointer is
    // untouched. The last message is exactly the report ErrorReport::text builds from the failure
    // text, where it ran and the step.
    QCOMPARE(prompts.asked.last().text,
             ErrorReport::text(QStringLiteral("Settings cannot be read: ") + unreadableKey,
                               QStringLiteral("in Quorvane2021/08/31.Form1.PushButton4_Click "), reportedStep));
    QVERIFY(list.items.isEmpty());
    QVERIFY(busy.changes.isEmpty());
}

QTEST_GUILESS_MAIN(TestFileListCommands)
#include "tst_filelistcommands.moc"

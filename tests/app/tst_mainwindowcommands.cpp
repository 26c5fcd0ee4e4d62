/*
 * Drives MainWindow through its own push buttons, found by object name, while ScriptedPrompts
 * answers every dialog from queued answers and records what was asked. init builds a fresh
 * temporary tree, prompt script, settings store and preinstalled runtime before each test. start()
 * then builds the window over them and calls startUp, and cleanup destroys the window. Answers
 * must be queued before the click that asks for them, and each test then checks the list, the busy
 * pointer, the stored settings or the recorded prompts.
 */
#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "app/WindowPointer.h"
#include "filelist/InputListView.h"
#include "support/PreinstalledRuntime.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

// The list and sample commands reached through the window's own buttons.
class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addFilesButtonAppendsChosenFiles();
    void folderButtonScansChosenFolder();
    void clearButtonClearsUnlessBusy();
    void firstStartRecordsSamplesAndButtonLoadsThem();

private:
    MainWindow &start();
    void click(const char *button);

    std::unique_ptr<TestTree> m_tree;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<PreinstalledRuntime> m_runtime;
    std::unique_ptr<MainWindow> m_form;
};

void TestMainWindowCommands::init()
{
    // The settings file is deleted before the store is made, so each test starts with no stored
    // settings; the first-start test depends on that to see the snapshot being recorded.
    QFile::remove(IniSettingsStore().fileName());
    m_tree = std::make_unique<TestTree>();
    // start() points the window's program folder here, so it must exist; the samples test writes
    // its book under it.
    m_tree->makeFolder(QStringLiteral("program"));
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_store = std::make_unique<IniSettingsStore>();
    m_runtime = std::make_unique<PreinstalledRuntime>(m_tree->path(QStringLiteral("runtime")));
}

void TestMainWindowCommands::cleanup()
{
    // The window was given references to the prompts and the store, so it is destroyed here,
    // before init of the next test replaces them.
    m_form.reset();
}

MainWindow &TestMainWindowCommands::start()
{
    WindowEnvironment environment;
    environment.programFolder = m_tree->path(QStringLiteral("program"));
    environment.desktopFolder = [] { return QStringLiteral("/home/tester/Desktop"); };
    // A no-op, so nothing the window does through endProgram can end the test process.
    environment.endProgram = [] {};
    environment.runtime = m_runtime.get();
    m_form = std::make_unique<MainWindow>(*m_prompts, *m_store, environment);
    m_form->startUp();
    return *m_form;
}

void TestMainWindowCommands::click(const char *button)
{
    // Buttons are found by object name; a missing one fails the check here and no click happens.
    QPushButton *pushButton = m_form->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

void TestMainWindowCommands::addFilesButtonAppendsChosenFiles()
{
    const QString first = m_tree->writeFile(QStringLiteral("books/a.epub"));
    const QString second = m_tree->writeFile(QStringLiteral("books/b.epub"));
    MainWindow &form = start();
    // Both paths come back from the single file prompt the button opens.
    m_prompts->fileAnswers.append({first, second});
    click("PushButton1");
    QCOMPARE(form.list().count(), 2);
    // List positions start at 1, so position 2 is the second chosen file, appended after the
    // first.
    QCOMPARE(form.list().itemText(2), second);
    QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
}

void TestMainWindowCommands::folderButtonScansChosenFolder()
{
    const QString top = m_tree->writeFile(QStringLiteral("shelf/one.epub"));
    // This file sits in a subfolder and has an upper-case extension, yet it is expected in the
    // list while notes.txt is not: the scan goes into subfolders and matches the extension without
    // regard to case.
    m_tree->writeFile(QStringLiteral("shelf/deeper/two.EPUB"));
    m_tree->writeFile(QStringLiteral("shelf/notes.txt"));
    MainWindow &form = start();
    // The text answer is the extension the button asks for; the folder answer is the folder to
    // scan.
    m_prompts->textAnswers.append(QStringLiteral("epub"));
    m_prompts->folderAnswers.append(m_tree->path(QStringLiteral("shelf")));
    click("PushButton4");
    QCOMPARE(form.list().count(), 2);
    QCOMPARE(form.list().itemText(1), top);
    QCOMPARE(form.list().itemText(2), m_tree->path(QStringLiteral("shelf/deeper/two.EPUB")));
    // The pointer is no longer busy once the scan is over, and the scanned folder is stored as
    // LastFolder.
    QVERIFY(!form.pointer().isBusy());
    QCOMPARE(m_store->readSetting(QStringLiteral("LastFolder"), QString()), m_tree->path(QStringLiteral("shelf")));
}

void TestMainWindowCommands::clearButtonClearsUnlessBusy()
{
    MainWindow &form = start();
    form.list().append(QStringLiteral("/a.epub"));
    // While the pointer is busy the clear button must leave the one entry alone; once it is
    // released, the same click empties the list.
    form.pointer().setBusy(true);
    click("PushButton6");
    QCOMPARE(form.list().count(), 1);
    form.pointer().setBusy(false);
    click("PushButton6");
    QCOMPARE(form.list().count(), 0);
}

void TestMainWindowCommands::firstStartRecordsSamplesAndButtonLoadsThem()
{
    const QString sample = m_tree->writeFile(QStringLiteral("program/Samples/Tale.epub"));
    MainWindow &form = start();
    // Starting up for the first time must already have stored a non-empty Snapshot setting.
    QVERIFY(!m_store->readSetting(QStringLiteral("Snapshot"), QString()).isEmpty());

    // Two clicks, answered yes and then no: the list ends with the single sample, two questions
    // were asked and one open prompt was recorded.
    m_prompts->yesNoAnswers = {true, false};
    click("PushButton7");
    click("PushButton7");
    QCOMPARE(form.list().count(), 1);
    QCOMPARE(form.list().itemText(1), sample);
    int questions = 0;
    int opened = 0;
    for (const ScriptedPrompts::Asked &asked : m_prompts->asked) {
        questions += asked.kind == QLatin1String("question");
        opened += asked.kind == QLatin1String("open");
    }
    QCOMPARE(questions, 2);
    QCOMPARE(opened, 1);
}

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"

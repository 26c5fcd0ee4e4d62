/*
 * Qt Test suite that builds MainWindow through WindowRig, which supplies a settings store,
 * scripted prompts, a desktop folder and a temporary folder tree. It then checks layout, styling,
 * focus order, how start-up restores stored choices, pointer shapes, the folder picker, how
 * settings are written back, the conversion run and closing. Tests share state only through the
 * default INI settings file, which init deletes, so each test starts with nothing stored unless it
 * writes keys first. Some tests pass a MemorySettingsStore instead, to count writes or to make
 * reads or writes fail. Dialogs are recorded by ScriptedPrompts rather than shown, and
 * reportedSteps recovers the step numbers from the error reports a given handler raised.
 */
#include "app/MainWindow.h"
#include "app/StartConvertingCommand.h"
#include "app/TextProgressBar.h"
#include "app/WindowPointer.h"
#include "app/WindowRig.h"
#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "conversion/EpubFixture.h"
#include "filelist/InputListView.h"
#include "support/MemorySettingsStore.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

// Registers the enum with the meta-type system so pointerScheme_data can declare columns of this
// type and pointerScheme can QFETCH them.
Q_DECLARE_METATYPE(WindowPointer::State)

namespace {

// Sentinel meaning "key absent". It is passed as the default to readSetting so an absent key reads
// back as this text, and in data rows it means "write nothing for this key".
const QString Missing = QStringLiteral("<missing>");

// QAbstractButton is tried first, so push buttons and radio buttons both give their text. Any
// other widget type yields an empty string, which is what layout rows with an empty caption
// expect.
QString captionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *bar = qobject_cast<TextProgressBar *>(widget))
        return bar->text();
    // For the file list the caption is the header text of column 0.
    if (auto *list = qobject_cast<InputListView *>(widget))
        return list->headerItem()->text(0);
    return QString();
}

// Reads through a fresh store on the default INI file, so it shows what reached disk rather than
// what the rig's store holds in memory.
QString readIni(const QString &key)
{
    return IniSettingsStore().readSetting(key, Missing);
}

// The step numbers of the error reports shown, in order.
QList<int> reportedSteps(const ScriptedPrompts &prompts, const QString &handler)
{
    QList<int> steps;
    const QString location = ErrorReport::handlerLocation(handler) + QStringLiteral("at line ");
    for (const ScriptedPrompts::Asked &asked : prompts.asked) {
        const qsizetype at = asked.text.indexOf(location);
        if (asked.title == QLatin1String("Application Error") && at >= 0)
            steps << asked.text.mid(at + location.size()).section(QLatin1Char('\r'), 0, 0).toInt();
    }
    return steps;
}

// Reads the palette colour for the widget's background role. This is the configured colour, not
// painted pixels; whatTheEyeSees samples real pixels.
QColor backgroundOf(QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}

} // namespace

// Each private slot is a test that Qt Test runs in declaration order. A slot ending in _data
// supplies rows to the test of the same name, and init runs before each test function and before
// each data row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void layout_data();
    void layout();
    void fontsAndColours();
    void tabOrder();
    void listColumnAndHint();
    void progressBar_data();
    void progressBar();
    void captionIconAndTitle();

    void startUpRestoresStoredChoice_data();
    void startUpRestoresStoredChoice();
    void firstStartStoresOnlyTheFolderText();
    void unresolvableDesktopLeavesFolderTextEmpty();
    void sampleSnapshotRecordedWhileNoneStored_data();
    void sampleSnapshotRecordedWhileNoneStored();
    void unreadableStoreIsReportedAtEachStep();
    void nextStartRestoresChanges();

    void skin();
    void whatTheEyeSees_data();
    void whatTheEyeSees();
    void handPointerImage_data();
    void handPointerImage();
    void pointerScheme_data();
    void pointerScheme();

    void optionsSwitchFolderFrame();
    void folderTextIsStoredAtEveryChange();
    void folderButton_data();
    void folderButton();
    void storeFailuresWithoutTrapAreToldOnce();
    void storeFailureInFolderButtonIsReported_data();
    void storeFailureInFolderButtonIsReported();

    void startConverting_data();
    void startConverting();
    void closingEndsTheProgram();
};

void TestMainWindow::init()
{
    // Without this, settings written by one test would become the stored choices of the next
    // test's start-up.
    QFile::remove(IniSettingsStore::defaultFileName());
}

void TestMainWindow::layout_data()
{
    // Each row gives an object name, the object name of its parent widget, its geometry in that
    // parent's coordinates and its expected caption.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The list is wider than the design by its status column; everything else keeps its place.
    QTest::newRow("ListView1") << "ListView1" << "Form1" << QRect(8, 8, 720, 169) << "EPUB File(s)";
    QTest::newRow("ProgressBar1") << "ProgressBar1" << "Form1" << QRect(8, 411, 520, 27) << "Progress Bar";
    QTest::newRow("PushButton1") << "PushButton1" << "Form1" << QRect(8, 183, 256, 27) << "Add EPUB File(s)";
    QTest::newRow("PushButton4") << "PushButton4" << "Form1" << QRect(272, 183, 256, 27)
                                 << "Add All EPUB File(s) In Folder";
    QTest::newRow("PushButton2") << "PushButton2" << "Form1" << QRect(8, 377, 520, 27) << "Start Converting";
    QTest::newRow("PushButton6") << "PushButton6" << "Form1" << QRect(8, 217, 256, 27) << "Clear List";
    QTest::newRow("PushButton7") << "PushButton7" << "Form1" << QRect(272, 217, 256, 27)
                                 << "Load Sample/Example Files";
    QTest::newRow("Frame1") << "Frame1" << "Form1" << QRect(8, 248, 520, 121) << "Save Option";
    QTest::newRow("Option1") << "Option1" << "Frame1" << QRect(16, 20, 241, 17) << "Save results to this folder:";
    QTest::newRow("Frame3") << "Frame3" << "Frame1" << QRect(32, 34, 456, 54) << "";
    QTest::newRow("Text1") << "Text1" << "Frame3" << QRect(16, 20, 378, 23) << "";
    QTest::newRow("PushButton9") << "PushButton9" << "Frame3" << QRect(400, 20, 40, 23) << "...";
    QTest::newRow("Option2") << "Option2" << "Frame1" << QRect(16, 94, 241, 17)
                             << "Save results in folder of original file";
    QTest::newRow("Run options") << "FrameRunOptions" << "Form1" << QRect(536, 183, 192, 186) << "Run Options";
    QTest::newRow("Books at once") << "BooksAtOnce" << "FrameRunOptions" << QRect(10, 44, 110, 24) << "";
    QTest::newRow("When the DjVu exists") << "WhenDjvuExists" << "FrameRunOptions" << QRect(10, 100, 110, 24) << "";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // create() builds the window without running start-up, so only the designed geometry and
    // captions are checked here.
    WindowRig rig;
    MainWindow &form = rig.create();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form.size(), QSize(736, 446));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    auto *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(captionOf(control), caption);
    // isVisible is only true once the window itself is shown, which is why it is shown and exposed
    // first.
    QVERIFY(control->isVisible());
}

void TestMainWindow::fontsAndColours()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pointSizeF(), 9.0);
    QVERIFY(form.font().bold());
    // The frames need autoFillBackground to paint their white palette colour; otherwise the
    // background behind them would show through.
    QCOMPARE(backgroundOf(&form), QColor(Qt::white));
    for (const char *name : {"Frame1", "Frame3"}) {
        auto *control = rig.control<QWidget>(name);
        QCOMPARE(backgroundOf(control), QColor(Qt::white));
        QVERIFY2(control->autoFillBackground(), name);
        QCOMPARE(control->font().pointSizeF(), 9.0);
    }
    // The option buttons show the frame they sit on.
    for (const char *name : {"Option1", "Option2"}) {
        auto *control = rig.control<QWidget>(name);
        QVERIFY2(!control->autoFillBackground(), name);
        QCOMPARE(control->font().pointSizeF(), 9.0);
    }
    for (const char *name : {"PushButton1", "PushButton2", "PushButton4", "PushButton6", "PushButton7",
                             "PushButton9"}) {
        auto *button = rig.control<QPushButton>(name);
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        // Buttons use a larger 11.25-point bold font than the 9-point form font, and a white
        // button face.
        QCOMPARE(button->font().pointSizeF(), 11.25);
        QVERIFY(button->font().bold());
        QCOMPARE(button->palette().color(QPalette::Button), QColor(Qt::white));
    }
}

void TestMainWindow::tabOrder()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    // Only the relative order of these widgets is checked. Other members of the focus chain, such
    // as frames, scroll bars or the list's viewport, are filtered out below.
    const QStringList expected{QStringLiteral("ListView1"), QStringLiteral("PushButton1"),
                               QStringLiteral("PushButton4"), QStringLiteral("PushButton2"),
                               QStringLiteral("PushButton6"), QStringLiteral("PushButton7"),
                               QStringLiteral("Text1"), QStringLiteral("PushButton9"),
                               QStringLiteral("Option1"), QStringLiteral("Option2"),
                               QStringLiteral("BooksAtOnce"), QStringLiteral("WhenDjvuExists")};
    QStringList chain;
    QWidget *widget = rig.control<QWidget>("ListView1");
    // The walk goes once round the whole chain, from the list back to the list. Only the first
    // visit to each expected name is kept, so names seen again do not distort the order.
    do {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != rig.control<QWidget>("ListView1"));
    QCOMPARE(chain, expected);
    // The window comes from load(); this reference is not otherwise used here.
    Q_UNUSED(form);
}

void TestMainWindow::listColumnAndHint()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    InputListView &list = form.list();
    QCOMPARE(list.columnCount(), 2);
    QCOMPARE(list.headerItem()->text(0), QStringLiteral("EPUB File(s)"));
    QCOMPARE(list.headerItem()->text(1), QStringLiteral("Status"));
    // Column 0 is fixed at 487 pixels, which leaves the rest of the 720-pixel-wide list for the
    // Status column.
    QCOMPARE(list.columnWidth(0), 487);
    QCOMPARE(list.toolTip(), QStringLiteral("Drag and drop files here. Double-click item to remove it. "
                                            "Move | line to right and out of window to reveal full names."));
}

void TestMainWindow::progressBar_data()
{
    // value is what the test sets through ProgressDisplay, and shown is what the underlying
    // QProgressBar holds. Out-of-range values are clamped into 0..100: 150 gives 100, -7 gives 0,
    // and INT_MAX gives 100.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("inside") << 50 << 50;
    QTest::newRow("above") << 150 << 100;
    QTest::newRow("below") << -7 << 0;
    QTest::newRow("far above") << std::numeric_limits<int>::max() << 100;
}

void TestMainWindow::progressBar()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    WindowRig rig;
    MainWindow &form = rig.load();
    ProgressDisplay &display = form.progress();
    auto *bar = rig.control<TextProgressBar>("ProgressBar1");
    QCOMPARE(display.text(), QStringLiteral("Progress Bar"));
    QVERIFY(bar->isTextVisible());

    display.setValue(value);
    display.setText(QStringLiteral("Processing: 100% done.epub"));
    // The display reports back the value as set, unclamped, while the bar below holds the clamped
    // one.
    QCOMPARE(display.value(), value);
    // The qualified call reads the base QProgressBar's value, bypassing any member of the same
    // name in TextProgressBar.
    QCOMPARE(bar->QProgressBar::value(), shown);
    // What the bar paints (its virtual text), with no placeholder expansion.
    const QProgressBar *painted = bar;
    QCOMPARE(painted->text(), QStringLiteral("Processing: 100% done.epub"));
}

void TestMainWindow::captionIconAndTitle()
{
    WindowRig rig;
    MainWindow &form = rig.create();
    // Before startUp the window has no application title; startUp sets both it and the window
    // caption.
    QVERIFY(form.applicationTitle().isEmpty());
    form.startUp();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(form.applicationTitle(), applicationTitle());
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    // The window icon must provide all four square sizes; the failure message names the size that
    // is missing.
    for (int size : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    QVERIFY(rig.prompts.asked.isEmpty());
}

void TestMainWindow::startUpRestoresStoredChoice_data()
{
    // The stored* columns are written before start-up, with Missing meaning the key is left out.
    // text1, option1 and option2 are the resulting control states, and reported lists the expected
    // error steps. Boolean text is read in any case, and "0" and "-1" read as False and True. When
    // both options are True the second is checked and False/True is written back. Unparseable
    // values ("maybe", or an empty string) are reported, left in the store as they were, and leave
    // the options at their default.
    QTest::addColumn<QString>("storedText1");
    QTest::addColumn<QString>("storedOption1");
    QTest::addColumn<QString>("storedOption2");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<bool>("option1");
    QTest::addColumn<bool>("option2");
    QTest::addColumn<QList<int>>("reported");
    // What the store holds for the two options afterwards.
    QTest::addColumn<QString>("afterOption1");
    QTest::addColumn<QString>("afterOption2");

    // With nothing stored, the folder text defaults to the rig's desktop folder plus a trailing
    // slash.
    const QString desktop = WindowRig::desktop() + QLatin1Char('/');
    QTest::newRow("empty store") << Missing << Missing << Missing << desktop << true << false << QList<int>{}
                                 << Missing << Missing;
    QTest::newRow("second option stored") << "/out/" << "False" << "True" << "/out/" << false << true
                                          << QList<int>{} << "False" << "True";
    QTest::newRow("words in any case") << "/out/" << "false" << "TRUE" << "/out/" << false << true
                                       << QList<int>{} << "False" << "True";
    QTest::newRow("numbers") << "/out/" << "0" << "-1" << "/out/" << false << true << QList<int>{} << "False"
                             << "True";
    QTest::newRow("neither chosen") << "/out/" << "False" << "False" << "/out/" << false << false
                                    << QList<int>{} << "False" << "False";
    QTest::newRow("both chosen: the second wins") << "/out/" << "True" << "True" << "/out/" << false << true
                                                  << QList<int>{} << "False" << "True";
    QTest::newRow("empty folder text stays empty") << "" << "True" << "False" << "" << true << false
                                                   << QList<int>{} << "True" << "False";
    QTest::newRow("folder text naming no folder is kept") << "/no/such/place" << Missing << Missing
                                                          << "/no/such/place" << true << false << QList<int>{}
                                                          << Missing << Missing;
    QTest::newRow("first option unreadable") << "/out/" << "maybe" << "False" << "/out/" << true << false
                                             << QList<int>{138} << "maybe" << "False";
    QTest::newRow("second option unreadable") << "/out/" << "False" << "" << "/out/" << false << false
                                              << QList<int>{140} << "False" << "";
}

void TestMainWindow::startUpRestoresStoredChoice()
{
    QFETCH(QString, storedText1);
    QFETCH(QString, storedOption1);
    QFETCH(QString, storedOption2);
    QFETCH(QString, text1);
    QFETCH(bool, option1);
    QFETCH(bool, option2);
    QFETCH(QList<int>, reported);
    QFETCH(QString, afterOption1);
    QFETCH(QString, afterOption2);

    IniSettingsStore store;
    const QList<std::pair<QString, QString>> stored{{QStringLiteral("Text1"), storedText1},
                                                    {QStringLiteral("Option1"), storedOption1},
                                                    {QStringLiteral("Option2"), storedOption2}};
    // Only keys not marked Missing are written, so "nothing stored" really means the key is absent
    // from the file.
    for (const auto &[key, value] : stored) {
        if (value != Missing)
            store.writeSetting(key, value);
    }

    WindowRig rig;
    rig.load();
    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), text1);
    QCOMPARE(rig.control<QRadioButton>("Option1")->isChecked(), option1);
    QCOMPARE(rig.control<QRadioButton>("Option2")->isChecked(), option2);
    // Frame3, holding the folder text and "..." button, is enabled exactly when Option1 is
    // checked.
    QCOMPARE(rig.control<QGroupBox>("Frame3")->isEnabled(), option1);
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.Form_Load")), reported);
    // Matching counts means no dialog other than the listed error reports appeared.
    QCOMPARE(rig.prompts.asked.size(), reported.size());
    QCOMPARE(readIni(QStringLiteral("Option1")), afterOption1);
    QCOMPARE(readIni(QStringLiteral("Option2")), afterOption2);
    // When no folder text was stored, start-up writes the desktop default; a stored one, even an
    // empty one, is kept.
    QCOMPARE(readIni(QStringLiteral("Text1")), storedText1 == Missing ? text1 : storedText1);
}

void TestMainWindow::firstStartStoresOnlyTheFolderText()
{
    WindowRig rig;
    rig.load();
    const QByteArray file = TestTree::readFile(IniSettingsStore::defaultFileName());
    // The whole file is compared byte for byte, so neither option nor any other key may be written
    // on a first start.
    QCOMPARE(file, QByteArray("[Quorvane]\nText1=/home/tester/Desktop/\n"));
}

void TestMainWindow::unresolvableDesktopLeavesFolderTextEmpty()
{
    IniSettingsStore().writeSetting(QStringLiteral("Text1"), QStringLiteral("/stored/"));
    WindowRig rig;
    // Clearing the rig's desktop folder makes the desktop lookup fail. Even with a folder text
    // already stored, the field ends up empty and one report is raised.
    rig.desktopFolder.clear();
    rig.load();
    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.Form_Load")), QList<int>{136});
    QVERIFY(rig.prompts.messages().first().startsWith(QStringLiteral("The desktop folder cannot be found\r\n")));
    // Start-up went on: the options were restored after the failed step.
    QVERIFY(rig.control<QRadioButton>("Option1")->isChecked());
    // The failed lookup does not overwrite the stored folder text.
    QCOMPARE(readIni(QStringLiteral("Text1")), QStringLiteral("/stored/"));
}

void TestMainWindow::sampleSnapshotRecordedWhileNoneStored_data()
{
    // snapshot is the stored value, or Missing for no key. recorderFails makes the rig's recorder
    // fail, and recordings is how many recordings are expected. A recording happens when the key
    // is absent or empty, and is skipped for any non-empty value.
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<bool>("recorderFails");
    QTest::addColumn<int>("recordings");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("nothing stored") << Missing << false << 1 << QList<int>{};
    QTest::newRow("empty text stored") << "" << false << 1 << QList<int>{};
    QTest::newRow("recorded before") << "\x7f\x55" << false << 0 << QList<int>{};
    QTest::newRow("recording fails") << Missing << true << 1 << QList<int>{108};
}

void TestMainWindow::sampleSnapshotRecordedWhileNoneStored()
{
    QFETCH(QString, snapshot);
    QFETCH(bool, recorderFails);
    QFETCH(int, recordings);
    QFETCH(QList<int>, reported);
    if (snapshot != Missing)
        IniSettingsStore().writeSetting(QStringLiteral("Snapshot"), snapshot);
    WindowRig rig;
    rig.snapshotFails = recorderFails;
    rig.load();
    QCOMPARE(rig.snapshotRecordings, recordings);
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.Form_Load")), reported);
    // The title still being set shows that start-up went on past a failed recording.
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("Quorvane"));
}

void TestMainWindow::unreadableStoreIsReportedAtEachStep()
{
    MemorySettingsStore store;
    // Every read fails, so each start-up step that reads the store raises its own report, in the
    // order the steps run.
    store.failReads = true;
    WindowRig rig(&store);
    rig.load();
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.Form_Load")), (QList<int>{108, 136, 138, 140}));
    // A failed test goes into the branch it guards.
    QCOMPARE(rig.snapshotRecordings, 1);
    QVERIFY(rig.control<QRadioButton>("Option1")->isChecked());
    QVERIFY(rig.control<QGroupBox>("Frame3")->isEnabled());
    // The controls end up at their defaults: Option1 checked, Frame3 enabled, folder text empty.
    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), QString());
}

void TestMainWindow::nextStartRestoresChanges()
{
    {
        WindowRig rig;
        rig.load();
        auto *text = rig.control<QLineEdit>("Text1");
        // Selecting all first makes the typed text replace the desktop default instead of adding
        // to it.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("/srv/out"));
        QTest::mouseClick(rig.control<QRadioButton>("Option2"), Qt::LeftButton);
    }
    WindowRig rig;
    rig.load();
    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), QStringLiteral("/srv/out"));
    QVERIFY(rig.control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!rig.control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!rig.control<QGroupBox>("Frame3")->isEnabled());
}

void TestMainWindow::skin()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // Skinned colours are compared against the button face, so that colour must differ from white
    // for the test to tell the two looks apart.
    QVERIFY2(buttonFace != QColor(Qt::white), "the test needs a button face that is not white");
    const QList<const char *> faceColoured{"Frame1", "Frame3"};

    WindowRig plain;
    // The folder exists but holds no style-sheet file, so the window keeps its plain white look.
    plain.tree.makeFolder(QStringLiteral("program/x"));
    plain.load();
    QCOMPARE(backgroundOf(plain.form.get()), QColor(Qt::white));
    QVERIFY(plain.form->styleSheet().isEmpty());

    WindowRig skinned;
    const QByteArray sheet = "QPushButton { color: rgb(1, 2, 3); }";
    // A style-sheet file at this path makes load() apply its text as the form's style sheet. The
    // form and both frames then take the button face colour instead of white.
    skinned.tree.writeFile(QStringLiteral("program/x/o.cjs"), sheet);
    skinned.load();
    QCOMPARE(backgroundOf(skinned.form.get()), buttonFace);
    for (const char *name : faceColoured)
        QCOMPARE(backgroundOf(skinned.control<QWidget>(name)), buttonFace);
    QCOMPARE(skinned.form->styleSheet(), QString::fromUtf8(sheet));
    // Even skinned, the options do not fill their background, so the frame colour shows through
    // them.
    QVERIFY(!skinned.control<QWidget>("Option1")->autoFillBackground());
    QVERIFY(!skinned.control<QWidget>("Option2")->autoFillBackground());
    QVERIFY(skinned.prompts.asked.isEmpty());
}

void TestMainWindow::whatTheEyeSees_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::newRow("plain") << false;
    QTest::newRow("skinned") << true;
}

void TestMainWindow::whatTheEyeSees()
{
    QFETCH(bool, skinned);
    WindowRig rig;
    if (skinned)
        rig.tree.writeFile(QStringLiteral("program/x/o.cjs"), "QPushButton { color: rgb(1, 2, 3); }");
    MainWindow &form = rig.load();
    auto *list = rig.control<InputListView>("ListView1");
    // Forty rows are more than the 169-pixel-high list can show, so a vertical scroll bar appears
    // with its thumb at the top.
    for (int i = 0; i < 40; ++i)
        list->append(QStringLiteral("/books/") + QString(80, QLatin1Char('w')) + QStringLiteral(".epub"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.grab().toImage();
    // Maps a point in a widget's own coordinates to the form, where the grabbed image's
    // coordinates start.
    auto pixelAt = [&](QWidget *widget, int x, int y) { return picture.pixel(widget->mapTo(&form, QPoint(x, y))); };

    // The empty end of each option button looks like the frame around it.
    auto *frame = rig.control<QWidget>("Frame1");
    // A point 12 pixels in from the right and 8 up from the bottom of Frame1 lies below Option2
    // and right of every child, so it shows bare frame.
    const QRgb frameInside = pixelAt(frame, frame->width() - 12, frame->height() - 8);
    for (const char *name : {"Option1", "Option2"}) {
        auto *option = rig.control<QWidget>(name);
        QCOMPARE(QColor(pixelAt(option, option->width() - 3, option->height() / 2)), QColor(frameInside));
    }

    // The list's scroll bar thumb (at the top) is darker than its track.
    QWidget *bar = list->verticalScrollBar();
    const QRgb thumb = pixelAt(bar, bar->width() / 2, 24);
    const QRgb track = pixelAt(bar, bar->width() / 2, bar->height() - 24);
    QVERIFY2(qGray(thumb) < qGray(track), qPrintable(QStringLiteral("thumb %1, track %2").arg(qGray(thumb)).arg(qGray(track))));
}

void TestMainWindow::handPointerImage_data()
{
    // "shipped" copies the real cursor file from the directory named by QUORVANE_PROGRAM_DIR. An
    // empty file value writes nothing, and any other value is written as the file's content.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("shipped hand") << "shipped" << true << QList<int>{};
    QTest::newRow("no file") << "" << false << QList<int>{};
    QTest::newRow("not a picture") << "garbage" << false << QList<int>{104};
}

void TestMainWindow::handPointerImage()
{
    QFETCH(QString, file);
    QFETCH(bool, hasImage);
    QFETCH(QList<int>, reported);
    WindowRig rig;
    const QString target = rig.tree.path(QStringLiteral("program/HAND-M.CUR"));
    if (file == QLatin1String("shipped"))
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVANE_PROGRAM_DIR") + QStringLiteral("/HAND-M.CUR"), target));
    else if (!file.isEmpty())
        rig.tree.writeFile(QStringLiteral("program/HAND-M.CUR"), file.toUtf8());
    // The hand image is read from program/HAND-M.CUR during start-up. A missing file is silent,
    // but a file that is not a picture is reported.
    MainWindow &form = rig.load();
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.Form_Load")), reported);
    QCOMPARE(form.pointer().hasHandImage(), hasImage);

    form.pointer().showHand();
    // showHand sets the Hand state even when no image loaded; only the cursor shape differs.
    QCOMPARE(form.pointer().state(), WindowPointer::State::Hand);
    if (hasImage) {
        QCOMPARE(form.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(form.cursor().pixmap().size(), QSize(32, 32));
        // The fingertip, not the corner, points.
        QCOMPARE(form.cursor().hotSpot(), QPoint(15, 2));
    } else {
        // Without an image the hand state keeps the standard arrow.
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    }
}

void TestMainWindow::pointerScheme_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<WindowPointer::State>("before");
    QTest::addColumn<WindowPointer::State>("after");
    using S = WindowPointer::State;
    // (-1, -1) is a marker that the test replaces with the target widget's centre.
    const QPoint centre(-1, -1);
    for (const char *button : {"PushButton1", "PushButton2", "PushButton4", "PushButton6", "PushButton7",
                               "PushButton9"})
        QTest::addRow("hand over %s", button) << button << centre << S::Arrow << S::Hand;
    // (3, 3) lies in the form's margin above and left of the list, which starts at (8, 8).
    QTest::newRow("arrow over window") << "Form1" << QPoint(3, 3) << S::Hand << S::Arrow;
    // (400, 25) in Frame1 is right of Option1 (x 16..257) and above Frame3 (y from 34), so it is
    // bare frame.
    QTest::newRow("arrow over Frame1") << "Frame1" << QPoint(400, 25) << S::Hand << S::Arrow;
    // (8, 46) in Frame3 is left of Text1 (x from 16) and below it (y 20..43), so it is bare frame.
    QTest::newRow("arrow over Frame3") << "Frame3" << QPoint(8, 46) << S::Hand << S::Arrow;
    QTest::newRow("arrow over list") << "ListView1" << centre << S::Hand << S::Arrow;
    // Options, the folder text and the progress bar leave the pointer as it was. Buttons switch it
    // to the hand, and bare window, frames and list switch it to the arrow. A busy pointer is
    // never changed by movement.
    QTest::newRow("option leaves hand") << "Option1" << centre << S::Hand << S::Hand;
    QTest::newRow("option leaves arrow") << "Option2" << centre << S::Arrow << S::Arrow;
    QTest::newRow("folder text leaves hand") << "Text1" << centre << S::Hand << S::Hand;
    QTest::newRow("bar leaves hand") << "ProgressBar1" << centre << S::Hand << S::Hand;
    QTest::newRow("busy over button") << "PushButton2" << centre << S::Busy << S::Busy;
    QTest::newRow("busy over window") << "Form1" << QPoint(3, 3) << S::Busy << S::Busy;
    QTest::newRow("busy over frame") << "Frame1" << QPoint(400, 25) << S::Busy << S::Busy;
    QTest::newRow("busy over list") << "ListView1" << centre << S::Busy << S::Busy;
}

void TestMainWindow::pointerScheme()
{
    QFETCH(QString, target);
    QFETCH(QPoint, position);
    QFETCH(WindowPointer::State, before);
    QFETCH(WindowPointer::State, after);
    WindowRig rig;
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    WindowPointer &pointer = form.pointer();
    if (before == WindowPointer::State::Busy)
        pointer.setBusy(true);
    else if (before == WindowPointer::State::Hand)
        pointer.showHand();
    QCOMPARE(pointer.state(), before);

    QWidget *widget = target == QLatin1String("Form1") ? &form : form.findChild<QWidget *>(target);
    // Mouse events over a list go to its viewport, not to the list widget itself.
    if (auto *list = qobject_cast<InputListView *>(widget))
        widget = list->viewport();
    QVERIFY(widget);
    if (position.x() < 0)
        position = widget->rect().center();
    QTest::mouseMove(widget, position);
    // QTRY_COMPARE waits for the change to arrive. The short wait and second check then catch any
    // later event that switches it back.
    QTRY_COMPARE(pointer.state(), after);
    QTest::qWait(20);
    QCOMPARE(pointer.state(), after);
    QCOMPARE(pointer.isBusy(), after == WindowPointer::State::Busy);
    if (after == WindowPointer::State::Busy)
        QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
}

void TestMainWindow::optionsSwitchFolderFrame()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *option1 = rig.control<QRadioButton>("Option1");
    auto *option2 = rig.control<QRadioButton>("Option2");
    auto *frame3 = rig.control<QGroupBox>("Frame3");
    auto *text = rig.control<QLineEdit>("Text1");
    // The folder text must survive both option switches, in the field and in the store.
    const QString folderText = text->text();

    QTest::mouseClick(option2, Qt::LeftButton);
    QVERIFY(option2->isChecked());
    QVERIFY(!option1->isChecked());
    QVERIFY(!frame3->isEnabled());
    // Choosing Option2 sets the output destination to beside each book; each option change writes
    // both options to the store.
    QCOMPARE(form.output().destination(), OutputMode::Destination::BesideBook);
    QCOMPARE(readIni(QStringLiteral("Option1")), QStringLiteral("False"));
    QCOMPARE(readIni(QStringLiteral("Option2")), QStringLiteral("True"));
    QCOMPARE(text->text(), folderText);
    QCOMPARE(readIni(QStringLiteral("Text1")), folderText);

    // While the frame is off, "..." accepts no input.
    QTest::mouseClick(rig.control<QPushButton>("PushButton9"), Qt::LeftButton);
    QVERIFY(rig.prompts.asked.isEmpty());

    QTest::mouseClick(option1, Qt::LeftButton);
    QVERIFY(frame3->isEnabled());
    QCOMPARE(text->text(), folderText);
    // Re-enabling Option1 restores the same folder text as the output folder.
    QCOMPARE(form.output().folderText(), folderText);
    QCOMPARE(readIni(QStringLiteral("Option1")), QStringLiteral("True"));
    QCOMPARE(readIni(QStringLiteral("Option2")), QStringLiteral("False"));
}

void TestMainWindow::folderTextIsStoredAtEveryChange()
{
    MemorySettingsStore store;
    WindowRig rig(&store);
    rig.load();
    auto *text = rig.control<QLineEdit>("Text1");
    // Writes made during start-up are not counted.
    const int writesBefore = store.writeAttempts;
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(store.values.value(QStringLiteral("Text1")), QString());
    QTest::keyClicks(text, QStringLiteral("/a b"));
    // One write for the deletion plus one for each of the four typed characters gives 5, so the
    // folder text is written on every change.
    QCOMPARE(store.writeAttempts - writesBefore, 5);
    QCOMPARE(store.values.value(QStringLiteral("Text1")), QStringLiteral("/a b"));
    text->clear();
    // Reading with Missing as the default shows the key was written as empty rather than removed.
    QCOMPARE(store.values.value(QStringLiteral("Text1"), Missing), QString());
}

void TestMainWindow::folderButton_data()
{
    // chosen is the picker's answer, with an empty answer meaning cancel. text1 is the folder text
    // afterwards, and lastFolderDot is the remembered folder. A trailing slash is added to the
    // text unless already present, so "/" stays "/". The remembered folder keeps the answer
    // exactly as given. Cancel leaves both stored values as they were.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("lastFolderDot");
    QTest::newRow("folder") << "/srv/books" << "/srv/books/" << "/srv/books";
    QTest::newRow("root") << "/" << "/" << "/";
    QTest::newRow("spaces and letters") << QStringLiteral(u"/home/ann/Мои книги") << QStringLiteral(u"/home/ann/Мои книги/")
                                        << QStringLiteral(u"/home/ann/Мои книги");
    QTest::newRow("cancel") << "" << "/before/" << "/previous";
}

void TestMainWindow::folderButton()
{
    QFETCH(QString, chosen);
    QFETCH(QString, text1);
    QFETCH(QString, lastFolderDot);
    IniSettingsStore store;
    store.writeSetting(QStringLiteral("Text1"), QStringLiteral("/before/"));
    store.writeSetting(QStringLiteral("LastFolderDot"), QStringLiteral("/previous"));
    WindowRig rig;
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The answer is queued for the next folder prompt.
    rig.prompts.folderAnswers << chosen;

    QTest::mouseClick(rig.control<QPushButton>("PushButton9"), Qt::LeftButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    const ScriptedPrompts::Asked &asked = rig.prompts.asked.first();
    QCOMPARE(asked.kind, QStringLiteral("folder"));
    QCOMPARE(asked.text, QStringLiteral("Please select folder:"));
    // The picker starts at the folder remembered under LastFolderDot.
    QCOMPARE(asked.extra, QStringLiteral("/previous"));

    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), text1);
    QCOMPARE(readIni(QStringLiteral("Text1")), text1);
    QCOMPARE(readIni(QStringLiteral("LastFolderDot")), lastFolderDot);
}

void TestMainWindow::storeFailuresWithoutTrapAreToldOnce()
{
    MemorySettingsStore store;
    WindowRig rig(&store);
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Writes start failing only after start-up, so only the typing and the option click meet the
    // failure.
    store.failWrites = true;

    auto *text = rig.control<QLineEdit>("Text1");
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::mouseClick(rig.control<QRadioButton>("Option2"), Qt::LeftButton);

    // Four failed writes (three characters and one option click) produce a single warning, not one
    // per write.
    QCOMPARE(rig.prompts.asked.size(), 1);
    const ScriptedPrompts::Asked &notice = rig.prompts.asked.first();
    QCOMPARE(notice.title, applicationTitle());
    QCOMPARE(notice.icon, Prompts::Icon::Warning);
    QVERIFY(notice.text.startsWith(QStringLiteral("Settings cannot be saved")));
    // The window goes on working; only the store is behind.
    QVERIFY(text->text().endsWith(QStringLiteral("abc")));
    QVERIFY(rig.control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!rig.control<QGroupBox>("Frame3")->isEnabled());
}

void TestMainWindow::storeFailureInFolderButtonIsReported_data()
{
    QTest::addColumn<bool>("failReads");
    QTest::addColumn<bool>("failWrites");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("write fails") << false << true << QList<int>{104};
    // The picker opens all the same, at no starting folder.
    QTest::newRow("read fails") << true << false << QList<int>{100};
}

void TestMainWindow::storeFailureInFolderButtonIsReported()
{
    QFETCH(bool, failReads);
    QFETCH(bool, failWrites);
    QFETCH(QList<int>, reported);
    MemorySettingsStore store;
    WindowRig rig(&store);
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    store.failReads = failReads;
    store.failWrites = failWrites;
    rig.prompts.folderAnswers << QStringLiteral("/srv/books");

    QTest::mouseClick(rig.control<QPushButton>("PushButton9"), Qt::LeftButton);
    QCOMPARE(reportedSteps(rig.prompts, QStringLiteral("Form1.PushButton9_Click")), reported);
    // The handler went on after the failed step.
    QCOMPARE(rig.control<QLineEdit>("Text1")->text(), QStringLiteral("/srv/books/"));
}

void TestMainWindow::startConverting_data()
{
    // An empty list gives "No files added." whether or not the folder exists, so the list is
    // checked before the folder. Only a listed book and an existing folder reach a conversion.
    QTest::addColumn<bool>("withBook");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty list") << false << "out" << "No files added.";
    QTest::newRow("empty list and no folder") << false << "missing" << "No files added.";
    QTest::newRow("no such folder") << true << "missing" << "Folder does not exist. Please select another folder.";
    QTest::newRow("converted") << true << "out" << "Done.";
}

void TestMainWindow::startConverting()
{
    QFETCH(bool, withBook);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    WindowRig rig;
    // The rig is set up with converters that run, so the "converted" row produces a real output
    // file.
    rig.placeWorkingConverters();
    rig.tree.makeFolder(QStringLiteral("out"));
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (withBook) {
        rig.tree.makeFolder(QStringLiteral("books"));
        const QString book = rig.tree.path(QStringLiteral("books/tale.epub"));
        // Writes a one-chapter book into the tree; the write must succeed before the book is
        // listed.
        QVERIFY(EpubFixture::write(book, QStringLiteral("Tale"), {QStringLiteral("Once upon a time.")}));
        form.list().append(book);
    }
    auto *text = rig.control<QLineEdit>("Text1");
    // The output folder text ends with a slash, as the window itself stores it.
    text->setText(rig.tree.path(folder) + QLatin1Char('/'));

    QTest::mouseClick(rig.control<QPushButton>("PushButton2"), Qt::LeftButton);
    // A run goes on in the event loop; the button says how to stop it meanwhile.
    if (form.startConverting().runInProgress())
        QCOMPARE(rig.control<QPushButton>("PushButton2")->text(), QStringLiteral("Stop Converting"));
    // A run may take a while, so the wait allows up to 30 seconds for it to end.
    QTRY_VERIFY_WITH_TIMEOUT(!form.startConverting().runInProgress(), 30000);
    QCOMPARE(rig.control<QPushButton>("PushButton2")->text(), QStringLiteral("Start Converting"));
    // Each outcome shows exactly one message, with the application title and no icon.
    QCOMPARE(rig.prompts.messages(), QStringList{message});
    QCOMPARE(rig.prompts.asked.first().title, applicationTitle());
    QCOMPARE(rig.prompts.asked.first().icon, Prompts::Icon::None);
    QVERIFY(!form.pointer().isBusy());
    // After a run, or a refusal to start, the progress bar is back at its caption and at zero, and
    // the pointer is no longer busy.
    QCOMPARE(form.progress().text(), QStringLiteral("Progress Bar"));
    QCOMPARE(form.progress().value(), 0);
    const bool converted = message == QLatin1String("Done.");
    QCOMPARE(QFile::exists(rig.tree.path(QStringLiteral("out/tale.djvu"))), converted);
    // No .pdf file is left in the output folder in any row.
    QVERIFY(!QFile::exists(rig.tree.path(QStringLiteral("out/tale.pdf"))));
}

void TestMainWindow::closingEndsTheProgram()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.close());
    // Closing is accepted, asks for the program to end exactly once, and shows no prompt.
    QCOMPARE(rig.endRequests, 1);
    QVERIFY(rig.prompts.asked.isEmpty());
}

// Generates main, which creates the application object and runs every test slot. The moc output
// included next is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Drives a whole MainWindow through a WindowRig to check how the program works with the desktop
 * around it. It covers the book list kept in a file across a restart, a killed run resumed with
 * the Skip setting, and a double-click handing the DjVu result to the desktop's viewer. It also
 * covers the row menu, the end-of-run notification and the names a screen reader hears. Converters
 * are small shell scripts the rig places, so a run really starts processes, and the tests wait for
 * it with runToEnd. init deletes the default settings file before every test, and each test builds
 * its own rig.
 */
#include "app/DesktopIntegration.h"
#include "app/ListFile.h"
#include "app/MainWindow.h"
#include "app/RowActions.h"
#include "app/StartConvertingCommand.h"
#include "app/WindowRig.h"
#include "conversion/EpubFixture.h"
#include "filelist/InputListView.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// The shortest file a file-type test names a DjVu document.
const QByteArray DjvuBytes("AT&TFORM\0\0\0\4DJVU", 16);

// Reads the status column (column 1) of each top-level item, counting items from 0.
QStringList statuses(const InputListView &list)
{
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.topLevelItem(i)->text(1);
    return shown;
}

// Collects each row's path through itemText, whose row numbers run from 1 to count, unlike
// topLevelItem above; for three rows the loop asks for 1, 2 and 3.
QStringList paths(const InputListView &list)
{
    QStringList found;
    for (int i = 1; i <= list.count(); ++i)
        found << list.itemText(i);
    return found;
}

// Walks the accessibility tree depth first and sorts each visible node of an interactive role into
// named or unnamed. A named node is listed by its Name text. An unnamed one is listed by the role
// number and the object's name, or item when the node has no QObject. A node backed by a QObject
// that has no Description is listed a second time with the suffix (no description), so one control
// can fail both ways.
void collectNames(QAccessibleInterface *node, QStringList &unnamed, QStringList &named, int depth = 0)
{
    // A null child ends that branch, and nodes more than 12 levels below the window are not looked
    // at.
    if (!node || depth > 12)
        return;
    const QAccessible::Role role = node->role();
    static const QList<QAccessible::Role> interactive{
        QAccessible::PushButton, QAccessible::RadioButton, QAccessible::EditableText, QAccessible::SpinBox,
        QAccessible::ComboBox,   QAccessible::List,        QAccessible::Tree,         QAccessible::Table,
        QAccessible::Cell,       QAccessible::TreeItem,    QAccessible::ListItem,     QAccessible::Grouping};
    // An invisible node is not judged, yet its children are still walked below.
    if (interactive.contains(role) && !node->state().invisible) {
        const QString name = node->text(QAccessible::Name);
        const QString who = QString::number(int(role)) + QLatin1Char(' ')
            + (node->object() ? node->object()->objectName() : QStringLiteral("item"));
        // A name of spaces only counts as missing.
        if (name.trimmed().isEmpty())
            unnamed << who;
        else
            named << name;
        // Controls (not the rows of the list) say what they do, too.
        if (node->object() && node->text(QAccessible::Description).trimmed().isEmpty())
            unnamed << who + QStringLiteral(" (no description)");
    }
    // Children are visited whatever the parent's role or visibility.
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), unnamed, named, depth + 1);
}

} // namespace

// QtTest runs each private slot as a test function; the static helpers sit outside the slots
// section, so they are not run as tests.
class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private slots:
    // Called by QtTest before every test function.
    void init();
    void listAndStatusesSurviveARestart();
    void cutOffRunResumesWithSkip();
    void doubleClickOpensTheDesktopsViewer();
    void rowMenu_data();
    void rowMenu();
    void runEndIsNotifiedOnlyWhenUnseen_data();
    void runEndIsNotifiedOnlyWhenUnseen();
    void screenReaderReachesEveryControl();

private:
    static void writeBook(WindowRig &rig, const QString &relative);
    static void placeDjvuConverters(WindowRig &rig);
    static void runToEnd(MainWindow &form);
};

void TestDesktopIntegration::init()
{
    // Leaves no settings file behind from an earlier test, so each window starts from default
    // settings.
    QFile::remove(IniSettingsStore::defaultFileName());
}

// Writes a small EPUB titled Tale with one paragraph at the given path inside the rig's tree; on
// failure the QVERIFY returns from this helper only.
void TestDesktopIntegration::writeBook(WindowRig &rig, const QString &relative)
{
    QVERIFY(EpubFixture::write(rig.tree.path(relative), QStringLiteral("Tale"), {QStringLiteral("Once.")}));
}

// Places two converter scripts. ebook-convert writes the text PDF to its second argument. pdf2djvu
// answers --help with success, drops arguments up to -o so that $2 is the path after it, and
// writes there the same 16 bytes as DjvuBytes through printf's octal escapes.
void TestDesktopIntegration::placeDjvuConverters(WindowRig &rig)
{
    rig.placeConverter(QStringLiteral("runtime/ebook-convert"), "printf PDF > \"$2\"");
    rig.placeConverter(QStringLiteral("program/pdf2djvu/pdf2djvu"),
                       "[ \"$1\" = --help ] && exit 0\n"
                       "while [ $# -gt 0 ] && [ \"$1\" != -o ]; do shift; done\n"
                       "printf 'AT&TFORM\\000\\000\\000\\004DJVU' > \"$2\"");
}

// Starts a run and polls, processing events, until runInProgress turns false, failing the test
// after 30 seconds.
void TestDesktopIntegration::runToEnd(MainWindow &form)
{
    form.startConverting().start();
    QTRY_VERIFY_WITH_TIMEOUT(!form.startConverting().runInProgress(), 30000);
}

// Keeps a list in data/list.json, runs it once, adds one more row and restores it in a second
// window; paths, status texts, the failure's tooltip and a row's result must all come back as they
// were.
void TestDesktopIntegration::listAndStatusesSurviveARestart()
{
    WindowRig rig;
    placeDjvuConverters(rig);
    rig.tree.makeFolder(QStringLiteral("books"));
    rig.tree.makeFolder(QStringLiteral("out"));
    const QString listFile = rig.tree.path(QStringLiteral("data/list.json"));
    MainWindow *form = &rig.load();
    // The list file is set before any row is added, so every append below is kept.
    form->desktop().keepListIn(listFile);
    writeBook(rig, QStringLiteral("books/a.epub"));
    writeBook(rig, QStringLiteral("books/b.epub"));
    for (const char *name : {"books/a.epub", "books/recipe.recipe", "books/b.epub"})
        form->list().append(rig.tree.path(QString::fromLatin1(name)));
    // The recipe's text is not an e-book, so its row ends Failed, which the second status check
    // expects.
    rig.tree.writeFile(QStringLiteral("books/recipe.recipe"), "print('not a book')");
    rig.control<QLineEdit>("Text1")->setText(rig.tree.path(QStringLiteral("out")) + QLatin1Char('/'));
    runToEnd(*form);
    // later.epub has no file on disk and is added after the run, so it takes no part in it.
    form->list().append(rig.tree.path(QStringLiteral("books/later.epub")));
    const QStringList before = statuses(form->list());
    QVERIFY(before.at(0).startsWith(QStringLiteral("Done (")));
    QVERIFY(before.at(1).startsWith(QStringLiteral("Failed: ")));
    // The full failure reason is the tooltip of the status column of the second item (items
    // counted from 0 here).
    const QString reason = form->list().topLevelItem(1)->toolTip(1);

    // Closed at once, before the short wait for writing is over.
    rig.form.reset();
    // A new window over the same rig and list file can show the rows checked below only if the
    // first window wrote its pending changes when it was destroyed.
    form = &rig.load();
    form->desktop().keepListIn(listFile);

    QCOMPARE(paths(form->list()), (QStringList{rig.tree.path(QStringLiteral("books/a.epub")),
                                               rig.tree.path(QStringLiteral("books/recipe.recipe")),
                                               rig.tree.path(QStringLiteral("books/b.epub")),
                                               rig.tree.path(QStringLiteral("books/later.epub"))}));
    // Three statuses come back word for word; later.epub reads File missing because its file was
    // never written.
    QCOMPARE(statuses(form->list()), (QStringList{before.at(0), before.at(1), before.at(2), "File missing"}));
    QCOMPARE(form->list().topLevelItem(1)->toolTip(1), reason);
    // row() counts from 1, so row 1 is a.epub and its result is the DjVu file the run wrote into
    // out.
    QCOMPARE(form->list().row(1).result, rig.tree.path(QStringLiteral("out/a.djvu")));
}

// Writes a list file by hand as a killed run would have left it, sets WhenDjvuExists to Skip
// before the window loads, then runs the restored list to the end.
void TestDesktopIntegration::cutOffRunResumesWithSkip()
{
    WindowRig rig;
    placeDjvuConverters(rig);
    rig.tree.makeFolder(QStringLiteral("books"));
    rig.tree.makeFolder(QStringLiteral("out"));
    QList<ListRow> kept;
    // Each ListRow is given as path, outcome, status text, reason and result; all four books start
    // Waiting.
    for (const QString name : {"a", "b", "c", "d"}) {
        writeBook(rig, QStringLiteral("books/") + name + QStringLiteral(".epub"));
        kept.append({rig.tree.path(QStringLiteral("books/") + name + QStringLiteral(".epub")), RowOutcome::Waiting,
                     QStringLiteral("Waiting"), QString(), QString()});
    }
    // a and b were converted, c was being converted and d waited when the program was killed.
    for (int i : {0, 1}) {
        // QChar(u'a' + i) gives a for 0 and b for 1, so out/a.djvu and out/b.djvu each hold the 16
        // bytes of DjvuBytes, matching the Done (16 bytes) text.
        const QString djvu = rig.tree.writeFile(QStringLiteral("out/") + QChar(u'a' + i) + QStringLiteral(".djvu"),
                                                DjvuBytes);
        kept[i] = {kept[i].path, RowOutcome::Done, QStringLiteral("Done (16 bytes)"), QString(), djvu};
    }
    // c keeps the Waiting outcome while its status holds progress text, as a row cut off
    // mid-conversion would.
    kept[2].status = QStringLiteral("DjVu page 2 of 3");
    const QString listFile = rig.tree.path(QStringLiteral("list.json"));
    ListFile::write(listFile, kept);
    // Both settings go into the store before load, so the window reads them when it starts.
    rig.iniStore.writeSetting(QStringLiteral("WhenDjvuExists"), QStringLiteral("Skip"));
    rig.iniStore.writeSetting(QStringLiteral("Text1"), rig.tree.path(QStringLiteral("out")) + QLatin1Char('/'));

    MainWindow &form = rig.load();
    form.desktop().keepListIn(listFile);
    // On restore, c's progress text is shown as Waiting, while a and b keep their stored Done
    // text.
    QCOMPARE(statuses(form.list()), (QStringList{"Done (16 bytes)", "Done (16 bytes)", "Waiting", "Waiting"}));
    runToEnd(form);

    const QStringList after = statuses(form.list());
    // The run takes in a and b again; their DjVu files exist and the setting is Skip, so they end
    // Skipped while c and d convert.
    QCOMPARE(after.mid(0, 2), (QStringList{"Skipped: DjVu exists", "Skipped: DjVu exists"}));
    // On failure the message lists every status, joined by commas.
    QVERIFY2(after.at(2).startsWith(QStringLiteral("Done (")) && after.at(3).startsWith(QStringLiteral("Done (")),
             qPrintable(after.join(QLatin1Char(','))));
}

// Makes a shell script the default application for image/vnd.djvu through a desktop entry and
// mimeapps.list in the rig's tree. It then double-clicks a Done row and expects the script to have
// been handed the row's DjVu result.
void TestDesktopIntegration::doubleClickOpensTheDesktopsViewer()
{
    // A viewer that writes down what it was asked to open, made the desktop's
    // choice for DjVu documents the way a user would (mimeapps.list).
    WindowRig rig;
    const QString opened = rig.tree.path(QStringLiteral("opened.txt"));
    // The script writes its first argument with printf '%s', so no newline is added and the file
    // must equal the DjVu path byte for byte.
    const QString viewer = rig.tree.writeFile(QStringLiteral("viewer.sh"),
                                              "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened.toUtf8() + "'\n");
    // The script must be executable for the desktop entry's Exec line to run it.
    QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
    rig.tree.writeFile(QStringLiteral("data/applications/standin-viewer.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Stand-in viewer\nExec=" + viewer.toUtf8()
                           + " %f\nMimeType=image/vnd.djvu;\n");
    rig.tree.writeFile(QStringLiteral("config/mimeapps.list"),
                       "[Default Applications]\nimage/vnd.djvu=standin-viewer.desktop\n");
    // The XDG variables point the lookup of desktop entries and default applications at the
    // folders written above.
    qputenv("XDG_DATA_HOME", rig.tree.path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", rig.tree.path(QStringLiteral("config")).toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
    // xdg-open picks the desktop's choice only with a display to show it on.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("DISPLAY", ":99");
    // The result file holds DjvuBytes, so its type is found as DjVu from its content.
    const QString djvu = rig.tree.writeFile(QStringLiteral("out/tale.djvu"), DjvuBytes);

    MainWindow &form = rig.load();
    // The window is shown and exposed so the row has real geometry and mouse events reach the
    // list's viewport.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    InputListView &list = form.list();
    list.append(rig.tree.path(QStringLiteral("books/tale.epub")));
    // The row is marked Done with the DjVu file as its result; the book path itself does not
    // exist, so only the result can be what gets opened.
    list.setItemOutcome(list.itemKey(1), RowOutcome::Done, djvu);
    const QPoint row = list.visualItemRect(list.topLevelItem(0)).center();
    // A single click selects the row before the double-click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);

    // Polls up to 15 seconds for the viewer's output file.
    QTRY_COMPARE_WITH_TIMEOUT(TestTree::readFile(opened), djvu.toUtf8(), 15000);
    // The double-click neither adds nor removes rows, and no prompt was raised.
    QCOMPARE(list.count(), 1);
    QVERIFY(rig.prompts.asked.isEmpty());
}

// Each row gives the menu's action labels in order and the subset that is enabled. A Done row
// offers open, show in folder and remove, and a Failed row offers show, copy reason and remove. A
// row being converted offers show and a remove that stays disabled.
void TestDesktopIntegration::rowMenu_data()
{
    QTest::addColumn<RowOutcome>("outcome");
    QTest::addColumn<bool>("converting");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("enabled");
    const QString open = RowActions::openLabel();
    const QString show = RowActions::showInFolderLabel();
    const QString copy = RowActions::copyReasonLabel();
    const QString remove = RowActions::removeLabel();
    QTest::newRow("done") << RowOutcome::Done << false << QStringList{open, show, remove}
                          << QStringList{open, show, remove};
    QTest::newRow("failed") << RowOutcome::Failed << false << QStringList{show, copy, remove}
                            << QStringList{show, copy, remove};
    QTest::newRow("being converted") << RowOutcome::Waiting << true << QStringList{show, remove}
                                     << QStringList{show};
}

// Builds one row with a failed status and its reason, and sets the outcome and converting flags
// from the data. It then checks the menu's labels, copies the reason where offered, opens the
// folder and finally removes the row.
void TestDesktopIntegration::rowMenu()
{
    QFETCH(RowOutcome, outcome);
    QFETCH(bool, converting);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, enabled);
    WindowRig rig;
    MainWindow &form = rig.load();
    InputListView &list = form.list();
    const QString book = rig.tree.writeFile(QStringLiteral("books/a.epub"));
    const QString djvu = rig.tree.writeFile(QStringLiteral("out/a.djvu"), DjvuBytes);
    list.append(book);
    const quint64 key = list.itemKey(1);
    // The status and reason are set in every case; only the Failed outcome's menu offers to copy
    // the reason.
    list.setItemStatus(key, QStringLiteral("Failed: short"), QStringLiteral("the whole reason"));
    // Only a Done row gets the DjVu file as its result.
    list.setItemOutcome(key, outcome, outcome == RowOutcome::Done ? djvu : QString());
    list.setItemConverting(key, converting);
    // The row's own converting flag and the list-wide running flag are set together.
    list.setConversionRunning(converting);

    // menuFor takes a row number counted from 1; the unique_ptr deletes the menu when the test
    // ends.
    std::unique_ptr<QMenu> menu(form.desktop().rowActions().menuFor(1, &form));
    QStringList shown;
    QStringList active;
    // Separators are left out so only labelled actions are compared.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        shown << action->text();
        if (action->isEnabled())
            active << action->text();
    }
    QCOMPARE(shown, actions);
    QCOMPARE(active, enabled);

    for (QAction *action : menu->actions()) {
        if (action->text() == RowActions::copyReasonLabel()) {
            action->trigger();
            // The clipboard gets the whole reason, not the short status text.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the whole reason"));
        }
    }
    // Without a file manager on the bus the book's folder opens.
    for (QAction *action : menu->actions()) {
        if (action->text() == RowActions::showInFolderLabel())
            action->trigger();
    }
    // The folder opened is the DjVu file's for a Done row and the book's otherwise, so out for the
    // done case and books for the others.
    const QString folder = QFileInfo(outcome == RowOutcome::Done ? djvu : book).absolutePath();
    // Opening is recorded by the scripted prompts; the test polls until a request appears and
    // checks the last one.
    QTRY_VERIFY(!rig.prompts.asked.isEmpty());
    QCOMPARE(rig.prompts.asked.constLast().kind, QStringLiteral("open"));
    QCOMPARE(rig.prompts.asked.constLast().text, folder);
    // Remove from List goes by the rules of the Delete key.
    menu->actions().constLast()->trigger();
    // Remove is the menu's last action; while a run is converting the row stays, otherwise the
    // list ends empty.
    QCOMPARE(list.count(), converting ? 1 : 0);
}

// A notification is expected only when another window is active at the end of the run.
void TestDesktopIntegration::runEndIsNotifiedOnlyWhenUnseen_data()
{
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<QStringList>("notified");
    QTest::newRow("window active: the end message is enough") << true << QStringList{};
    QTest::newRow("window elsewhere") << false
                                      << QStringList{"Conversion finished | 1 book converted, 1 failed"};
}

// Runs two books, a real EPUB and a file holding the text no book, so the run ends with one
// converted and one failed, as the expected notification reads.
void TestDesktopIntegration::runEndIsNotifiedOnlyWhenUnseen()
{
    QFETCH(bool, windowActive);
    QFETCH(QStringList, notified);
    WindowRig rig;
    placeDjvuConverters(rig);
    rig.tree.makeFolder(QStringLiteral("out"));
    rig.tree.makeFolder(QStringLiteral("books"));
    writeBook(rig, QStringLiteral("books/a.epub"));
    MainWindow &form = rig.load();
    form.list().append(rig.tree.path(QStringLiteral("books/a.epub")));
    form.list().append(rig.tree.writeFile(QStringLiteral("books/not.epub"), "no book"));
    rig.control<QLineEdit>("Text1")->setText(rig.tree.path(QStringLiteral("out")));
    // A second top-level window that can take activation away from the form.
    QWidget other;
    form.show();
    other.show();
    QWidget *active = windowActive ? static_cast<QWidget *>(&form) : &other;
    active->activateWindow();
    // Waits until the chosen window is really active before the run starts.
    QVERIFY(QTest::qWaitForWindowActive(active));

    runToEnd(form);
    // The notifier records what it showed; with the form active nothing is recorded.
    QCOMPARE(rig.notifier.shown, notified);
    // In both cases exactly one message goes through the prompts, the end-of-run message.
    QCOMPARE(rig.prompts.messages().size(), 1);

    // A click on the notification brings the window back.
    rig.notifier.click();
    // Polls until the form is the active window again.
    QTRY_VERIFY(form.isActiveWindow());
}

// Shows the window with one Failed row and walks its accessibility tree. No interactive control
// may lack a name or description, and the row's name must join its path and status with a comma.
void TestDesktopIntegration::screenReaderReachesEveryControl()
{
    WindowRig rig;
    MainWindow &form = rig.load();
    // The path need not exist; only its text is read.
    form.list().append(QStringLiteral("/books/a.epub"));
    form.list().setItemStatus(form.list().itemKey(1), QStringLiteral("Failed: not an e-book"), QString());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList unnamed;
    QStringList named;
    collectNames(QAccessible::queryAccessibleInterface(&form), unnamed, named);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    // The output folder control and the book list must be among the named nodes.
    QVERIFY(named.contains(QStringLiteral("Choose output folder")));
    QVERIFY(named.contains(QStringLiteral("Books to convert")));
    // The row reads with its status.
    QVERIFY2(named.contains(QStringLiteral("/books/a.epub, Failed: not an e-book")),
             qPrintable(named.join(QStringLiteral("; "))));
}

// QTEST_MAIN builds the application object and runs every test slot; the moc include supplies the
// Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"

/*
 * Checks that QtPrompts shows real Qt dialogs with the expected titles, texts, icons, buttons and
 * modes, and returns what was chosen in them. Each test makes a DialogAnswerer before the blocking
 * prompt call; its timer keeps firing inside the dialog's own event loop, finds the dialog as the
 * active modal widget, checks or records it and presses a button, which lets the call return. The
 * result and what the answerer saw are compared afterwards, one data row at a time.
 */
#include "app/QtPrompts.h"
#include "support/TestTree.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Lets Prompts::Icon serve as a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Prompts::Icon)

namespace {

// Answers the next modal dialog as soon as it is up: runs the check on it, then
// the answer. No person is ever waited for; a dialog that never comes fails the test.
class DialogAnswerer : public QObject
{
public:
    // The timer starts here, so the answerer must exist before the blocking call; it fires from
    // the dialog's own event loop while the call waits.
    explicit DialogAnswerer(std::function<void(QWidget *)> answer)
        : m_answer(std::move(answer))
    {
        // Polls every 10 ms; with the 500-tick limit below, a dialog that has not appeared after
        // about 5 seconds is given up on and seen() stays false.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                // Stopped before answering, so each answerer handles one dialog only.
                m_timer.stop();
                m_seen = true;
                m_answer(dialog);
                // An answer that did not close the dialog must not leave the test waiting.
                QTimer::singleShot(3000, dialog, [this, dialog] {
                    if (auto *open = qobject_cast<QDialog *>(dialog); open && open->isVisible()) {
                        // A failing check inside the answer returns before any button is pressed;
                        // this reject ends the blocking call, and the stuck flag makes seen()
                        // false.
                        m_stuck = true;
                        open->reject();
                    }
                });
            } else if (++m_ticks > 500) {
                m_timer.stop();
            }
        });
        m_timer.start();
    }

    // The dialog came up and the answer closed it.
    bool seen() const { return m_seen && !m_stuck; }

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
    int m_ticks = 0;
    // Set once a modal dialog was found and handed to the answer; m_stuck is set only when the
    // guard had to close it.
    bool m_seen = false;
    bool m_stuck = false;
};

} // namespace

class TestQtPrompts : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void question_data();
    void question();
    void textInput_data();
    void textInput();
    void folderPicker_data();
    void folderPicker();
    void filePicker_data();
    void filePicker();
};

void TestQtPrompts::message_data()
{
    QTest::addColumn<Prompts::Icon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownText");
    // Each row maps the prompt icon to the message box icon that must be shown.
    QTest::newRow("plain") << Prompts::Icon::None << QMessageBox::NoIcon << "Done." << "Done.";
    QTest::newRow("warning") << Prompts::Icon::Warning << QMessageBox::Warning << "Done." << "Done.";
    // Every carriage return becomes a line break, and "\r\n" a single one:
    // "First.\r\rSecond.\r\nThird." shows two breaks after First. and one after Second.
    QTest::newRow("carriage returns break lines")
        << Prompts::Icon::None << QMessageBox::NoIcon << "First.\r\rSecond.\r\nThird." << "First.\n\nSecond.\nThird.";
}

void TestQtPrompts::message()
{
    QFETCH(Prompts::Icon, icon);
    QFETCH(QMessageBox::Icon, shown);
    QFETCH(QString, text);
    QFETCH(QString, shownText);
    // The owner is passed to QtPrompts and must become the box's parent.
    QWidget owner;
    QtPrompts prompts(&owner);
    QString title;
    QString seenText;
    int width = 0;
    // Starts at an icon no row expects, so a box that was never seen cannot pass the icon check.
    QMessageBox::Icon seenIcon = QMessageBox::Critical;
    QList<QAbstractButton *> buttons;
    DialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        title = box->windowTitle();
        seenText = box->text();
        width = box->width();
        seenIcon = box->icon();
        buttons = box->buttons();
        QCOMPARE(box->parentWidget(), &owner);
        // Pressing OK is what lets showMessage return.
        box->button(QMessageBox::Ok)->click();
    });
    prompts.showMessage(QStringLiteral("Quorvane"), text, icon);
    QVERIFY(answerer.seen());
    QCOMPARE(title, QStringLiteral("Quorvane"));
    QCOMPARE(seenText, shownText);
    // A box as narrow as "Done." leaves a window manager no room for its title.
    QVERIFY2(width >= QtPrompts::MinimumMessageWidth, qPrintable(QString::number(width)));
    QCOMPARE(seenIcon, shown);
    // Only the OK button may be on the box.
    QCOMPARE(buttons.size(), 1);
}

void TestQtPrompts::question_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("press");
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void TestQtPrompts::question()
{
    QFETCH(QMessageBox::StandardButton, press);
    QFETCH(bool, answer);
    // Made without an owner, unlike the message test.
    QtPrompts prompts;
    DialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // Only Yes and No are offered, and Yes is the default.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        box->button(press)->click();
    });
    QCOMPARE(prompts.askYesNo(QStringLiteral("Quorvane"), QStringLiteral("Open the folder?")), answer);
    QVERIFY(answerer.seen());
}

void TestQtPrompts::textInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    // A null typed value means nothing is typed and the proposed text stays; an empty but non-null
    // one clears the field. A cancelled dialog gives an empty answer even after typing.
    QTest::newRow("proposed kept") << QString() << true << "epub";
    QTest::newRow("typed") << "fb2" << true << "fb2";
    QTest::newRow("emptied") << "" << true << "";
    QTest::newRow("cancelled") << "fb2" << false << "";
}

void TestQtPrompts::textInput()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QtPrompts prompts;
    DialogAnswerer answerer([&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Quorvane"));
        // The prompt's carriage returns arrive as line breaks, as in message boxes.
        QCOMPARE(input->labelText(), QStringLiteral("Extension:\n\n(* for all files)"));
        QCOMPARE(input->textValue(), QStringLiteral("epub"));
        // isNull, not isEmpty, tells the row that types nothing apart from the row that types an
        // empty text.
        if (!typed.isNull())
            input->setTextValue(typed);
        accept ? input->accept() : input->reject();
    });
    QCOMPARE(prompts.askText(QStringLiteral("Quorvane"), QStringLiteral("Extension:\r\r(* for all files)"),
                             QStringLiteral("epub")),
             answer);
    QVERIFY(answerer.seen());
}

void TestQtPrompts::folderPicker_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("startsThere");
    // start and choose are relative to the tree, except "/"; startsThere says whether the picker
    // must open in the tree's start folder, and an empty choice cancels.
    QTest::newRow("subfolder") << "books" << "books/novels" << "books/novels" << true;
    QTest::newRow("root keeps its separator") << "books" << "/" << "/" << true;
    QTest::newRow("no starting folder") << "" << "books" << "books" << false;
    QTest::newRow("starting folder gone") << "gone" << "books" << "books" << false;
    QTest::newRow("cancelled") << "books" << "" << "" << true;
}

void TestQtPrompts::folderPicker()
{
    QFETCH(QString, start);
    QFETCH(QString, choose);
    QFETCH(QString, answer);
    QFETCH(bool, startsThere);
    TestTree tree;
    tree.makeFolder(QStringLiteral("books/novels"));
    // Turns a tree-relative path into the form the picker reports: the canonical path when the
    // folder exists, otherwise the plain tree path. Empty and absolute paths pass unchanged, so
    // "/" stays "/" and a cancel stays empty.
    auto inTree = [&](const QString &relative) {
        if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
            return relative;
        return QDir(tree.path(relative)).canonicalPath().isEmpty() ? tree.path(relative)
                                                                   : QDir(tree.path(relative)).canonicalPath();
    };
    // An empty start gives chooseFolder a null start folder; "gone" gives a path that does not
    // exist.
    const QString startFolder = start.isEmpty() ? QString() : tree.path(start);

    QtPrompts prompts;
    QString shownDirectory;
    DialogAnswerer answerer([&](QWidget *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Please select folder:"));
        QCOMPARE(picker->fileMode(), QFileDialog::Directory);
        QVERIFY(picker->testOption(QFileDialog::ShowDirsOnly));
        // Recorded before setDirectory below changes it.
        shownDirectory = picker->directory().absolutePath();
        if (choose.isEmpty()) {
            picker->reject();
            return;
        }
        // The accepted choice is the directory set here.
        picker->setDirectory(inTree(choose));
        static_cast<QDialog *>(picker)->accept(); // QFileDialog::accept checks the choice
    });
    const QString result = prompts.chooseFolder(QStringLiteral("Please select folder:"), startFolder);
    QVERIFY(answerer.seen());
    // For "gone" the canonical path of the missing folder is empty, so the picker's folder can
    // never equal it and startsThere must be false.
    QCOMPARE(shownDirectory == QDir(tree.path(start)).canonicalPath(), startsThere);
    // A cancel gives an empty result, which inTree leaves empty.
    QCOMPARE(result, inTree(answer));
}

void TestQtPrompts::filePicker_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("chosen");
    // chosen is the number of paths expected back: one when a file is accepted, none when
    // cancelled.
    QTest::newRow("one file") << true << 1;
    QTest::newRow("cancelled") << false << 0;
}

void TestQtPrompts::filePicker()
{
    QFETCH(bool, accept);
    QFETCH(int, chosen);
    TestTree tree;
    const QString book = tree.writeFile(QStringLiteral("a.epub"));
    QtPrompts prompts;
    DialogAnswerer answerer([&](QWidget *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Add EPUB"));
        QCOMPARE(picker->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(picker->nameFilters(), QStringList{QStringLiteral("EPUB files (*.epub)")});
        if (!accept) {
            picker->reject();
            return;
        }
        // The file is picked by typing its name into the dialog's file name field, found by object
        // name; the check fails when the dialog has no such field.
        picker->setDirectory(tree.root());
        auto *name = picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QFileInfo(book).fileName());
        static_cast<QDialog *>(picker)->accept();
    });
    const QStringList files = prompts.chooseFiles(QStringLiteral("Add EPUB"), QStringLiteral("EPUB files (*.epub)"));
    QVERIFY(answerer.seen());
    QCOMPARE(files.size(), chosen);
    if (chosen)
        QCOMPARE(QFileInfo(files.first()).canonicalFilePath(), QFileInfo(book).canonicalFilePath());
}

QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"

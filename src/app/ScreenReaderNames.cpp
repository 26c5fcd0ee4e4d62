/*
 * Gives each control listed in MainWindowControls an accessible name and description, translated
 * through a context of its own so the spoken texts are translated alongside the visible ones.
 * Where a control already has a caption or title, that text serves as its spoken name, so what is
 * heard matches the label. The descriptions add what the caption leaves out.
 */
#include "app/ScreenReaderNames.h"

#include "app/MainWindowControls.h"
#include "app/TextProgressBar.h"
#include "filelist/InputListView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Both properties are always set together, so each control passed in gets a name and a
// description.
void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// The texts a screen reader reads out are translated like those on the screen.
struct ScreenReaderNames
{
    // Gives the struct its own tr() and a translation context named after it, without making it a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(ScreenReaderNames)

public:
    static void apply(const MainWindowControls &c)
    {
        // The list's description begins with InputListView's hint text, so the spoken help and the
        // list's own hint stay identical.
        describe(c.inputList, tr("Books to convert"),
                 //: %1: the list's own hint on how to add books to it
                 tr("%1 Each book's status follows its name. Enter opens a converted book's DjVu file; "
                    "the menu key shows what else can be done with a book.")
                     .arg(InputListView::hintText()));
        describe(c.progressBar, tr("Progress"), tr("How far the conversion run has come."));
        // The buttons keep their visible text as their spoken name; only the description adds what
        // a click does.
        describe(c.addFilesButton, c.addFilesButton->text(), tr("Choose EPUB files to add to the list."));
        describe(c.addFolderButton, c.addFolderButton->text(),
                 tr("Choose a folder: every file with the given extension in it and in the folders below "
                    "it is added to the list."));
        describe(c.startButton, c.startButton->text(),
                 tr("Converts every book in the list to DjVu; during a run, stops it."));
        describe(c.clearListButton, c.clearListButton->text(), tr("Removes every book from the list."));
        describe(c.loadSamplesButton, c.loadSamplesButton->text(),
                 tr("Adds the example books that come with the program to the list."));
        describe(c.saveOptionFrame, c.saveOptionFrame->title(), tr("Where the DjVu files go."));
        describe(c.toFolderOption, c.toFolderOption->text(), tr("The DjVu files go into the output folder."));
        // The frame and the text field get the same name and description, since both stand for the
        // output folder.
        describe(c.folderFrame, tr("Output folder"), tr("The folder the DjVu files go into."));
        describe(c.folderEdit, tr("Output folder"), tr("The folder the DjVu files go into."));
        // This button gets a spoken name of its own rather than its caption.
        describe(c.chooseFolderButton, tr("Choose output folder"), tr("Opens a folder picker for the output folder."));
        describe(c.besideBookOption, c.besideBookOption->text(),
                 tr("Each DjVu file goes into the folder of its EPUB file."));
        describe(c.runOptionFrame, c.runOptionFrame->title(), tr("How the next run converts the books."));
        // The spin box's tooltip doubles as its description, so the two texts cannot drift apart.
        describe(c.booksAtOnceBox, tr("Books at once"), c.booksAtOnceBox->toolTip());
        describe(c.whenDjvuExistsBox, tr("When the DjVu file exists"),
                 tr("Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a "
                    "run that was cut off goes on where it stopped."));
    }
};

} // namespace

void nameForScreenReaders(const MainWindowControls &c)
{
    // The struct stays inside the anonymous namespace; this function is the way in from other
    // files.
    ScreenReaderNames::apply(c);
}

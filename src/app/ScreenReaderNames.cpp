#include "app/ScreenReaderNames.h"

#include "app/MainWindowControls.h"
#include "app/TextProgressBar.h"
#include "filelist/InputListView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

} // namespace

void nameForScreenReaders(const MainWindowControls &c)
{
    describe(c.inputList, QStringLiteral("Books to convert"),
             InputListView::hintText()
                 + QStringLiteral(" Each book's status follows its name. Enter opens a converted book's DjVu file; "
                                  "the menu key shows what else can be done with a book."));
    describe(c.progressBar, QStringLiteral("Progress"), QStringLiteral("How far the conversion run has come."));
    describe(c.addFilesButton, c.addFilesButton->text(), QStringLiteral("Choose EPUB files to add to the list."));
    describe(c.addFolderButton, c.addFolderButton->text(),
             QStringLiteral("Choose a folder: every file with the given extension in it and in the folders below "
                            "it is added to the list."));
    describe(c.startButton, c.startButton->text(),
             QStringLiteral("Converts every book in the list to DjVu; during a run, stops it."));
    describe(c.clearListButton, c.clearListButton->text(), QStringLiteral("Removes every book from the list."));
    describe(c.loadSamplesButton, c.loadSamplesButton->text(),
             QStringLiteral("Adds the example books that come with the program to the list."));
    describe(c.saveOptionFrame, c.saveOptionFrame->title(), QStringLiteral("Where the DjVu files go."));
    describe(c.toFolderOption, c.toFolderOption->text(), QStringLiteral("The DjVu files go into the output folder."));
    describe(c.folderFrame, QStringLiteral("Output folder"), QStringLiteral("The folder the DjVu files go into."));
    describe(c.folderEdit, QStringLiteral("Output folder"), QStringLiteral("The folder the DjVu files go into."));
    describe(c.chooseFolderButton, QStringLiteral("Choose output folder"),
             QStringLiteral("Opens a folder picker for the output folder."));
    describe(c.besideBookOption, c.besideBookOption->text(),
             QStringLiteral("Each DjVu file goes into the folder of its EPUB file."));
    describe(c.runOptionFrame, c.runOptionFrame->title(), QStringLiteral("How the next run converts the books."));
    describe(c.booksAtOnceBox, QStringLiteral("Books at once"), c.booksAtOnceBox->toolTip());
    describe(c.whenDjvuExistsBox, QStringLiteral("When the DjVu file exists"),
             QStringLiteral("Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a "
                            "run that was cut off goes on where it stopped."));
}

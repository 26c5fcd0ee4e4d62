#include "app/MainWindowControls.h"

#include "app/Background.h"
#include "app/TextProgressBar.h"
#include "filelist/InputListView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Design sizes are pixels at 96 dots per inch. The window is wider than the
// design by the list's status column, which also leaves room on the right for the
// run options; every control of the design keeps its place and size.
constexpr int DesignWidth = 536;
constexpr int ExtraWidth = 200;
constexpr int ClientWidth = DesignWidth + ExtraWidth;
constexpr int ClientHeight = 446;

QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

template<typename Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = place(new QPushButton(caption, parent), name, geometry);
    button->setFont(arialBold(11.25));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Qt::white);
    button->setPalette(palette);
    return button;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = place(new QGroupBox(caption, parent), name, geometry);
    setBackground(box, Qt::white);
    return box;
}

// No fill of their own: the style tints a frame's inside, and a white option
// button showed as a patch on it.
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    return place(new QRadioButton(caption, parent), name, geometry);
}

// The style draws the thumb lighter than its track, which on the white window
// reads as a hole; a darker thumb on a light track reads the right way round.
void colourScrollBars(InputListView *list)
{
    const QString colours = QStringLiteral(
        "QScrollBar { background: #f0f0f0; }"
        "QScrollBar:vertical { width: 16px; margin: 16px 0; }"
        "QScrollBar:horizontal { height: 16px; margin: 0 16px; }"
        "QScrollBar::handle { background: #c2c2c2; border: 1px solid #a6a6a6; }"
        "QScrollBar::handle:hover { background: #a9a9a9; }"
        "QScrollBar::handle:vertical { min-height: 20px; }"
        "QScrollBar::handle:horizontal { min-width: 20px; }"
        "QScrollBar::add-line:vertical { subcontrol-origin: margin; subcontrol-position: bottom; height: 16px; }"
        "QScrollBar::sub-line:vertical { subcontrol-origin: margin; subcontrol-position: top; height: 16px; }"
        "QScrollBar::add-line:horizontal { subcontrol-origin: margin; subcontrol-position: right; width: 16px; }"
        "QScrollBar::sub-line:horizontal { subcontrol-origin: margin; subcontrol-position: left; width: 16px; }");
    list->verticalScrollBar()->setStyleSheet(colours);
    list->horizontalScrollBar()->setStyleSheet(colours);
}

} // namespace

MainWindowControls MainWindowControls::create(QWidget &window)
{
    window.setFixedSize(ClientWidth, ClientHeight);
    window.setFont(arialBold(9));
    setBackground(&window, Qt::white);

    MainWindowControls c;
    c.inputList = place(new InputListView(&window), "ListView1", QRect(8, 8, 520 + ExtraWidth, 169));
    colourScrollBars(c.inputList);
    c.progressBar = place(new TextProgressBar(&window), "ProgressBar1", QRect(8, 411, 520, 27));
    c.addFilesButton = pushButton(&window, "PushButton1", tr("Add EPUB File(s)"), QRect(8, 183, 256, 27));
    c.addFolderButton = pushButton(&window, "PushButton4", tr("Add All EPUB File(s) In Folder"),
                               QRect(272, 183, 256, 27));
    c.startButton = pushButton(&window, "PushButton2", tr("Start Converting"), QRect(8, 377, 520, 27));
    c.clearListButton = pushButton(&window, "PushButton6", tr("Clear List"), QRect(8, 217, 256, 27));
    c.loadSamplesButton = pushButton(&window, "PushButton7", tr("Load Sample/Example Files"),
                               QRect(272, 217, 256, 27));
    c.saveOptionFrame = frame(&window, "Frame1", tr("Save Option"), QRect(8, 248, 520, 121));
    c.toFolderOption = option(c.saveOptionFrame, "Option1", tr("Save results to this folder:"),
                              QRect(16, 20, 241, 17));
    c.folderFrame = frame(c.saveOptionFrame, "Frame3", QString(), QRect(32, 34, 456, 54));
    c.folderEdit = place(new QLineEdit(c.folderFrame), "Text1", QRect(16, 20, 378, 23));
    c.chooseFolderButton = pushButton(c.folderFrame, "PushButton9", QStringLiteral("..."), QRect(400, 20, 40, 23));
    c.besideBookOption = option(c.saveOptionFrame, "Option2", tr("Save results in folder of original file"),
                       QRect(16, 94, 241, 17));

    c.runOptionFrame = frame(&window, "FrameRunOptions", tr("Run Options"),
                             QRect(DesignWidth, 183, ExtraWidth - 8, 186));
    auto *booksLabel = new QLabel(tr("Books at once:"), c.runOptionFrame);
    booksLabel->setGeometry(10, 24, 170, 18);
    c.booksAtOnceBox = place(new QSpinBox(c.runOptionFrame), "BooksAtOnce", QRect(10, 44, 110, 24));
    c.booksAtOnceBox->setRange(0, 32);
    //: Books at once: as many as the computer can take
    c.booksAtOnceBox->setSpecialValueText(tr("Automatic"));
    c.booksAtOnceBox->setToolTip(tr("How many books are converted side by side. Automatic uses the "
                                    "cores and the free memory of this computer; 1 converts one "
                                    "book after another."));
    booksLabel->setBuddy(c.booksAtOnceBox);
    auto *existsLabel = new QLabel(tr("When the DjVu file exists:"), c.runOptionFrame);
    existsLabel->setGeometry(10, 80, 176, 18);
    c.whenDjvuExistsBox = place(new QComboBox(c.runOptionFrame), "WhenDjvuExists", QRect(10, 100, 110, 24));
    //: When the DjVu file exists: convert the book again and replace the file
    c.whenDjvuExistsBox->addItem(tr("Replace"), QStringLiteral("Replace"));
    //: When the DjVu file exists: leave the book alone
    c.whenDjvuExistsBox->addItem(tr("Skip"), QStringLiteral("Skip"));
    existsLabel->setBuddy(c.whenDjvuExistsBox);

    // The design's choice; start-up restores the stored one over it.
    c.toFolderOption->setChecked(true);

    // The progress bar takes no focus; the frames hand it to their first control.
    QWidget *tabOrder[] = {c.inputList,         c.addFilesButton, c.addFolderButton,    c.startButton,
                           c.clearListButton,   c.loadSamplesButton, c.folderEdit,   c.chooseFolderButton,
                           c.toFolderOption,    c.besideBookOption, c.booksAtOnceBox, c.whenDjvuExistsBox};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    return c;
}

/*
 * Lays out the main window at a fixed 536 by 446 pixel client size. It creates every control with
 * its design name, geometry and caption, and returns the pointers in a Form1Controls. Buttons get
 * bold 11.25-point Arial and a white Button role. Frames and options are filled white, and the
 * window itself is white with bold 9-point Arial. Each control is parented to the window or to a
 * frame, so its rectangle is relative to that parent, and Qt deletes it with that parent.
 */
#include "Form1Controls.h"

#include "Background.h"
#include "InputListView.h"
#include "TextProgressBar.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Design sizes are pixels at 96 dots per inch.
constexpr int ClientWidth = 536;
constexpr int ClientHeight = 446;

QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Sets the object name and geometry and returns the same control, so creating, naming and placing
// fit in one expression.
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
    // Only the Button role changes; the rest of the palette the button inherited stays.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Qt::white);
    button->setPalette(palette);
    return button;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = place(new QGroupBox(caption, parent), name, geometry);
    SetBackground(box, Qt::white);
    return box;
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = place(new QRadioButton(caption, parent), name, geometry);
    SetBackground(button, Qt::white);
    return button;
}

} // namespace

Form1Controls Form1Controls::create(QWidget &window)
{
    // The fixed size stops resizing, so the absolute rectangles below always fit.
    window.setFixedSize(ClientWidth, ClientHeight);
    window.setFont(arialBold(9));
    SetBackground(&window, Qt::white);

    Form1Controls c;
    // The list spans x 8 to 528, leaving the same 8-pixel margin on each side of the 536-pixel
    // width.
    c.ListView1 = place(new InputListView(&window), "ListView1", QRect(8, 8, 520, 169));
    c.ListView1->setToolTip(QStringLiteral("Drag and drop files here. Double-click item to remove it. "
                                           "Move | line to right and out of window to reveal full names."));
    c.ProgressBar1 = place(new TextProgressBar(&window), "ProgressBar1", QRect(8, 411, 520, 27));
    c.PushButton1 = pushButton(&window, "PushButton1", QStringLiteral("Add EPUB File(s)"), QRect(8, 183, 256, 27));
    c.PushButton4 = pushButton(&window, "PushButton4", QStringLiteral("Add All EPUB File(s) In Folder"),
                               QRect(272, 183, 256, 27));
    c.PushButton2 = pushButton(&window, "PushButton2", QStringLiteral("Start Converting"), QRect(8, 377, 520, 27));
    c.PushButton6 = pushButton(&window, "PushButton6", QStringLiteral("Clear List"), QRect(8, 217, 256, 27));
    c.PushButton7 = pushButton(&window, "PushButton7", QStringLiteral("Load Sample/Example Files"),
                               QRect(272, 217, 256, 27));
    c.Frame1 = frame(&window, "Frame1", QStringLiteral("Save Option"), QRect(8, 248, 520, 121));
    c.Option1 = option(c.Frame1, "Option1", QStringLiteral("Save results to this folder:"), QRect(16, 20, 241, 17));
    // Frame3 sits inside Frame1, so its rectangle starts 32 by 34 pixels from Frame1's corner.
    // Text1 and PushButton9 are placed relative to Frame3.
    c.Frame3 = frame(c.Frame1, "Frame3", QString(), QRect(32, 34, 456, 54));
    c.Text1 = place(new QLineEdit(c.Frame3), "Text1", QRect(16, 20, 378, 23));
    c.PushButton9 = pushButton(c.Frame3, "PushButton9", QStringLiteral("..."), QRect(400, 20, 40, 23));
    c.Option2 = option(c.Frame1, "Option2", QStringLiteral("Save results in folder of original file"),
                       QRect(16, 94, 241, 17));

    // The design's choice; start-up restores the stored one over it.
    c.Option1->setChecked(true);

    // The progress bar takes no focus; the frames hand it to their first control.
    QWidget *tabOrder[] = {c.ListView1, c.PushButton1, c.PushButton4, c.PushButton2, c.PushButton6,
                           c.PushButton7, c.Text1, c.PushButton9, c.Option1, c.Option2};
    // Starting at 1 links each control to the one before it: 10 controls give 9 pairs, from
    // ListView1 to PushButton1 through Option1 to Option2.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    return c;
}

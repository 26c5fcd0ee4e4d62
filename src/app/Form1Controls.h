#pragma once

class InputListView;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TextProgressBar;

// The main window's controls in their fixed design: places, captions, fonts,
// colours and tab order. Named after the controls, which are also their object names.
struct Form1Controls {
    InputListView *ListView1 = nullptr;
    TextProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton4 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton6 = nullptr;
    QPushButton *PushButton7 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *PushButton9 = nullptr;
    QRadioButton *Option2 = nullptr;

    // Creates the controls on the window, which gets its size, background and font.
    static Form1Controls create(QWidget &window);
};

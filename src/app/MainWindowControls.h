#pragma once

#include <QCoreApplication>

class InputListView;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TextProgressBar;

// The main window's controls in their fixed design: places, captions, fonts,
// colours and tab order. Named after the controls, which are also their object names.
struct MainWindowControls {
    Q_DECLARE_TR_FUNCTIONS(MainWindowControls)

public:
    InputListView *inputList = nullptr;
    TextProgressBar *progressBar = nullptr;
    QPushButton *addFilesButton = nullptr;
    QPushButton *addFolderButton = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *clearListButton = nullptr;
    QPushButton *loadSamplesButton = nullptr;
    QGroupBox *saveOptionFrame = nullptr;
    QRadioButton *toFolderOption = nullptr;
    QGroupBox *folderFrame = nullptr;
    QLineEdit *folderEdit = nullptr;
    QPushButton *chooseFolderButton = nullptr;
    QRadioButton *besideBookOption = nullptr;
    // Beside the design, on the right: how a run goes.
    QGroupBox *runOptionFrame = nullptr;
    QSpinBox *booksAtOnceBox = nullptr;
    QComboBox *whenDjvuExistsBox = nullptr;

    // Creates the controls on the window, which gets its size, background and font.
    static MainWindowControls create(QWidget &window);
};

#pragma once

#include "common/OutputMode.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class Prompts;
class QLineEdit;
class QRadioButton;
class QWidget;
class SettingsStore;
class StepTrap;

// The "Save Option" frame: where results go, kept in the controls themselves and
// remembered in the settings store.
class OutputDestination : public OutputMode
{
    Q_DECLARE_TR_FUNCTIONS(OutputDestination)

public:
    struct Controls {
        QRadioButton *toFolderOption = nullptr;
        QRadioButton *besideBookOption = nullptr;
        QLineEdit *folderEdit = nullptr;
        // Holds the folder field and "...": usable exactly while toFolderOption is chosen.
        QWidget *folderFrame = nullptr;
    };

    // handlerTag names the folder button's handler in error reports.
    OutputDestination(Controls controls, SettingsStore &settings, Prompts &prompts, QString handlerTag);

    Destination destination() const override;
    QString folderText() const override;

    // Click of either option (also when the program chooses one). Store failures
    // reach the caller: this handler has no trap.
    void saveChoice();
    // Every change of the folder text, typed or set. No trap either.
    void saveFolderText();
    // "...": picks the output folder.
    void chooseFolder();

    // Start-up's part: the folder text and the choice from the store, then the
    // folder frame enabled to match. defaultOutputFolder is asked first, also when
    // a folder text is stored.
    void restore(StepTrap &trap, const std::function<QString()> &defaultOutputFolder);

private:
    // Chooses or clears an option the way the program does it, including the
    // state where neither is chosen.
    static void setChosen(QRadioButton *option, bool chosen);

    Controls m_controls;
    SettingsStore &m_settings;
    Prompts &m_prompts;
    QString m_handlerTag;
};

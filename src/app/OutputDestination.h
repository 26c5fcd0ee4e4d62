#pragma once

#include "OutputMode.h"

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
public:
    struct Controls {
        QRadioButton *Option1 = nullptr;
        QRadioButton *Option2 = nullptr;
        QLineEdit *Text1 = nullptr;
        // Holds Text1 and "...": usable exactly while Option1 is chosen.
        QWidget *Frame3 = nullptr;
    };

    OutputDestination(Controls controls, SettingsStore &settings, Prompts &prompts);

    bool isOption1Selected() const override;
    bool isOption2Selected() const override;
    QString folderText() const override;

    // Click of either option (also when the program chooses one). Store failures
    // reach the caller: this handler has no trap.
    void Option_Click();
    // Every change of Text1's text, typed or set. No trap either.
    void Text1_Change();
    // "...": picks the output folder.
    void PushButton9_Click();

    // Start-up steps 136 to 146: the folder text and the choice from the store.
    // defaultOutputFolder is asked first, also when a folder text is stored.
    void Restore(StepTrap &trap, const std::function<QString()> &defaultOutputFolder);

private:
    // Chooses or clears an option the way the program does it, including the
    // state where neither is chosen.
    static void setChosen(QRadioButton *option, bool chosen);

    Controls m_controls;
    SettingsStore &m_settings;
    Prompts &m_prompts;
};

#include "OutputDestination.h"

#include "ErrorReport.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "StepTrap.h"

#include <QLineEdit>
#include <QRadioButton>

OutputDestination::OutputDestination(Controls controls, SettingsStore &settings, Prompts &prompts)
    : m_controls(controls)
    , m_settings(settings)
    , m_prompts(prompts)
{
}

bool OutputDestination::isOption1Selected() const
{
    return m_controls.Option1->isChecked();
}

bool OutputDestination::isOption2Selected() const
{
    return m_controls.Option2->isChecked();
}

QString OutputDestination::folderText() const
{
    return m_controls.Text1->text();
}

void OutputDestination::Option_Click()
{
    // The frame follows the choice first, so a store that cannot be written does
    // not leave the window in a state that contradicts the chosen option.
    m_controls.Frame3->setEnabled(isOption1Selected());
    m_settings.WriteSetting(QStringLiteral("Option1"), SettingsStore::booleanText(isOption1Selected()));
    m_settings.WriteSetting(QStringLiteral("Option2"), SettingsStore::booleanText(isOption2Selected()));
}

void OutputDestination::Text1_Change()
{
    m_settings.WriteSetting(QStringLiteral("Text1"), m_controls.Text1->text());
}

void OutputDestination::PushButton9_Click()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.PushButton9_Click")));
    QString lastFolderDot;
    QString result;
    trap.step(100, [&] { lastFolderDot = m_settings.ReadSetting(QStringLiteral("LastFolderDot"), QString()); });
    trap.step(100, [&] { result = m_prompts.chooseFolder(QStringLiteral("Please select folder:"), lastFolderDot); });
    if (result.isEmpty())
        return;
    trap.step(104, [&] { m_settings.WriteSetting(QStringLiteral("LastFolderDot"), result); });
    // The root "/" already ends in the separator and gets no second one.
    if (trap.test(104, [&] { return !result.endsWith(QLatin1Char('/')); }))
        trap.step(106, [&] { m_controls.Text1->setText(result + QLatin1Char('/')); });
    else
        trap.step(108, [&] { m_controls.Text1->setText(result); });
}

void OutputDestination::Restore(StepTrap &trap, const std::function<QString()> &defaultOutputFolder)
{
    trap.step(136, [&] {
        const QString defaultText = defaultOutputFolder();
        m_controls.Text1->setText(m_settings.ReadSetting(QStringLiteral("Text1"), defaultText));
    });
    trap.step(138, [&] {
        setChosen(m_controls.Option1, SettingsStore::toBoolean(m_settings.ReadSetting(QStringLiteral("Option1"), 1)));
    });
    trap.step(140, [&] {
        setChosen(m_controls.Option2, SettingsStore::toBoolean(m_settings.ReadSetting(QStringLiteral("Option2"), 0)));
    });
    if (trap.test(142, [&] { return isOption1Selected(); }))
        trap.step(144, [&] { m_controls.Frame3->setEnabled(true); });
    else
        trap.step(146, [&] { m_controls.Frame3->setEnabled(false); });
}

void OutputDestination::setChosen(QRadioButton *option, bool chosen)
{
    if (option->isChecked() == chosen)
        return;
    if (chosen) {
        option->setChecked(true); // switches the other one off and raises the click
        return;
    }
    // Qt keeps the chosen button of a group from being switched off directly.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

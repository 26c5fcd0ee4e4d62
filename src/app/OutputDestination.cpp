#include "app/OutputDestination.h"

#include "common/ErrorReport.h"
#include "common/HandlerSteps.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"

#include <QLineEdit>
#include <QRadioButton>

OutputDestination::OutputDestination(Controls controls, SettingsStore &settings, Prompts &prompts,
                                     QString handlerTag)
    : m_controls(controls)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_handlerTag(std::move(handlerTag))
{
}

OutputMode::Destination OutputDestination::destination() const
{
    if (m_controls.toFolderOption->isChecked())
        return Destination::Folder;
    if (m_controls.besideBookOption->isChecked())
        return Destination::BesideBook;
    return Destination::Neither;
}

QString OutputDestination::folderText() const
{
    return m_controls.folderEdit->text();
}

void OutputDestination::saveChoice()
{
    // The frame follows the choice first, so a store that cannot be written does
    // not leave the window in a state that contradicts the chosen option.
    const Destination chosen = destination();
    m_controls.folderFrame->setEnabled(chosen == Destination::Folder);
    m_settings.writeSetting(QStringLiteral("Option1"), SettingsStore::booleanText(chosen == Destination::Folder));
    m_settings.writeSetting(QStringLiteral("Option2"), SettingsStore::booleanText(chosen == Destination::BesideBook));
}

void OutputDestination::saveFolderText()
{
    m_settings.writeSetting(QStringLiteral("Text1"), m_controls.folderEdit->text());
}

void OutputDestination::chooseFolder()
{
    using Step = HandlerSteps::ChooseOutputFolder;
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    QString lastFolderDot;
    QString result;
    trap.step(Step::ChooseFolder,
              [&] { lastFolderDot = m_settings.readSetting(QStringLiteral("LastFolderDot"), QString()); });
    trap.step(Step::ChooseFolder,
              [&] { result = m_prompts.chooseFolder(tr("Please select folder:"), lastFolderDot); });
    if (result.isEmpty())
        return;
    trap.step(Step::StoreLastFolder, [&] { m_settings.writeSetting(QStringLiteral("LastFolderDot"), result); });
    // The root "/" already ends in the separator and gets no second one. The text's
    // change handler stores it and answers for its own store failures.
    m_controls.folderEdit->setText(result.endsWith(QLatin1Char('/')) ? result : result + QLatin1Char('/'));
}

void OutputDestination::restore(StepTrap &trap, const std::function<QString()> &defaultOutputFolder)
{
    using Step = HandlerSteps::StartUp;
    trap.step(Step::RestoreFolderText, [&] {
        const QString defaultText = defaultOutputFolder();
        m_controls.folderEdit->setText(m_settings.readSetting(QStringLiteral("Text1"), defaultText));
    });
    trap.step(Step::RestoreToFolderOption, [&] {
        setChosen(m_controls.toFolderOption,
                  SettingsStore::toBoolean(m_settings.readSetting(QStringLiteral("Option1"), 1)));
    });
    trap.step(Step::RestoreBesideBookOption, [&] {
        setChosen(m_controls.besideBookOption,
                  SettingsStore::toBoolean(m_settings.readSetting(QStringLiteral("Option2"), 0)));
    });
    m_controls.folderFrame->setEnabled(destination() == Destination::Folder);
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

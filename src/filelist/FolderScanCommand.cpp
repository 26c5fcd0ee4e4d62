/*
 * Runs the add-folder command as a fixed sequence: ask for an extension, store it, ask for a
 * folder, store it, then scan that folder's tree into the list while the busy pointer is shown.
 * Each step runs inside one StepTrap under its own HandlerSteps::AddFolder step, so a failure is
 * reported as belonging to that step. The extension prompt offers the saved extension, or "epub"
 * the first time, and the folder browser starts at the last folder chosen. FileAdmission collects
 * the scan's count of left-out names and reports it at the end.
 */
#include "filelist/FolderScanCommand.h"

#include "common/ApplicationTitle.h"
#include "common/BusyPointer.h"
#include "common/ErrorReport.h"
#include "common/HandlerSteps.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"
#include "filelist/BrowseForFolder.h"
#include "filelist/FileAdmission.h"
#include "filelist/FolderScan.h"

namespace {
const QString ExtensionKey = QStringLiteral("Extension");
const QString LastFolderKey = QStringLiteral("LastFolder");
} // namespace

QString FolderScanCommand::extensionPrompt()
{
    return tr("Enter file extension to load:") + QStringLiteral("\r\r")
        //: "*", "txt" and "doc" are what the user types: keep them
        + tr("(* for all files, txt for all txt files, doc for all doc files, etc.)");
}

FolderScanCommand::FolderScanCommand(InputList &list, Prompts &prompts, SettingsStore &settings,
                                     BusyPointer &busy, QString handlerTag)
    : m_list(list)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_busy(busy)
    , m_handlerTag(std::move(handlerTag))
{
}

void FolderScanCommand::run()
{
    using Step = HandlerSteps::AddFolder;
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));

    QString answer;
    trap.step(Step::AskExtension, [&] {
        answer = m_prompts.askText(applicationTitle(), extensionPrompt(),
                                   m_settings.readSetting(ExtensionKey, "epub"));
    });
    // An empty answer ends the command before anything is stored, including when the ask step
    // failed and left answer unset.
    if (answer.isEmpty())
        return;
    trap.step(Step::StoreExtension, [&] { m_settings.writeSetting(ExtensionKey, answer); });

    QString folder;
    trap.step(Step::ChooseFolder, [&] {
        folder = browseForFolder(m_prompts, folderPrompt(),
                                 m_settings.readSetting(LastFolderKey, ""));
    });
    // The same holds for the folder: no folder means no scan and no saved last folder.
    if (folder.isEmpty())
        return;
    trap.step(Step::StoreLastFolder, [&] { m_settings.writeSetting(LastFolderKey, folder); });

    m_busy.setBusy(true);
    // The root "/" gets a second separator here, like every chosen folder; the
    // paths of the files found are normalized again.
    FileAdmission admission;
    // The pattern is "*." plus the answer, so "epub" gives "*.epub" and "*" gives "*.*", which
    // matches only names that contain a dot. The returned count of names that are not valid UTF-8
    // goes to the admission report.
    admission.addUnreadableNames(addFolderTree(m_list, folder, QStringLiteral("*.") + answer, trap,
                                               Step::CollectFolders, Step::AddFolderFiles));
    m_busy.setBusy(false);
    // The busy pointer is already cleared when the report is shown.
    admission.report(m_prompts);
}

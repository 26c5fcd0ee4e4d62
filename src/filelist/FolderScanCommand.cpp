#include "FolderScanCommand.h"

#include "ApplicationTitle.h"
#include "BrowseForFolder.h"
#include "BusyPointer.h"
#include "ErrorReport.h"
#include "FolderScan.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "StepTrap.h"

namespace {
const QString ExtensionKey = QStringLiteral("Extension");
const QString LastFolderKey = QStringLiteral("LastFolder");
} // namespace

QString FolderScanCommand::ExtensionPrompt()
{
    return QStringLiteral("Enter file extension to load:") + QStringLiteral("\r\r")
        + QStringLiteral("(* for all files, txt for all txt files, doc for all doc files, etc.)");
}

FolderScanCommand::FolderScanCommand(InputList &list, Prompts &prompts, SettingsStore &settings,
                                     BusyPointer &busy)
    : m_list(list)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_busy(busy)
{
}

void FolderScanCommand::PushButton4_Click()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.PushButton4_Click")));

    QString answer;
    trap.step(100, [&] {
        answer = m_prompts.askText(ApplicationTitle(), ExtensionPrompt(),
                                   m_settings.ReadSetting(ExtensionKey, "epub"));
    });
    if (trap.test(102, [&] { return answer.isEmpty(); }))
        return;
    trap.step(104, [&] { m_settings.WriteSetting(ExtensionKey, answer); });

    QString folder;
    trap.step(106, [&] {
        folder = BrowseForFolder(m_prompts, QString::fromUtf16(FolderPrompt),
                                 m_settings.ReadSetting(LastFolderKey, ""));
    });
    if (trap.test(108, [&] { return folder.isEmpty(); }))
        return;
    trap.step(110, [&] { m_settings.WriteSetting(LastFolderKey, folder); });

    trap.step(112, [&] { m_busy.setBusy(true); });
    // The root "/" gets a second separator here, like every chosen folder; the
    // paths of the files found are normalized again.
    AddFolderTree(m_list, folder, QStringLiteral("*.") + answer, m_prompts, trap, 114, 116);
    trap.step(118, [&] { m_busy.setBusy(false); });
}

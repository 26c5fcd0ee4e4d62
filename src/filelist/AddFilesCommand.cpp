#include "filelist/AddFilesCommand.h"

#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/InputList.h"
#include "common/Prompts.h"
#include "common/StepTrap.h"
#include "filelist/FileAdmission.h"

QString AddFilesCommand::dialogTitle()
{
    //: the file dialog's title
    return tr("Add File(s) - Hold Ctrl to select multiple files");
}

QString AddFilesCommand::dialogFilter()
{
    // A format's name and its pattern: the same in every language.
    return QStringLiteral("EPUB (*.epub)");
}

QString AddFilesCommand::tooManyFilesMessage()
{
    return tr("You've selected too many files to add.") + QStringLiteral("\r\r")
        //: "Add All" names the window's "Add All EPUB File(s) In Folder" button
        + tr("Please try adding via the \"Add All\" button.");
}

AddFilesCommand::AddFilesCommand(InputList &list, Prompts &prompts, QString handlerTag)
    : m_list(list)
    , m_prompts(prompts)
    , m_handlerTag(std::move(handlerTag))
{
}

void AddFilesCommand::run()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    QStringList chosen;
    bool tooMany = false;
    trap.step(HandlerSteps::AddFiles::ChooseFiles, [&] {
        try {
            chosen = m_prompts.chooseFiles(dialogTitle(), dialogFilter());
        } catch (const Failure &failure) {
            if (failure.number() != Failure::SelectionTooLong)
                throw;
            tooMany = true;
        }
    });
    if (tooMany) {
        m_prompts.showMessage(applicationTitle(), tooManyFilesMessage(), Prompts::Icon::None);
        return;
    }
    if (chosen.isEmpty())
        return;
    // One file comes back exactly as the dialog gave it; several are joined from
    // their folder and names, which the normalizing undoes for the root folder.
    // The dialog can hand back a FIFO or a device picked by name.
    FileAdmission admission;
    if (chosen.size() == 1) {
        if (admission.admit(chosen.first()))
            m_list.append(chosen.first());
    } else {
        for (const QString &path : std::as_const(chosen)) {
            if (admission.admit(path))
                m_list.append(normalizePath(path));
        }
    }
    admission.report(m_prompts);
}

/*
 * Handles files and folders dropped on the input list from a file manager. Only local file URLs
 * are taken from the drag. Each path that is not an existing folder goes to FileAdmission, which
 * decides whether it is appended. Each folder is checked for readability and then scanned with all
 * its subfolders. Refusals collect in one FileAdmission and are reported once, after the last
 * path.
 */
#include "filelist/ListDropHandler.h"

#include "common/ErrorReport.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/InputList.h"
#include "common/StepTrap.h"
#include "filelist/FileAdmission.h"
#include "filelist/FolderScan.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

namespace {

// A directory search finds the entry itself, a dangling link included.
bool entryExists(const QString &path)
{
    // lstat does not follow links, so a link counts as present even when its target is gone.
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

ListDropHandler::ListDropHandler(InputList &list, Prompts &prompts, QString handlerTag)
    : m_list(list)
    , m_prompts(prompts)
    , m_handlerTag(std::move(handlerTag))
{
}

bool ListDropHandler::accepts(const QMimeData &data) const
{
    return !localPaths(data).isEmpty();
}

void ListDropHandler::drop(const QMimeData &data)
{
    dropPaths(localPaths(data));
}

void ListDropHandler::dropPaths(const QStringList &paths)
{
    // One admission object spans the whole drop, so every refusal ends up in the single report
    // made after the loop.
    FileAdmission admission;
    dropPaths(paths, admission);
    admission.report(m_prompts);
}

void ListDropHandler::dropPaths(const QStringList &paths, FileAdmission &admission)
{
    using Step = HandlerSteps::DropOnList;
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    for (const QString &path : paths) {
        // A path that does not exist is also handed to admission rather than dropped here, so
        // admit decides how a vanished file is treated.
        if (!entryExists(path) || !isFolder(path)) {
            if (admission.admit(path))
                m_list.append(path);
            continue;
        }
        // The dropped folder itself must be readable; folders below it that are not
        // are left out quietly, as the scan does everywhere.
        if (!trap.step(Step::CheckFolderReadable, [&] { requireReadableFolder(path); }))
            continue;
        // In WildcardPattern's terms, "*.*" matches every name, those without an extension
        // included.
        admission.addUnreadableNames(addFolderTree(m_list, path, QStringLiteral("*.*"), trap, Step::CollectFolders,
                                                   Step::AddFolderFiles));
    }
}

QStringList ListDropHandler::localPaths(const QMimeData &data)
{
    QStringList paths;
    // Non-local URLs are skipped, so accepts is true only when at least one local file is offered.
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

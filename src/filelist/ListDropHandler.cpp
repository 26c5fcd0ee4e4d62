#include "ListDropHandler.h"

#include "ErrorReport.h"
#include "FolderScan.h"
#include "InputList.h"
#include "Platform.h"
#include "StepTrap.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

namespace {

// A directory search finds the entry itself, a dangling link included.
bool entryExists(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

ListDropHandler::ListDropHandler(InputList &list, Prompts &prompts)
    : m_list(list)
    , m_prompts(prompts)
{
}

bool ListDropHandler::ListView1_OLEDragOver(const QMimeData &data) const
{
    return !LocalPaths(data).isEmpty();
}

void ListDropHandler::ListView1_OLEDragDrop(const QMimeData &data)
{
    DropPaths(LocalPaths(data));
}

void ListDropHandler::DropPaths(const QStringList &paths)
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.ListView1_OLEDragDrop")));
    for (const QString &path : paths) {
        bool isFolder = false;
        if (!trap.step(102, [&] {
                isFolder = entryExists(path) && (Platform::FileAttributes(path) & Platform::Directory) != 0;
            }))
            continue;
        if (!isFolder) {
            m_list.Append(path);
            continue;
        }
        // The dropped folder itself must be readable; folders below it that are not
        // are left out quietly, as the scan does everywhere.
        if (!trap.step(104, [&] { RequireReadableFolder(path); }))
            continue;
        AddFolderTree(m_list, path, QStringLiteral("*.*"), m_prompts, trap, 106, 108);
    }
}

QStringList ListDropHandler::LocalPaths(const QMimeData &data)
{
    QStringList paths;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

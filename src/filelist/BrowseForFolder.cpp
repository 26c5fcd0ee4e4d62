/*
 * Wraps the prompts' folder picker: the chosen path is refused when its encoded bytes reach the
 * length limit, and loses any trailing separators.
 */
#include "filelist/BrowseForFolder.h"

#include "common/Platform.h"
#include "common/Prompts.h"
#include "filelist/FolderScan.h"

#include <QCoreApplication>
#include <QFile>

QString folderPrompt()
{
    // The text of FolderPrompt.
    return QCoreApplication::translate("BrowseForFolder", "Please select folder:");
}

QString browseForFolder(Prompts &prompts, const QString &prompt, const QString &startFolder)
{
    QString chosen = prompts.chooseFolder(prompt, startFolder);
    if (QFile::encodeName(chosen).size() >= MaximumPathLength)
        return QString();
    // The size test keeps one character, so the root "/" stays "/", while "/books//" becomes
    // "/books".
    while (chosen.size() > 1 && chosen.endsWith(Platform::Separator))
        chosen.chop(1);
    return chosen;
}

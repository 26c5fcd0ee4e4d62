#pragma once

#include <QString>

class Prompts;

// The prompt both folder choices show, in English and as the user reads it.
inline constexpr char16_t FolderPrompt[] = u"Please select folder:";
QString folderPrompt();

// Shows the folder picker starting at startFolder (empty: the picker's default) and
// returns the chosen folder without a trailing separator, "/" for the root; empty
// when the user cancels or the path is too long for the file system.
QString browseForFolder(Prompts &prompts, const QString &prompt, const QString &startFolder);

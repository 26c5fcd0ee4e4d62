#pragma once

#include <QString>

class BusyPointer;
class InputList;
class Prompts;
class SettingsStore;

// "Add All EPUB File(s) In Folder": asks for an extension and a folder, then adds
// every file with that extension in the folder and all folders below it.
class FolderScanCommand
{
public:
    static QString ExtensionPrompt();

    FolderScanCommand(InputList &list, Prompts &prompts, SettingsStore &settings, BusyPointer &busy);

    void PushButton4_Click();

private:
    InputList &m_list;
    Prompts &m_prompts;
    SettingsStore &m_settings;
    BusyPointer &m_busy;
};

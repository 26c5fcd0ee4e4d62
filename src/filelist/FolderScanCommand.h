#pragma once

#include <QCoreApplication>
#include <QString>

class BusyPointer;
class InputList;
class Prompts;
class SettingsStore;

// "Add All EPUB File(s) In Folder": asks for an extension and a folder, then adds
// every file with that extension in the folder and all folders below it.
class FolderScanCommand
{
    Q_DECLARE_TR_FUNCTIONS(FolderScanCommand)

public:
    static QString extensionPrompt();

    // handlerTag names the command in error reports.
    FolderScanCommand(InputList &list, Prompts &prompts, SettingsStore &settings, BusyPointer &busy,
                      QString handlerTag);

    void run();

private:
    InputList &m_list;
    Prompts &m_prompts;
    SettingsStore &m_settings;
    BusyPointer &m_busy;
    QString m_handlerTag;
};

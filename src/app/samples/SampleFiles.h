#pragma once

#include <QCoreApplication>
#include <QString>

class InputList;
class Prompts;
class SettingsStore;

// The example books in the Samples folder beside the program. The first start
// records which files that folder holds (scrambled, under "Snapshot"); the
// "Load Sample/Example Files" button later lists exactly those recorded files.
class SampleFiles
{
    Q_DECLARE_TR_FUNCTIONS(SampleFiles)

public:
    // handlerTag names the load command in error reports.
    SampleFiles(SettingsStore &store, Prompts &prompts, QString programFolder, QString handlerTag);

    // programFolder + "/Samples"
    QString sampleFolder() const;

    // False while "Snapshot" is missing or empty: start-up then records again.
    bool isSnapshotRecorded() const;

    // Records the names of the files directly in the sample folder. A missing or
    // empty folder records the empty text. Failures reach the caller.
    void recordSnapshot();

    // Appends every recorded file that still exists and is not listed yet, then
    // offers to open the sample folder. Failures reach the caller.
    void addRecordedFiles(InputList &list);

    // The "Load Sample/Example Files" command: addRecordedFiles in one trapped step.
    void load(InputList &list);

private:
    SettingsStore &m_store;
    Prompts &m_prompts;
    QString m_programFolder;
    QString m_handlerTag;
};

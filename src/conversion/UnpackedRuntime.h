#pragma once

#include "conversion/ConversionRuntime.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class QFile;
class RunFolder;
class cUnzip;

// The first converter with its runtime, unpacked at the start of every run from
// the archive beside the program into a fresh, locked folder of the run's own
// inside the user's private temporary folder, and removed again at the end of the
// run. Nothing of it lasts between runs; what a killed run left is cleared by the next.
class UnpackedRuntime : public ConversionRuntime
{
    Q_DECLARE_TR_FUNCTIONS(UnpackedRuntime)

public:
    // An empty folder stands for the program's own folder.
    explicit UnpackedRuntime(QString programFolder = QString());
    ~UnpackedRuntime() override;

    // "calibre" in the run's folder; empty before provisioning.
    QString runtimeFolder() const override;
    // Opens the archive, makes the run's folder and copies the archive into it,
    // unpacks the copy into RuntimeFolder with a new unzip object, deletes the
    // copy and releases the object.
    void provision(StepTrap &trap) override;
    // Deletes the run's folder with everything in it.
    void remove(StepTrap &trap) override;
    QString workFolder() const override;
    QString runId() const override;
    QString privateFolder() const override;
    // Set once the private folder was refused in this run.
    QString unavailableReason() const override;

    static QString archiveName() { return QStringLiteral("calibre-runtime.zip"); }
    // program folder + "/" + archiveName().
    QString archivePath() const;

private:
    void openArchive();
    bool copyIsMissing();
    void writeArchiveCopy();
    void unpack();
    cUnzip &unzip() const;
    // The path from a private folder lookup; a refusal is remembered for the rest
    // of the run, so later steps leave the folder alone instead of reporting it again.
    QString checked(QString (UnpackedRuntime::*lookup)());
    QString runFolder();
    QString archiveCopyPath();
    QString runtimeFolderPath();

    QString m_programFolder;
    std::unique_ptr<QFile> m_archive;
    std::unique_ptr<cUnzip> m_unzip;
    std::unique_ptr<RunFolder> m_run;
    QStringList m_engineMessages;
    bool m_haveCopy = false;
    bool m_refused = false;
    QString m_refusal;
};

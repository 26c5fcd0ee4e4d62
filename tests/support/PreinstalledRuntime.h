#pragma once

#include "conversion/ConversionRuntime.h"
#include "conversion/RunFolder.h"

#include <memory>

// A runtime that is already in place: nothing to unpack, only the run's own folder
// is made and removed. Tests and benchmarks use it to run the commands against
// converters they put there themselves.
class PreinstalledRuntime : public ConversionRuntime
{
public:
    // An empty folder stands for the default place, "calibre" in the user's own
    // temporary folder.
    explicit PreinstalledRuntime(QString runtimeFolder = QString());

    QString runtimeFolder() const override { return m_runtimeFolder; }
    void provision(StepTrap &trap) override;
    void remove(StepTrap &trap) override;
    QString workFolder() const override { return m_run ? m_run->path() : QString(); }
    QString runId() const override { return m_run ? m_run->id() : QString(); }
    QString privateFolder() const override;

    // "calibre" in the private temporary folder (PrivateTempFolder::path()); the disk is not touched.
    static QString defaultRuntimeFolder();

private:
    QString m_runtimeFolder;
    std::unique_ptr<RunFolder> m_run;
};

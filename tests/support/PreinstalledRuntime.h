#pragma once

#include "ConversionRuntime.h"

// A runtime that is already in place: nothing to provision, nothing to remove. Tests and
// benchmarks use it to run the commands against converters they put there themselves.
class PreinstalledRuntime : public ConversionRuntime
{
public:
    // An empty folder stands for the default place, "calibre" in the user's own
    // temporary folder.
    explicit PreinstalledRuntime(QString runtimeFolder = QString());

    QString runtimeFolder() const override { return m_runtimeFolder; }
    void provision(StepTrap &trap) override;
    void remove(StepTrap &trap) override;

    // "calibre" in the private temporary folder (PrivateTempFolder::path()); the disk is not touched.
    static QString defaultRuntimeFolder();

private:
    QString m_runtimeFolder;
};

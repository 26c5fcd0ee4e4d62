#pragma once

#include "ConversionRuntime.h"

// A runtime that is already in place: nothing to provision, nothing to remove.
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

#pragma once

#include "app/FakeBusyPointer.h"
#include "app/FakeInputList.h"
#include "app/FakeOutputMode.h"
#include "app/FakeProgressBar.h"
#include "app/StartConvertingCommand.h"
#include "conversion/UnpackedRuntime.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One Start Converting run over UnpackedRuntime, with the window's parts faked and
// the converters real programs or stand-ins. TEMP points at the given base for the rig's life.
class ProvisioningRig
{
public:
    struct Report {
        int step = 0;
        QString description;
    };

    ProvisioningRig(const QString &temporaryBase, const QString &programFolder, const QStringList &books,
                    const QString &outputFolder);
    ~ProvisioningRig();

    // Runs the command and its event loop until the run is over; false when it
    // did not end within the time.
    bool run(int timeoutMs = 120000);

    // The error reports shown, in order, and the other messages.
    QList<Report> reports() const;
    QStringList messages() const;

    // Names in a folder, hidden ones too; empty when it does not exist.
    static QStringList entriesOf(const QString &folder);
    // What runs left in the private temporary folder: its entries but the lock
    // file that all runs share and that stays on purpose.
    static QStringList leftInPrivateFolder(const QString &privateFolder);

    // Points the unzip object at the engine library the build made.
    static void useBuiltEngine();

    FakeInputList list;
    FakeOutputMode output;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    MemorySettingsStore settings; // one book at a time unless a test says otherwise
    UnpackedRuntime runtime;
    StartConvertingCommand batch;

private:
    QByteArray m_savedTemp;
};

#pragma once

#include "BatchConversion.h"
#include "FakeBusyPointer.h"
#include "FakeInputList.h"
#include "FakeOutputMode.h"
#include "FakeProgressBar.h"
#include "ScriptedPrompts.h"
#include "UnpackedRuntime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One Start Converting run over UnpackedRuntime, with the window's parts faked and
// the converters real programs. TEMP points at the given base for the rig's life.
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

    void run();

    // The error reports shown, in order, and the other messages.
    QList<Report> reports() const;
    QStringList messages() const;

    // Names in a folder, hidden ones too; empty when it does not exist.
    static QStringList entriesOf(const QString &folder);

    // Points the unzip object at the engine library the build made.
    static void useBuiltEngine();

    FakeInputList list;
    FakeOutputMode output;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    UnpackedRuntime runtime;
    BatchConversion batch;

private:
    QByteArray m_savedTemp;
};

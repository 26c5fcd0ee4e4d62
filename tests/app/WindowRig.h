/*
 * Builds the real MainWindow over a throwaway folder tree, scripted prompts and a recording
 * notifier, using the given settings store or its own ini store. create() wires the environment to
 * the rig's own fields, so a test can set desktopFolder before calling it and read endRequests and
 * snapshotRecordings afterwards; load() also runs startUp. The window lives in form until the rig
 * is destroyed.
 */
#pragma once

#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "app/RecordingNotifier.h"
#include "common/Failure.h"
#include "support/PreinstalledRuntime.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QFile>
#include <QString>

#include <memory>

// The real main window over the real settings file, with a program folder, a
// desktop folder and a runtime folder of its own, and dialogs answered by script.
struct WindowRig {
    // tree is declared before runtime, so its path is ready when runtime is built from it; store
    // falls back to iniStore only when no store is passed.
    explicit WindowRig(SettingsStore *store = nullptr)
        : runtime(tree.path(QStringLiteral("runtime")))
        , store(store ? store : &iniStore)
    {
        tree.makeFolder(QStringLiteral("program"));
    }

    QString programFolder() const { return tree.path(QStringLiteral("program")); }
    static QString desktop() { return QStringLiteral("/home/tester/Desktop"); }

    // Creates the window; start-up runs only when asked.
    MainWindow &create()
    {
        WindowEnvironment environment;
        environment.programFolder = programFolder();
        // Reads desktopFolder when the window asks, not when the window is created, so later
        // changes are seen.
        environment.desktopFolder = [this] { return desktopFolder; };
        environment.endProgram = [this] { ++endRequests; };
        environment.runtime = &runtime;
        environment.notifier = &notifier;
        form = std::make_unique<MainWindow>(prompts, *store, environment);
        // Each recording is counted; setting snapshotFails makes it throw PathNotFound so a test
        // can drive the failure path.
        form->setSampleSnapshotRecorder([this] {
            ++snapshotRecordings;
            if (snapshotFails)
                throw Failure(Failure::PathNotFound, QStringLiteral("Path not found"));
        });
        return *form;
    }

    MainWindow &load()
    {
        create().startUp();
        return *form;
    }

    template<typename Control>
    Control *control(const char *name) const
    {
        return form->findChild<Control *>(QString::fromLatin1(name));
    }

    // Shell scripts standing in for the converters.
    void placeConverter(const QString &relative, const QByteArray &body)
    {
        // Writes a shell script and adds owner-execute so the window can launch it as a converter.
        const QString path = tree.writeFile(relative, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    void placeWorkingConverters()
    {
        // This script writes its output to its second argument.
        placeConverter(QStringLiteral("runtime/ebook-convert"), "printf PDF > \"$2\"");
        // This one shifts arguments until -o is first, then writes to the argument after it.
        placeConverter(QStringLiteral("program/pdf2djvu/pdf2djvu"),
                       "while [ $# -gt 0 ] && [ \"$1\" != -o ]; do shift; done; printf DJVU > \"$2\"");
    }

    TestTree tree;
    ScriptedPrompts prompts;
    IniSettingsStore iniStore;
    PreinstalledRuntime runtime;
    RecordingNotifier notifier;
    SettingsStore *store;
    QString desktopFolder = desktop();
    std::unique_ptr<MainWindow> form;
    int endRequests = 0;
    int snapshotRecordings = 0;
    bool snapshotFails = false;
};

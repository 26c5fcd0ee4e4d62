#pragma once

#include <QString>

#include <functional>

class ConversionRuntime;
class DesktopNotifier;

// What the main window takes from its surroundings. Empty members mean the real
// thing; tests put stand-ins there.
struct WindowEnvironment {
    // The folder of everything "beside the program"; empty: the executable's folder.
    QString programFolder;
    // The user's desktop folder; empty function: the platform's.
    std::function<QString()> desktopFolder;
    // What closing the window does; empty function: the program ends (MainWindow::closeProgram).
    std::function<void()> endProgram;
    // Where Start Converting finds the first converter; null: the runtime unpacked
    // for each run from the archive in the program's folder. Not owned.
    ConversionRuntime *runtime = nullptr;
    // What tells the desktop that a run has ended; null: its notification service. Not owned.
    DesktopNotifier *notifier = nullptr;
};

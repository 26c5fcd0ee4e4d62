#pragma once

#include "app/MainWindowControls.h"
#include "app/OutputDestination.h"
#include "app/SettingsFailureNotice.h"
#include "app/WindowEnvironment.h"

#include <QWidget>

#include <functional>
#include <memory>

class AddFilesCommand;
class DesktopIntegration;
class StartConvertingCommand;
class ClearListCommand;
class ConversionRuntime;
class FolderScanCommand;
class InputListView;
class Prompts;
class ProgressDisplay;
class QAbstractButton;
class RunOptions;
class TerminationSignal;
class SampleFiles;
class SettingsStore;
class WindowPointer;

// The main window. It lays out the controls, runs the start-up sequence and
// hands each event to the class that owns the command.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(Prompts &prompts, SettingsStore &settings, WindowEnvironment environment = {},
          QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; runs once, before the window is shown.
    void startUp();
    void showCentred();

    // Start-up calls it to record the sample files while the store has none recorded.
    void setSampleSnapshotRecorder(std::function<void()> recorder);

    // Binds a button to a command handler. Closing the window while a modal command
    // runs (it may yield to the event loop) ends the program at once.
    void connectCommand(QAbstractButton *button, std::function<void()> handler);
    void runCommand(const std::function<void()> &handler);

    const MainWindowControls &controls() const { return m_controls; }
    InputListView &list() { return *m_controls.inputList; }
    ProgressDisplay &progress();
    WindowPointer &pointer() { return *m_pointer; }
    OutputDestination &output() { return *m_output; }
    StartConvertingCommand &startConverting() { return *m_startConverting; }
    // The list kept between sessions, notifications and the rows' actions.
    DesktopIntegration &desktop() { return *m_desktop; }
    const QString &programFolder() const { return m_environment.programFolder; }
    // The caption of message boxes without a title of their own; set at start-up.
    const QString &applicationTitle() const { return m_applicationTitle; }

    // Start Converting, or during a run "Stop Converting": asks, then stops.
    void startOrStop();
    // The question of Stop and of closing during a run; true to stop.
    bool confirmStop();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void closeProgram();
    void runStarted();
    void runFinished();
    // Stops the run without asking or a closing message, then ends the program.
    void stopAndQuit();
    void setRunControlsEnabled(bool enabled);
    void wireOutputDestination();
    void wireListCommands();
    void setUpPointerScheme();
    // Handlers without a trap: a store failure is told once, and the window stays usable.
    void runUntrapped(const std::function<void()> &handler);

    Prompts &m_prompts;
    SettingsStore &m_settings;
    WindowEnvironment m_environment;
    MainWindowControls m_controls;
    WindowPointer *m_pointer = nullptr;
    std::unique_ptr<OutputDestination> m_output;
    std::unique_ptr<ConversionRuntime> m_ownRuntime;
    std::unique_ptr<StartConvertingCommand> m_startConverting;
    std::unique_ptr<AddFilesCommand> m_addFiles;
    std::unique_ptr<FolderScanCommand> m_folderScan;
    std::unique_ptr<ClearListCommand> m_clearList;
    std::unique_ptr<SampleFiles> m_samples;
    std::unique_ptr<RunOptions> m_runOptions;
    std::unique_ptr<DesktopIntegration> m_desktop;
    TerminationSignal *m_termination = nullptr;
    bool m_quitAfterRun = false;
    SettingsFailureNotice m_settingsNotice;
    std::function<void()> m_recordSampleSnapshot;
    QString m_applicationTitle;
    int m_commandDepth = 0;
};

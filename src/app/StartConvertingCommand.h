#pragma once

#include "conversion/ConversionOptions.h"
#include "conversion/ConversionRun.h"

#include <QObject>
#include <QSet>

class BusyPointer;
class ConversionRuntime;
class InputList;
class OutputMode;
class ProgressDisplay;
class Prompts;
class RunPresenter;
class SettingsStore;

// The window's Start Converting command: checks that there is work and a
// destination, reads the run's options from the settings and the destination
// controls, hands the list's books to the conversion engine, and keeps the
// engine's waiting books in step with the list while the run goes on. What the
// run shows, RunPresenter shows.
class StartConvertingCommand : public QObject
{
    Q_OBJECT

public:
    // handlerTag names the command in error reports.
    StartConvertingCommand(InputList &list, OutputMode &output, ProgressDisplay &bar, BusyPointer &pointer,
                           Prompts &prompts, ConversionRuntime &runtime, SettingsStore &settings, QString programFolder,
                           QString handlerTag, QObject *parent = nullptr);
    ~StartConvertingCommand() override;

    enum class EndMessage { Shown, Suppressed };

    // Starts a run; does nothing while one is under way.
    void start();
    // Stops every converter, removes the unfinished books' files and the runtime,
    // marks the books "Stopped" and ends the run with "Stopped. K of N book(s)
    // converted." (not shown when the program is closing).
    void stop(EndMessage message = EndMessage::Shown);
    bool runInProgress() const { return m_runInProgress; }

    ConversionRun &engine() { return m_engine; }
    RunPresenter &presenter() { return *m_presenter; }
    // The run's options from the output controls and the settings, as a run takes them at its start.
    ConversionOptions readOptions() const;

signals:
    void runStarted();
    void runFinished();

private:
    // Rows removed or moved during the run: the waiting books follow the list.
    void followList();
    void finished(const ConversionSummary &summary);
    void showMessage(const QString &text);

    InputList &m_list;
    OutputMode &m_output;
    Prompts &m_prompts;
    SettingsStore &m_settings;
    QString m_handlerTag;
    ConversionRun m_engine;
    std::unique_ptr<RunPresenter> m_presenter;
    bool m_runInProgress = false;
    bool m_endMessageShown = true;
    // The rows the run took at its start; rows added later wait for the next run.
    QSet<quint64> m_runKeys;
    int m_followedCount = 0;
    quint64 m_followedRevision = 0;
};

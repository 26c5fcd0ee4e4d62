#pragma once

#include "conversion/BatchProgress.h"
#include "conversion/BookConversion.h"
#include "conversion/ConversionSummary.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class BusyPointer;
class ConversionRuntime;
class InputList;
class OutputMode;
class ProgressDisplay;
class Prompts;
class SettingsStore;
class StepTrap;
class WaitProgress;

// The Start Converting command: checks that there is work and a destination, makes
// the runtime ready, converts the list's entries (up to "BooksAtOnce" side by side,
// each in list order as a slot frees), takes the runtime away and says how it went.
// Converters are driven by their signals: start() returns at once and the window
// stays usable; stop() ends a run cleanly.
class BatchConversion : public QObject
{
    Q_OBJECT

public:
    // handlerTag names the command in error reports.
    BatchConversion(InputList &list, OutputMode &output, ProgressDisplay &bar, BusyPointer &pointer, Prompts &prompts,
                    ConversionRuntime &runtime, SettingsStore &settings, QString programFolder, QString handlerTag,
                    QObject *parent = nullptr);
    ~BatchConversion() override;

    enum class EndMessage { Shown, Suppressed };

    // Starts a run; does nothing while one is under way.
    void start();
    // Stops every converter (process group, SIGTERM then SIGKILL), removes the
    // unfinished books' files and the runtime, marks them "Stopped" and ends the run
    // with "Stopped. K of N book(s) converted." (not shown when the program is
    // closing). The end comes from the event loop, once the converters are gone.
    void stop(EndMessage message = EndMessage::Shown);
    bool runInProgress() const { return m_runInProgress; }

    // RuntimeFolder + "/ebook-convert".
    QString firstConverter() const;
    // program folder + "/pdf2djvu/pdf2djvu".
    QString secondConverter() const;

    // Options added to every pdf2djvu call of the next runs (the command line's --dpi).
    void setSecondStageOptions(QStringList options) { m_extraSecondStageOptions = std::move(options); }
    // The messages that a window shows as boxes; the command line writes its own.
    void setEndMessageShown(bool shown) { m_endMessageShown = shown; }

signals:
    void runStarted();
    void runFinished();
    // A book of the run changed its stage or progress, or ended.
    void bookChanged(const BookConversion &book);
    void bookEnded(const BookConversion &book);

private:
    struct Run;

    void beginRun();
    void fillSlots();
    void startEntry(int position);
    void bookChanged(BookConversion *book);
    void bookFinished(BookConversion *book);
    void showBatchProgress();
    void finishRun();
    // The last list position this run converts: its bound, or less once rows were removed.
    int lastPosition() const;
    void showMessage(const QString &text);
    QStringList secondStageOptions() const;

    InputList &m_list;
    OutputMode &m_output;
    ProgressDisplay &m_bar;
    BusyPointer &m_pointer;
    Prompts &m_prompts;
    ConversionRuntime &m_runtime;
    SettingsStore &m_settings;
    QString m_programFolder;
    QString m_handlerTag;
    bool m_runInProgress = false;
    bool m_endMessageShown = true;
    QStringList m_extraSecondStageOptions;
    std::unique_ptr<Run> m_run;
};

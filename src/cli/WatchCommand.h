#pragma once

#include "cli/ConvertOptions.h"
#include "cli/TerminalPrompts.h"
#include "common/StepTrap.h"
#include "conversion/ConversionOptions.h"
#include "conversion/ConversionRun.h"

#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

class InboxWatcher;
class UnpackedRuntime;

// quorvane-convert --watch: converts the books of an inbox folder that have no
// result yet, then every book that appears there or is replaced, until a signal
// ends it. A run of the engine lasts while there is work: books that are ready
// while it goes on join it, and it ends when the last is done, so an idle watch
// holds no unpacked runtime. A book that fails is reported and left alone until
// its file changes.
class WatchCommand : public QObject
{
    Q_OBJECT

public:
    WatchCommand(ConvertOptions options, QString programFolder, QObject *parent = nullptr);
    ~WatchCommand() override;

    // The exit code when the command ended at once (bad input); nothing while it watches.
    std::optional<int> start();
    // A termination signal: stops the run under way as the window's Stop does, then ends.
    void stop(int signalNumber);

signals:
    void finished(int exitCode);

private:
    QStringList alreadyConverted(const QStringList &books);
    ConversionOptions runOptions(ConversionOptions::WhenDjvuExists whenDjvuExists) const;
    void bookReady(const QString &path);
    void startRunWhenDue();
    void bookEnded(const BookReport &book);
    void runFinished();
    void say(const QString &line);

    ConvertOptions m_options;
    QString m_outputFolder; // absolute; empty: beside each book
    TerminalPrompts m_prompts;
    StepTrap m_trap;
    std::unique_ptr<UnpackedRuntime> m_runtime;
    std::unique_ptr<ConversionRun> m_run;
    std::unique_ptr<InboxWatcher> m_watcher;
    quint64 m_nextKey = 1;
    // Sources the run under way has taken: a book replaced while its first state is
    // converted waits for the next run, as one run gives each result once.
    QSet<QString> m_inRun;
    QStringList m_forNextRun;
    int m_signal = 0;
};

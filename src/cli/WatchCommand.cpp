/*
 * Watches an inbox folder and feeds its ready books into a single ConversionRun. start checks the
 * folders and then starts the watcher with alreadyConverted as its filter, which asks the engine's
 * preview which books already have results. bookReady queues books and starts the run when it is
 * idle. A path that the current run has already taken is parked and requeued by runFinished. stop
 * keeps the first signal and stops both the watcher and the run, and finished carries SignalBase
 * plus that signal.
 */
#include "cli/WatchCommand.h"

#include "cli/DisplayPath.h"
#include "cli/ExitCode.h"
#include "cli/InboxWatcher.h"
#include "cli/OutputFolder.h"
#include "cli/ProgressReport.h"
#include "common/ErrorReport.h"
#include "common/HandlerTags.h"
#include "conversion/UnpackedRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <utility>

WatchCommand::WatchCommand(ConvertOptions options, QString programFolder, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_trap(m_prompts, ErrorReport::handlerLocation(HandlerTags::ConvertCommand))
    , m_runtime(std::make_unique<UnpackedRuntime>(programFolder))
    , m_run(std::make_unique<ConversionRun>(*m_runtime, programFolder))
{
    connect(m_run.get(), &ConversionRun::bookEnded, this, &WatchCommand::bookEnded);
    connect(m_run.get(), &ConversionRun::runFinished, this, &WatchCommand::runFinished);
    // Failures trapped inside the engine go out as error reports through the terminal prompts,
    // which count them.
    connect(m_run.get(), &ConversionRun::failureTrapped, this, [this](const QString &description, int step) {
        ErrorReport::show(m_prompts, description, ErrorReport::handlerLocation(HandlerTags::ConvertCommand), step);
    });
}

WatchCommand::~WatchCommand() = default;

std::optional<int> WatchCommand::start()
{
    // Bad input ends the command here with an exit code, before any watching, so main never enters
    // the event loop.
    if (!QFileInfo(m_options.watchFolder).isDir()) {
        //: %1: the folder --watch named.
        m_prompts.printError(tr("no such folder to watch: %1").arg(m_options.watchFolder));
        return ExitCode::BadUsage;
    }
    // With besideBook the output folder stays empty, and runOptions hands that empty folder to
    // forEngine.
    if (!m_options.besideBook) {
        const OutputFolder::Checked folder = OutputFolder::check(m_options.outputFolder);
        if (!folder.problem.isEmpty()) {
            m_prompts.printError(folder.problem);
            return ExitCode::BadUsage;
        }
        m_outputFolder = folder.absolute;
    }
    // A stop that came before this point ends the command with that signal's code, and no watcher
    // is started.
    if (m_signal != 0)
        return ExitCode::SignalBase + m_signal;
    m_watcher = std::make_unique<InboxWatcher>(m_options.watchFolder, m_options.extensions, m_trap);
    connect(m_watcher.get(), &InboxWatcher::bookReady, this, &WatchCommand::bookReady);
    const QString folder = DisplayPath::of(QDir::cleanPath(QFileInfo(m_options.watchFolder).absoluteFilePath()));
    // Joined after the message's own "*.", the list {"epub", "kepub"} reads "*.epub, *.kepub".
    const QString extensions = m_options.extensions.join(QStringLiteral(", *."));
    if (m_outputFolder.isEmpty())
        //: %1: the watched folder; %2: the extensions, such as "epub" or "epub, *.kepub".
        say(tr("watching %1 for *.%2, results beside each book; stop with Ctrl-C").arg(folder, extensions));
    else
        //: %1: the watched folder; %2: the extensions, such as "epub" or "epub, *.kepub"; %3: the output folder.
        say(tr("watching %1 for *.%2, results into %3; stop with Ctrl-C")
                .arg(folder, extensions, DisplayPath::of(m_outputFolder)));
    m_watcher->start([this](const QStringList &books) { return alreadyConverted(books); });
    return std::nullopt;
}

// Borrows the run's waiting queue. It appends the books, previews them with Skip so that those
// with a result come back Skipped, and then clears the queue so none of them is converted here.
QStringList WatchCommand::alreadyConverted(const QStringList &books)
{
    // The engine's own plan tells which results are there, by its naming rules.
    for (const QString &book : books)
        m_run->appendBook(m_nextKey++, book);
    QStringList done;
    for (const BookReport &planned : m_run->preview(runOptions(ConversionOptions::WhenDjvuExists::Skip))) {
        if (planned.state == BookState::Skipped)
            done.append(planned.source);
    }
    m_run->clearWaiting();
    return done;
}

ConversionOptions WatchCommand::runOptions(ConversionOptions::WhenDjvuExists whenDjvuExists) const
{
    ConversionOptions options = m_options.forEngine(m_outputFolder);
    options.whenDjvuExists = whenDjvuExists;
    return options;
}

void WatchCommand::bookReady(const QString &path)
{
    if (m_signal != 0)
        return;
    // A path taken by this run is kept once for the next run. That way a book replaced during its
    // conversion is converted again with its new contents.
    if (m_inRun.contains(path)) {
        if (!m_forNextRun.contains(path))
            m_forNextRun.append(path);
        return;
    }
    m_inRun.insert(path);
    if (m_options.verbose)
        //: --verbose: a book in the watched folder is complete and joins the run; %1: the book.
        say(tr("ready %1").arg(DisplayPath::of(path)));
    // Every append takes a fresh key, so the same path can be queued again in a later run.
    m_run->appendBook(m_nextKey++, path);
    startRunWhenDue();
}

void WatchCommand::startRunWhenDue()
{
    // A replaced book, new or waiting, replaces its old result.
    if (!m_run->isRunning() && m_run->waitingCount() > 0 && m_signal == 0)
        m_run->start(runOptions(ConversionOptions::WhenDjvuExists::Replace));
}

void WatchCommand::bookEnded(const BookReport &book)
{
    // Failures go to standard error even with quiet set. Stopped books print nothing, as stop has
    // already said so.
    if (book.state == BookState::Failed) {
        //: %1: the book; %2: why it failed.
        m_prompts.printError(tr("failed: %1: %2").arg(DisplayPath::of(book.source), book.reason));
        return;
    }
    if (book.state == BookState::Stopped)
        return;
    say(ProgressReport::endLine(book));
}

void WatchCommand::runFinished()
{
    // After a signal, the end of the run ends the command, and any parked books are dropped.
    if (m_signal != 0) {
        emit finished(ExitCode::SignalBase + m_signal);
        return;
    }
    // The parked books become this set's new contents, so a further replacement during the next
    // run parks them again.
    m_inRun.clear();
    const QStringList later = std::exchange(m_forNextRun, {});
    for (const QString &book : later) {
        m_inRun.insert(book);
        m_run->appendBook(m_nextKey++, book);
    }
    // Books that came while the run was ending wait in the queue; from the event
    // loop, as the engine is still inside its own end.
    QTimer::singleShot(0, this, &WatchCommand::startRunWhenDue);
}

void WatchCommand::stop(int signalNumber)
{
    // Only the first signal is kept, so a second Ctrl-C does not change the exit code.
    if (m_signal == 0)
        m_signal = signalNumber;
    if (m_watcher)
        m_watcher->stop();
    // A running engine reports its end through runFinished, which emits finished. Otherwise
    // finished is queued so that main's QCoreApplication::exit runs inside the event loop.
    if (m_run->isRunning()) {
        say(tr("stopping: ending the converters, removing unfinished files"));
        m_run->stop();
    } else {
        QTimer::singleShot(0, this, [this] { emit finished(ExitCode::SignalBase + m_signal); });
    }
}

void WatchCommand::say(const QString &line)
{
    // quiet silences only these status lines; printError still writes failures.
    if (m_options.quiet)
        return;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

/*
 * Turns the signals of one ConversionRun into what the window shows: each book's status and
 * outcome in its row, the busy pointer, the progress bar, error reports and finally the end
 * message. The bar is driven one of two ways. With one book at a time, bookStarted sets the share
 * of books started, and a WaitProgress adds a count; a timer polls it between stageStarted and
 * stageEnded. Side by side, progressChanged sets the bar from the batch's work totals. Folders of
 * converted books gather during the run, so showEnd can offer to open the folder when there is
 * exactly one.
 */
#include "app/RunPresenter.h"

#include "common/ApplicationTitle.h"
#include "common/BusyPointer.h"
#include "common/ErrorReport.h"
#include "common/FileUtilities.h"
#include "common/InputList.h"
#include "common/ProgressDisplay.h"
#include "common/Prompts.h"
#include "common/Rounding.h"
#include "conversion/BatchProgress.h"
#include "conversion/ConversionRun.h"

#include <QFileInfo>

namespace {

// The one-at-a-time bar counts polls of a running converter at this pace.
constexpr std::chrono::milliseconds WaitPollInterval{100};

// Maps a book's end state to its row outcome. Any other state reads as Waiting.
RowOutcome outcomeOf(BookState state)
{
    switch (state) {
    case BookState::Done:
        return RowOutcome::Done;
    case BookState::Failed:
        return RowOutcome::Failed;
    case BookState::Skipped:
        return RowOutcome::Skipped;
    case BookState::Stopped:
        return RowOutcome::Stopped;
    default:
        return RowOutcome::Waiting;
    }
}

} // namespace

RunPresenter::RunPresenter(ConversionRun &run, InputList &list, ProgressDisplay &bar, BusyPointer &pointer,
                           Prompts &prompts, QString handlerTag, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_location(ErrorReport::handlerLocation(handlerTag))
{
    m_waitTimer.setInterval(WaitPollInterval);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        // The wait exists only between stageStarted and stageEnded, so a timeout outside that span
        // does nothing.
        if (m_wait)
            m_wait->poll();
    });
    connect(&run, &ConversionRun::runStarted, this, &RunPresenter::runStarted);
    connect(&run, &ConversionRun::bookQueued, this, &RunPresenter::bookQueued);
    connect(&run, &ConversionRun::bookStarted, this, &RunPresenter::bookStarted);
    connect(&run, &ConversionRun::bookChanged, this, &RunPresenter::bookChanged);
    connect(&run, &ConversionRun::stageStarted, this, &RunPresenter::stageStarted);
    connect(&run, &ConversionRun::stageEnded, this, &RunPresenter::stageEnded);
    connect(&run, &ConversionRun::bookEnded, this, &RunPresenter::bookEnded);
    connect(&run, &ConversionRun::progressChanged, this, &RunPresenter::progressChanged);
    connect(&run, &ConversionRun::failureTrapped, this, &RunPresenter::failureTrapped);
}

void RunPresenter::runStarted(int booksAtOnce)
{
    // Any value other than 1, including 0 for automatic, counts as side by side, and then
    // progressChanged drives the bar.
    m_oneAtATime = booksAtOnce == 1;
    m_booksStarted = 0;
    // Cleared for each run, so the end message only considers folders written by this run.
    m_resultFolders.clear();
    m_pointer.setBusy(true);
    m_bar.setText(tr("Processing.. please wait patiently.."));
}

void RunPresenter::bookQueued(const BookReport &book)
{
    m_list.setItemStatus(book.key, book.status, QString());
    m_list.setItemOutcome(book.key, RowOutcome::Waiting, QString());
}

void RunPresenter::bookStarted(const BookReport &book)
{
    m_pointer.setBusy(true);
    ++m_booksStarted;
    // With one book at a time, the bar shows the share of books started so far, counting the one
    // starting now. For example, the third of eight books gives 3 / 8 * 100 = 37.5, which rounds
    // half to even to 38. An empty list leaves the value as it was.
    if (m_oneAtATime) {
        // Books can be added during a run, so the share uses the count of this moment.
        if (const int count = m_list.count(); count > 0)
            m_bar.setValue(int(roundHalfEven(double(m_booksStarted) / count * 100.0)));
        // stageStarted later takes this text as the base text of its wait count.
        m_bar.setText(tr("Processing: %1").arg(fileNameOf(book.source)));
    }
    m_list.setItemConverting(book.key, true);
}

void RunPresenter::bookChanged(const BookReport &book)
{
    // When the book has a reason, it is shown instead of the warning as the row's detail text.
    m_list.setItemStatus(book.key, book.status, book.reason.isEmpty() ? book.warning : book.reason);
}

void RunPresenter::stageStarted()
{
    // Side by side, the bar belongs to progressChanged, so no wait count is started.
    if (!m_oneAtATime)
        return;
    // The wait starts from the bar's current text and value and from the list's count at this
    // moment, which sizes its value steps.
    m_wait = std::make_unique<WaitProgress>(&m_bar, m_bar.text(), m_bar.value(), m_list.count());
    m_waitTimer.start();
}

void RunPresenter::stageEnded()
{
    // Polling stops before the base text is put back, so no later poll overwrites it. showEnd also
    // calls this when no wait exists.
    m_waitTimer.stop();
    if (m_wait)
        m_wait->finish();
    m_wait.reset();
}

void RunPresenter::bookEnded(const BookReport &book)
{
    // A book that started only has its converting mark cleared. A book that never started gets its
    // final status here instead.
    if (book.started)
        m_list.setItemConverting(book.key, false);
    else
        m_list.setItemStatus(book.key, book.status, QString());
    // A skipped book's DjVu file is there as well, from an earlier run.
    const bool hasResult = book.state == BookState::Done || book.state == BookState::Skipped;
    m_list.setItemOutcome(book.key, outcomeOf(book.state), hasResult ? book.output : QString());
    // Only converted books add a folder. Skipped books show a result but do not count toward the
    // single-folder choice in showEnd.
    if (book.state == BookState::Done)
        m_resultFolders.insert(QFileInfo(book.output).absolutePath());
}

void RunPresenter::progressChanged(const RunProgress &progress)
{
    // With one book at a time, the bar keeps its own text. A report with nothing running leaves
    // the last batch text in place.
    if (m_oneAtATime || progress.running.isEmpty())
        return;
    m_bar.setValue(BatchProgress::value(progress.workDone, progress.workTotal));
    m_bar.setText(BatchProgress::text(progress.running, progress.workDone, progress.workTotal,
                                      progress.elapsedMilliseconds));
}

void RunPresenter::failureTrapped(const QString &description, int step)
{
    // m_location is built once from the handler tag, so every report from this run names the same
    // command.
    ErrorReport::show(m_prompts, description, m_location, step);
}

void RunPresenter::showEnd(const ConversionSummary &summary, bool showMessage)
{
    // Ends any wait that is still polling, so a stopped run leaves no count on the bar.
    stageEnded();
    m_pointer.setBusy(false);
    m_bar.setValue(0);
    //: Text of the idle progress bar
    m_bar.setText(tr("Progress Bar"));
    if (!showMessage)
        return;
    // Emitted before either message is shown.
    emit endAnnounced(summary);
    // With no converted book, or with books in several folders, there is no single folder to open,
    // so a plain message is shown.
    if (m_resultFolders.size() != 1) {
        m_prompts.showMessage(applicationTitle(), summary.message(), Prompts::Icon::None);
        return;
    }
    const QString folder = *m_resultFolders.cbegin();
    // The folder opens only when showMessageWithButton returns true for the Open Folder button.
    if (m_prompts.showMessageWithButton(applicationTitle(), summary.message(), openFolderButton()))
        m_prompts.openFolder(folder);
}

QString RunPresenter::openFolderButton()
{
    //: Button of the end-of-run message: opens the folder of the DjVu files
    return tr("Open Folder");
}

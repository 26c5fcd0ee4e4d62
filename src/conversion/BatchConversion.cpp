/*
 * Runs one conversion over the input list. start refuses a second run, an empty list or a missing
 * folder. beginRun settles the destination and settings, provisions the runtime and weighs every
 * row, and fillSlots starts BookConversion objects until booksAtOnce are active. Each finished
 * book is tallied by bookFinished, which fills the slot again; once nothing is active or starting,
 * a queued finishRun removes the runtime, resets the bar and shows the summary. All run state
 * lives in one Run, dropped at the end, and each numbered step goes through its StepTrap.
 */
#include "conversion/BatchConversion.h"

#include "common/ApplicationTitle.h"
#include "common/BusyPointer.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/InputList.h"
#include "common/OutputMode.h"
#include "common/Platform.h"
#include "common/ProgressDisplay.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"
#include "conversion/BooksAtOnce.h"
#include "conversion/ConversionRuntime.h"
#include "conversion/ConverterProgress.h"
#include "conversion/Rounding.h"
#include "conversion/SecondConverterOptions.h"
#include "conversion/WaitProgress.h"

#include <QDir>
#include <QHash>

namespace {

// The one-at-a-time bar counts polls of a running converter at this pace.
constexpr std::chrono::milliseconds WaitPollInterval{100};

} // namespace

// bound is the list's count when the run began; next is the next position to start, from 1;
// starting counts starts under way; finishing keeps finishRun queued only once; weights start as
// estimated pages and take each book's own weight as it reports.
struct BatchConversion::Run {
    std::unique_ptr<StepTrap> trap;
    ConversionSummary summary;
    std::optional<BookPlanner> planner;
    ConverterSetup setup;
    QString outputFolder; // absolute; empty: beside each book
    bool besideBook = false;
    bool endMessageShown = true;
    int booksAtOnce = 1;
    bool secondConverterTakesJobs = false;
    int bound = 0;
    int next = 1;
    bool stopping = false;
    bool finishing = false;
    int starting = 0;
    QList<BookConversion *> active;
    QHash<BookConversion *, int> positions;
    QHash<BookConversion *, quint64> keys;
    QList<double> weights; // by position - 1
    BatchProgress progress;
    std::unique_ptr<WaitProgress> wait;
    QTimer waitTimer;

    // One book at a time keeps the bar as it always was.
    bool classicBar() const { return booksAtOnce == 1; }
};

BatchConversion::BatchConversion(InputList &list, OutputMode &output, ProgressDisplay &bar, BusyPointer &pointer,
                                 Prompts &prompts, ConversionRuntime &runtime, SettingsStore &settings,
                                 QString programFolder, QString handlerTag, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_output(output)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_runtime(runtime)
    , m_settings(settings)
    , m_programFolder(std::move(programFolder))
    , m_handlerTag(std::move(handlerTag))
{
}

BatchConversion::~BatchConversion()
{
    // Converters never outlive the run that started them.
    if (m_run) {
        // Books are stopped, not waited for; each was created with this object as its parent.
        for (BookConversion *book : std::as_const(m_run->active))
            book->stop();
    }
}

QString BatchConversion::firstConverter() const
{
    return m_runtime.runtimeFolder() + QStringLiteral("/ebook-convert");
}

QString BatchConversion::secondConverter() const
{
    return m_programFolder + QStringLiteral("/pdf2djvu/pdf2djvu");
}

void BatchConversion::start()
{
    auto trap = std::make_unique<StepTrap>(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    // A failure inside this test also reads as true, so start returns as if a run were going.
    if (trap->test(100, [this] { return m_runInProgress; }))
        return;
    trap->step(102, [this] { m_runInProgress = true; });
    m_run = std::make_unique<Run>();
    m_run->trap = std::move(trap);
    m_run->endMessageShown = m_endMessageShown;
    StepTrap &steps = *m_run->trap;

    // A failure in these tests reads as true, so the run moves on past that check.
    if (!steps.test(104, [this] { return m_list.count() > 0; })) {
        steps.step(192, [this] { showMessage(QStringLiteral("No files added.")); });
    } else if (!steps.test(106, [this] {
                   return isFolder(m_output.folderText()) || m_output.destination() == OutputMode::Destination::BesideBook;
               })) {
        steps.step(190, [this] { showMessage(QStringLiteral("Folder does not exist. Please select another folder.")); });
    } else {
        emit runStarted();
        beginRun();
        return;
    }
    // Both refusals clear the flag and drop the run, and the trap with it.
    steps.step(194, [this] { m_runInProgress = false; });
    m_run.reset();
}

void BatchConversion::beginRun()
{
    Run &run = *m_run;
    StepTrap &steps = *run.trap;
    // Everything relative is taken from where the program stands now, once.
    const QString startFolder = QDir::currentPath();
    // Where results go is settled once: the controls are locked during the run.
    run.besideBook = m_output.destination() == OutputMode::Destination::BesideBook;
    if (!run.besideBook)
        run.outputFolder = QDir::cleanPath(QDir(startFolder).absoluteFilePath(m_output.folderText()));
    run.booksAtOnce = BooksAtOnce::forRun(BooksAtOnce::fromSetting(m_settings.readSetting(QStringLiteral("BooksAtOnce"), QStringLiteral("0"))));
    // Only "Skip", in any letter case, turns skipping on; the default "Replace" or any other text
    // leaves it off.
    run.setup.skipExisting = m_settings.readSetting(QStringLiteral("WhenDjvuExists"), QStringLiteral("Replace"))
                                 .compare(QStringLiteral("Skip"), Qt::CaseInsensitive) == 0;

    steps.step(108, [] { Platform::yieldToEventLoop(); });
    steps.step(110, [this] { m_pointer.setBusy(true); });
    steps.step(112, [this] { m_bar.setText(QStringLiteral("Processing.. please wait patiently..")); });
    // The runtime's steps are numbered and reported through this same trap.
    m_runtime.provision(steps);

    run.setup.firstConverter = firstConverter();
    run.setup.secondConverter = secondConverter();
    run.setup.workFolder = m_runtime.workFolder();
    run.setup.secondStageOptions = [this] { return secondStageOptions(); };
    if (run.booksAtOnce > 1)
        run.secondConverterTakesJobs = SecondConverterOptions::supportsJobs(run.setup.secondConverter);
    run.planner.emplace(m_runtime.runId(), m_runtime.privateFolder(), startFolder);

    // If this step fails, bound stays 0, no book starts and fillSlots goes straight to finishing.
    steps.step(134, [&] { run.bound = m_list.count(); });
    for (int position = 1; position <= run.bound; ++position) {
        run.summary.addEntry();
        const QString source = m_list.itemText(position);
        run.weights.append(ConverterProgress::estimatedPages(run.planner->absolute(source)));
        m_list.setItemStatus(m_list.itemKey(position), QStringLiteral("Waiting"), QString());
    }
    run.progress.start();
    run.waitTimer.setInterval(WaitPollInterval);
    // The tick polls only while a classic-bar stage holds a WaitProgress; otherwise it does
    // nothing.
    connect(&run.waitTimer, &QTimer::timeout, this, [this] {
        if (m_run && m_run->wait)
            m_run->wait->poll();
    });
    fillSlots();
}

void BatchConversion::fillSlots()
{
    Run &run = *m_run;
    // Waiting rows may be removed during a run: the run ends with the list.
    while (!run.stopping && run.active.size() < run.booksAtOnce && run.next <= lastPosition()) {
        // An error report inside a start is a modal box: other books may end
        // meanwhile, and the run must not end under the start.
        ++run.starting;
        startEntry(run.next++);
        --run.starting;
    }
    // Reached also from stop and bookFinished: with no book active and none being started, the run
    // ends.
    if (run.active.isEmpty() && run.starting == 0 && !run.finishing) {
        run.finishing = true;
        // From the event loop, so the book that ended last has left its signal.
        QMetaObject::invokeMethod(this, &BatchConversion::finishRun, Qt::QueuedConnection);
    }
}

void BatchConversion::startEntry(int position)
{
    Run &run = *m_run;
    StepTrap &steps = *run.trap;
    QString source;
    quint64 key = 0;
    BookPlan plan;

    steps.step(136, [] { Platform::yieldToEventLoop(); });
    steps.step(138, [this] { m_pointer.setBusy(true); });
    if (run.classicBar()) {
        steps.step(140, [&] {
            // Entries can be added during a run, so the share uses the count of this moment.
            const int count = m_list.count();
            if (count <= 0)
                throw Failure(11, QStringLiteral("Division by zero"));
            // Position 3 of 8 gives 37.5, rounded to the even 38; 1 of 8 gives 12.5 and so 12. A
            // count of 0 is reported under step 140.
            m_bar.setValue(int(roundHalfEven(double(position) / count * 100.0)));
        });
    }
    steps.step(142, [&] {
        source = m_list.itemText(position);
        key = m_list.itemKey(position);
    });
    if (run.classicBar())
        steps.step(144, [&] { m_bar.setText(QStringLiteral("Processing: ") + fileNameOf(source)); });
    steps.step(146, [] { Platform::yieldToEventLoop(); });

    // If this step fails the plan stays empty, and the check below turns that into a refusal.
    steps.step(run.besideBook ? 156 : 150, [&] { plan = run.planner->plan(source, run.outputFolder); });
    if (plan.source.isEmpty())
        plan.refusal = QStringLiteral("an unexpected failure stopped its conversion");
    // A runtime that was refused has been reported once; every entry names the cause.
    if (const QString unavailable = m_runtime.unavailableReason(); !unavailable.isEmpty())
        plan.refusal = unavailable;

    // A stop pressed while this entry was being taken up leaves it unstarted.
    if (run.stopping) {
        m_list.setItemStatus(key, QStringLiteral("Stopped"), QString());
        return;
    }
    // A position beyond the weights gets weight 1; the fractional part of an estimate is dropped.
    auto *book = new BookConversion(plan, run.setup, steps, int(run.weights.value(position - 1, 1.0)), this);
    run.active.append(book);
    run.positions.insert(book, position);
    run.keys.insert(book, key);
    m_list.setItemConverting(key, true);
    connect(book, &BookConversion::changed, this, [this, book] { bookChanged(book); });
    connect(book, &BookConversion::finished, this, [this, book] { bookFinished(book); });
    if (run.classicBar()) {
        connect(book, &BookConversion::stageStarted, this, [this] {
            // Each stage of the single book gets a fresh WaitProgress, starting from the bar's
            // current text and value.
            m_run->wait = std::make_unique<WaitProgress>(&m_bar, m_bar.text(), m_bar.value(), m_list.count());
            m_run->waitTimer.start();
        });
        connect(book, &BookConversion::stageEnded, this, [this] {
            m_run->waitTimer.stop();
            if (m_run->wait)
                m_run->wait->finish();
            m_run->wait.reset();
        });
    }
    // Started only after every connection is made, so no signal from it is missed.
    book->start();
}

void BatchConversion::bookChanged(BookConversion *book)
{
    Run &run = *m_run;
    const int position = run.positions.value(book);
    // A position outside the weights leaves them unchanged.
    if (position >= 1 && position <= run.weights.size())
        run.weights[position - 1] = book->weight();
    QString details = book->reason();
    // A failure's reason takes precedence over a warning.
    if (details.isEmpty())
        details = book->warning();
    m_list.setItemStatus(run.keys.value(book), book->statusText(), details);
    emit bookChanged(*book);
    if (!run.classicBar())
        showBatchProgress();
}

void BatchConversion::bookFinished(BookConversion *book)
{
    Run &run = *m_run;
    const QString name = fileNameOf(book->plan().source);
    switch (book->state()) {
    case BookConversion::State::Done:
        run.summary.addConverted();
        if (!book->warning().isEmpty())
            run.summary.addWarning(name, book->warning());
        break;
    case BookConversion::State::Skipped:
        run.summary.addSkipped();
        break;
    case BookConversion::State::Failed:
        // A failed book with no source name is named by its position, such as "entry 3".
        run.summary.addFailure(name.isEmpty() ? QStringLiteral("entry ") + QString::number(run.positions.value(book)) : name,
                               book->reason());
        break;
    default:
        break;
    }
    m_list.setItemConverting(run.keys.value(book), false);
    emit bookEnded(*book);
    run.active.removeOne(book);
    // deleteLater, not delete: this runs from inside the book's own finished signal.
    book->deleteLater();
    // The freed slot goes to the next waiting row, or the run is queued to finish.
    fillSlots();
    if (!run.classicBar())
        showBatchProgress();
}

void BatchConversion::showBatchProgress()
{
    Run &run = *m_run;
    double total = 0.0;
    // Positions already started still count after rows below next have been removed.
    const int last = std::max(lastPosition(), run.next - 1);
    for (int position = 1; position <= last; ++position)
        total += run.weights.value(position - 1);
    double done = 0.0;
    for (int position = 1; position < run.next; ++position)
        done += run.weights.value(position - 1);
    QStringList running;
    for (BookConversion *book : std::as_const(run.active)) {
        // Started books count with what they have done, not their whole weight.
        done -= run.weights.value(run.positions.value(book) - 1) - book->workDone();
        running.append(fileNameOf(book->plan().source));
    }
    if (running.isEmpty())
        return;
    m_bar.setValue(BatchProgress::value(done, total));
    m_bar.setText(run.progress.text(running, done, total));
}

void BatchConversion::stop(EndMessage message)
{
    if (!m_run)
        return;
    Run &run = *m_run;
    // Suppression applies even to a run already stopping, silencing its end message.
    if (message == EndMessage::Suppressed)
        run.endMessageShown = false;
    if (run.stopping || run.finishing)
        return;
    run.stopping = true;
    run.summary.setStopped(true);
    for (int position = run.next; position <= lastPosition(); ++position)
        m_list.setItemStatus(m_list.itemKey(position), QStringLiteral("Stopped"), QString());
    // Each book ends through its finished signal; the last one ends the run.
    const QList<BookConversion *> books = run.active;
    // A copy is iterated, so books that leave the active list while stopping cannot disturb the
    // loop.
    for (BookConversion *book : books)
        book->stop();
    // With no book active, this queues finishRun.
    fillSlots();
}

int BatchConversion::lastPosition() const
{
    // Rows removed during the run lower it; rows added after the run began are never reached.
    return std::min(m_run->bound, m_list.count());
}

void BatchConversion::finishRun()
{
    if (!m_run)
        return;
    StepTrap &steps = *m_run->trap;
    // Books started, and those still waiting in the list when the run was stopped.
    m_run->summary.setEntryCount(m_run->next - 1 + std::max(0, lastPosition() - m_run->next + 1));
    m_run->waitTimer.stop();
    m_runtime.remove(steps);
    steps.step(182, [this] { m_pointer.setBusy(false); });
    steps.step(184, [this] { m_bar.setValue(0); });
    steps.step(186, [this] { m_bar.setText(QStringLiteral("Progress Bar")); });
    if (m_run->endMessageShown)
        steps.step(188, [this] { showMessage(m_run->summary.message()); });
    // The flag is cleared and the run dropped before runFinished is emitted, so a listener can
    // start another run.
    steps.step(194, [this] { m_runInProgress = false; });
    m_run.reset();
    emit runFinished();
}

QStringList BatchConversion::secondStageOptions() const
{
    // When fewer books remain than cores, the spare cores go to pdf2djvu.
    const Run &run = *m_run;
    QStringList options = m_extraSecondStageOptions;
    const int waiting = lastPosition() - run.next + 1;
    // The asking book is among the active and keeps its core: 8 cores with 3 active give 6, so "-j
    // 6" once no row waits.
    const int spare = BooksAtOnce::cores() - int(run.active.size()) + 1;
    if (waiting <= 0 && spare >= 2 && run.secondConverterTakesJobs)
        options += QStringList{QStringLiteral("-j"), QString::number(spare)};
    return options;
}

void BatchConversion::showMessage(const QString &text)
{
    m_prompts.showMessage(applicationTitle(), text, Prompts::Icon::None);
}

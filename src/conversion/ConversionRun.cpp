#include "conversion/ConversionRun.h"

#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/StepTrap.h"
#include "conversion/BatchProgress.h"
#include "conversion/BookConversion.h"
#include "conversion/BookMemory.h"
#include "conversion/BookPlan.h"
#include "conversion/BooksAtOnce.h"
#include "conversion/ConversionRuntime.h"
#include "conversion/ConverterProgress.h"
#include "conversion/CoreScheduler.h"
#include "conversion/CoreUsage.h"
#include "conversion/OutputNaming.h"
#include "conversion/SecondConverterOptions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <optional>

using Step = HandlerSteps::StartConverting;

namespace {

// How often an automatic run looks at what the cores are doing: a quick-start
// guide's renderer waits last a few seconds, and a core idle for them is lost.
constexpr std::chrono::seconds CoreSampleInterval{1};

} // namespace

struct ConversionRun::Run {
    ConversionOptions options;
    std::unique_ptr<StepTrap> trap;
    ConversionSummary summary;
    std::optional<BookPlanner> planner;
    ConverterSetup setup;
    QString startFolder;
    QString outputFolder; // absolute; empty: beside each book
    int booksAtOnce = 1;
    // How many books may run now: booksAtOnce, or in an automatic run more while
    // cores stand idle, up to the scheduler's ceiling.
    CoreScheduler scheduler{1, 1, 1};
    bool secondConverterTakesJobs = false;
    // The runtime is being made ready, or books are being started: the run cannot
    // end under either, even when an error report lets other books end meanwhile.
    bool provisioning = false;
    bool filling = false;
    bool fillScheduled = false;
    bool stopping = false;
    bool finishing = false;
    int ended = 0;
    QList<BookConversion *> active;
    QHash<BookConversion *, quint64> keys;
    QHash<quint64, double> waitingWeights; // estimated pages of each waiting book
    QHash<quint64, qint64> memoryEstimates;
    // Books that ran out of memory beside others: each runs again alone, with the
    // plan it had (its result is already claimed in this run).
    QHash<quint64, BookPlan> alone;
    bool aloneRunning = false;
    CoreUsage coreUsage;
    QTimer coreSampler;
    double waitingWork = 0.0;
    double finishedWork = 0.0;
    QElapsedTimer clock;

    QString absolute(const QString &source) const
    {
        return planner ? planner->absolute(source) : QDir::cleanPath(QDir(startFolder).absoluteFilePath(source));
    }
    void addWaiting(quint64 key, const QString &source)
    {
        const QString path = absolute(source);
        const double weight = ConverterProgress::estimatedPages(path);
        waitingWeights.insert(key, weight);
        waitingWork += weight;
        if (booksAtOnce > 1)
            memoryEstimates.insert(key, BookMemory::estimate(path, int(weight)) + scheduler.extraRendererBytes());
    }
    double takeWaiting(quint64 key)
    {
        const double weight = waitingWeights.take(key);
        waitingWork -= weight;
        return weight;
    }
    // A book that ends without being taken up.
    BookReport unstarted(const BookQueue::Entry &entry, BookState state) const
    {
        BookReport report;
        report.key = entry.key;
        report.source = absolute(entry.source);
        const EntryPaths paths = outputFolder.isEmpty() ? OutputNaming::besideSource(report.source)
                                                        : OutputNaming::inFolder(outputFolder, report.source);
        report.output = paths.djvu;
        report.state = state;
        report.status = state == BookState::Waiting ? BookConversion::tr("Waiting") : BookConversion::tr("Stopped");
        report.weight = waitingWeights.value(entry.key, 1.0);
        return report;
    }
};

ConversionRun::ConversionRun(ConversionRuntime &runtime, QString programFolder, QObject *parent)
    : QObject(parent)
    , m_runtime(runtime)
    , m_programFolder(std::move(programFolder))
{
}

ConversionRun::~ConversionRun()
{
    if (m_run) {
        for (BookConversion *book : std::as_const(m_run->active))
            book->stop();
    }
}

QString ConversionRun::firstConverter() const
{
    return m_runtime.runtimeFolder() + QStringLiteral("/ebook-convert");
}

QString ConversionRun::secondConverter() const
{
    return m_programFolder + QStringLiteral("/pdf2djvu/pdf2djvu");
}

int ConversionRun::booksAtOnce() const
{
    return m_run ? m_run->booksAtOnce : 1;
}

void ConversionRun::appendBook(quint64 key, const QString &source)
{
    m_queue.append(key, source);
    if (m_run && !m_run->provisioning && m_run->planner) {
        m_run->addWaiting(key, source);
        emit bookQueued(m_run->unstarted(m_queue.entries().last(), BookState::Waiting));
        scheduleFill();
    }
}

bool ConversionRun::removeBook(quint64 key)
{
    if (!m_queue.remove(key))
        return false;
    if (m_run)
        m_run->takeWaiting(key);
    // The last waiting book may have been all the run was waiting for.
    if (m_run && !m_run->filling)
        finishIfDone();
    return true;
}

void ConversionRun::keepWaitingInOrder(const QList<quint64> &keys)
{
    const int before = m_queue.size();
    m_queue.keepInOrder(keys);
    if (!m_run || m_queue.size() == before)
        return;
    QHash<quint64, double> kept;
    m_run->waitingWork = 0.0;
    for (const BookQueue::Entry &entry : m_queue.entries()) {
        const double weight = m_run->waitingWeights.value(entry.key, 1.0);
        kept.insert(entry.key, weight);
        m_run->waitingWork += weight;
    }
    m_run->waitingWeights = std::move(kept);
    if (!m_run->filling)
        finishIfDone();
}

bool ConversionRun::start(const ConversionOptions &options)
{
    if (m_run)
        return false;
    m_run = std::make_unique<Run>();
    Run &run = *m_run;
    run.options = options;
    run.trap = std::make_unique<StepTrap>(
        [this](const QString &description, int step) { emit failureTrapped(description, step); });
    // Everything relative is taken from where the program stands now, once.
    run.startFolder = QDir::currentPath();
    if (options.destination == ConversionOptions::Destination::Folder)
        run.outputFolder = QDir::cleanPath(QDir(run.startFolder).absoluteFilePath(options.outputFolder));
    run.booksAtOnce = BooksAtOnce::forRun(options.booksAtOnce);
    run.scheduler = CoreScheduler::forSetting(options.booksAtOnce, BooksAtOnce::cores(), run.booksAtOnce);
    run.scheduler.fitRenderers(BooksAtOnce::availableMemory());
    run.setup.skipExisting = options.whenDjvuExists == ConversionOptions::WhenDjvuExists::Skip;
    run.setup.limits = {options.stallLimit, options.bookLimit};
    emit runStarted(run.booksAtOnce);

    run.provisioning = true;
    m_runtime.provision(*run.trap);
    run.provisioning = false;

    run.setup.firstConverter = firstConverter();
    run.setup.secondConverter = secondConverter();
    run.setup.pagesProgram = m_programFolder + QStringLiteral("/quorvane-pages");
    run.setup.workFolder = m_runtime.workFolder();
    run.setup.firstStageOptions = options.firstConverterOptions;
    if (const int renderers = run.scheduler.renderers(); renderers > 0)
        run.setup.firstStageEnvironment = {QStringLiteral("QUORVANE_RENDERERS=") + QString::number(renderers)};
    run.setup.secondStageOptions = [this] { return secondStageOptions(); };
    if (run.booksAtOnce > 1 && !run.stopping)
        run.secondConverterTakesJobs = SecondConverterOptions::supportsJobs(run.setup.secondConverter);
    run.planner.emplace(m_runtime.runId(), m_runtime.privateFolder(), run.startFolder);

    for (const BookQueue::Entry &entry : m_queue.entries()) {
        run.addWaiting(entry.key, entry.source);
        emit bookQueued(run.unstarted(entry, BookState::Waiting));
    }
    run.clock.start();
    fillSlots();
    if (run.scheduler.adapts() && m_run) {
        // The starting point, so that the first sample already tells what the first books did.
        sampleCores();
        run.coreSampler.setInterval(CoreSampleInterval);
        connect(&run.coreSampler, &QTimer::timeout, this, &ConversionRun::sampleCores);
        run.coreSampler.start();
    }
    return true;
}

QList<BookReport> ConversionRun::preview(const ConversionOptions &options) const
{
    const QString startFolder = QDir::currentPath();
    BookPlanner planner(QString(), QString(), startFolder);
    planner.setClearsAbandonedFiles(false);
    const QString outputFolder = options.destination == ConversionOptions::Destination::Folder
        ? QDir::cleanPath(QDir(startFolder).absoluteFilePath(options.outputFolder))
        : QString();
    QList<BookReport> reports;
    reports.reserve(m_queue.size());
    for (const BookQueue::Entry &entry : m_queue.entries()) {
        const BookPlan plan = planner.plan(entry.source, outputFolder);
        BookReport report;
        report.key = entry.key;
        report.source = plan.source;
        report.output = plan.djvu;
        report.warning = plan.warning;
        if (!plan.convertible()) {
            report.state = BookState::Failed;
            report.reason = plan.refusal;
        } else if (options.whenDjvuExists == ConversionOptions::WhenDjvuExists::Skip && regularFileSize(plan.djvu) > 0) {
            report.state = BookState::Skipped;
        }
        reports.append(report);
    }
    return reports;
}

void ConversionRun::scheduleFill()
{
    if (!m_run || m_run->fillScheduled)
        return;
    m_run->fillScheduled = true;
    QMetaObject::invokeMethod(this, &ConversionRun::fillSlots, Qt::QueuedConnection);
}

void ConversionRun::fillSlots()
{
    if (!m_run)
        return;
    Run &run = *m_run;
    run.fillScheduled = false;
    // Re-entered from an error report's event loop: the outer loop goes on filling.
    if (run.filling || run.provisioning)
        return;
    run.filling = true;
    // A loop, never a call per book: a run of books that end at once needs no deeper a stack than one book.
    while (!run.stopping && !m_queue.isEmpty() && mayStartAnother())
        startNext();
    run.filling = false;
    finishIfDone();
}

bool ConversionRun::mayStartAnother() const
{
    const Run &run = *m_run;
    if (run.aloneRunning || run.active.size() >= run.scheduler.capacity())
        return false;
    if (run.active.isEmpty())
        return true;
    // A book that ran out of memory beside others waits until it can run alone.
    if (!run.alone.isEmpty())
        return false;
    // Beside others only while the free memory covers what the running books have
    // still to take and what the next one will.
    // Only books with a converter running have memory to read: a run of books
    // refused at once reads /proc not at all.
    QList<qint64> groups;
    for (const BookConversion *book : run.active) {
        if (book->processGroup() > 0)
            groups.append(book->processGroup());
    }
    const CoreUsage::Reading reading = CoreUsage::read(groups);
    qint64 available = BooksAtOnce::availableMemory();
    if (available < 0)
        return true;
    for (BookConversion *book : run.active) {
        const qint64 resident = reading.residentBytes.value(book->processGroup());
        available -= std::max<qint64>(0, run.memoryEstimates.value(run.keys.value(book)) - resident);
    }
    return BookMemory::fits(run.memoryEstimates.value(nextKey()), available);
}

quint64 ConversionRun::nextKey() const
{
    const Run &run = *m_run;
    const QList<BookQueue::Entry> &waiting = m_queue.entries();
    for (const BookQueue::Entry &entry : waiting) {
        if (run.alone.contains(entry.key))
            return entry.key;
    }
    if (run.booksAtOnce == 1)
        return waiting.first().key;
    // Side by side, the biggest book first, so that the longest never starts last
    // and leaves the other cores idle at the end; equal ones in queue order.
    quint64 biggest = waiting.first().key;
    double most = -1.0;
    for (const BookQueue::Entry &entry : waiting) {
        const double weight = run.waitingWeights.value(entry.key, 1.0);
        if (weight > most) {
            most = weight;
            biggest = entry.key;
        }
    }
    return biggest;
}

void ConversionRun::sampleCores()
{
    if (!m_run)
        return;
    Run &run = *m_run;
    QList<qint64> groups;
    for (const BookConversion *book : std::as_const(run.active))
        groups.append(book->processGroup());
    const CoreUsage::Sample usage = run.coreUsage.sample(groups, run.scheduler.cores());
    CoreScheduler::Sample sample;
    sample.idleCores = usage.idleCores;
    sample.runnable = usage.runnable;
    for (const BookConversion *book : std::as_const(run.active)) {
        CoreScheduler::Book seen;
        seen.stage = book->state() == BookState::MakingPdf ? CoreScheduler::Stage::Pdf : CoreScheduler::Stage::Later;
        // Between stages a book has no group and counts as busy.
        seen.cores = usage.groupCores.value(book->processGroup(), -1.0);
        sample.books.append(seen);
    }
    if (run.scheduler.take(sample) && !run.stopping && !m_queue.isEmpty())
        scheduleFill();
}

void ConversionRun::startNext()
{
    Run &run = *m_run;
    const BookQueue::Entry entry = m_queue.take(nextKey());
    const bool alone = run.alone.contains(entry.key);
    const double estimate = run.takeWaiting(entry.key);

    BookPlan plan = run.alone.value(entry.key);
    if (!alone) {
        run.trap->step(run.outputFolder.isEmpty() ? Step::PlanBookBesideSource : Step::PlanBookInFolder, [&] {
            plan = run.planner->plan(entry.source, run.outputFolder);
            // A runtime that was refused has been reported once; every book names the cause.
            if (const QString unavailable = m_runtime.unavailableReason(); !unavailable.isEmpty())
                plan.refusal = unavailable;
        });
    }
    if (plan.source.isEmpty() || (plan.convertible() && plan.pdf.isEmpty())) {
        plan.source = run.absolute(entry.source);
        plan.refusal = tr("an unexpected failure stopped its conversion");
    }

    // A stop pressed while this book was being taken up leaves it unstarted.
    if (run.stopping) {
        ++run.ended;
        BookReport report = run.unstarted(entry, BookState::Stopped);
        report.source = plan.source;
        emit bookEnded(report);
        return;
    }
    auto *book = new BookConversion(plan, run.setup, *run.trap, int(estimate), this);
    const quint64 key = entry.key;
    run.aloneRunning = alone;
    run.active.append(book);
    run.keys.insert(book, key);
    connect(book, &BookConversion::changed, this, [this, book] { bookChangedState(book); });
    connect(book, &BookConversion::finished, this, [this, book] { bookFinished(book); });
    connect(book, &BookConversion::stageStarted, this, [this, book, key] { emit stageStarted(book->report(key)); });
    connect(book, &BookConversion::stageEnded, this, [this, book, key] { emit stageEnded(book->report(key)); });
    emit bookStarted(book->report(key));
    book->start();
}

void ConversionRun::bookChangedState(BookConversion *book)
{
    emit bookChanged(book->report(m_run->keys.value(book)));
    emitProgress();
}

void ConversionRun::bookFinished(BookConversion *book)
{
    Run &run = *m_run;
    const quint64 key = run.keys.value(book);
    if (book->ranOutOfMemory() && !run.alone.contains(key) && run.active.size() > 1 && !run.stopping) {
        retryAlone(book);
        return;
    }
    run.keys.remove(book);
    run.alone.remove(key);
    run.aloneRunning = false;
    const BookReport report = book->report(key);
    const QString name = fileNameOf(report.source);
    switch (report.state) {
    case BookState::Done:
        run.summary.addConverted();
        if (!report.warning.isEmpty())
            run.summary.addWarning(name, report.warning);
        break;
    case BookState::Skipped:
        run.summary.addSkipped();
        break;
    case BookState::Failed:
        run.summary.addFailure(name, report.reason);
        break;
    default:
        break;
    }
    ++run.ended;
    run.finishedWork += report.weight;
    run.active.removeOne(book);
    book->deleteLater();
    emit bookEnded(report);
    emitProgress();
    // From the event loop: a book that ended at once must not start the next inside its own start.
    scheduleFill();
    finishIfDone();
}

void ConversionRun::retryAlone(BookConversion *book)
{
    Run &run = *m_run;
    const quint64 key = run.keys.take(book);
    BookReport report = book->report(key);
    run.active.removeOne(book);
    book->deleteLater();
    // Taken up again before any other waiting book, once the others have ended.
    run.alone.insert(key, book->plan());
    m_queue.prepend(key, report.source);
    run.waitingWeights.insert(key, report.weight);
    run.waitingWork += report.weight;
    report.state = BookState::Waiting;
    //: status column: the book will be converted again once the others have ended
    report.status = tr("Waiting: ran out of memory, will run alone");

    emit bookChanged(report);
    emitProgress();
    scheduleFill();
}

void ConversionRun::endWaitingBooks()
{
    Run &run = *m_run;
    const QList<BookQueue::Entry> waiting = m_queue.takeAll();
    for (const BookQueue::Entry &entry : waiting) {
        ++run.ended;
        emit bookEnded(run.unstarted(entry, BookState::Stopped));
    }
    run.waitingWeights.clear();
    run.waitingWork = 0.0;
    run.alone.clear();
}

void ConversionRun::stop()
{
    if (!m_run || m_run->stopping || m_run->finishing)
        return;
    Run &run = *m_run;
    run.stopping = true;
    run.summary.setStopped(true);
    endWaitingBooks();
    // Each book ends through its finished signal; the last one ends the run.
    const QList<BookConversion *> books = run.active;
    for (BookConversion *book : books)
        book->stop();
    finishIfDone();
}

void ConversionRun::finishIfDone()
{
    if (!m_run)
        return;
    Run &run = *m_run;
    if (run.provisioning || run.filling || run.finishing || !run.active.isEmpty())
        return;
    if (!run.stopping && !m_queue.isEmpty())
        return;
    run.finishing = true;
    // From the event loop, so the book that ended last has left its signal.
    QMetaObject::invokeMethod(this, &ConversionRun::finishRun, Qt::QueuedConnection);
}

void ConversionRun::finishRun()
{
    if (!m_run)
        return;
    m_run->summary.setEntryCount(m_run->ended);
    m_runtime.remove(*m_run->trap);
    const ConversionSummary summary = m_run->summary;
    m_run.reset();
    emit runFinished(summary);
}

void ConversionRun::emitProgress()
{
    const Run &run = *m_run;
    RunProgress progress;
    progress.workDone = run.finishedWork;
    progress.workTotal = run.finishedWork + run.waitingWork;
    for (const BookConversion *book : run.active) {
        progress.workDone += book->workDone();
        progress.workTotal += book->weight();
        progress.running.append(fileNameOf(book->plan().source));
    }
    progress.elapsedMilliseconds = run.clock.isValid() ? run.clock.elapsed() : 0;
    progress.secondsLeft = BatchProgress::secondsLeft(progress.workDone, progress.workTotal, progress.elapsedMilliseconds);
    emit progressChanged(progress);
}

QStringList ConversionRun::secondStageOptions() const
{
    // When fewer books remain than cores, the spare cores go to pdf2djvu.
    const Run &run = *m_run;
    QStringList options = run.options.secondConverterOptions;
    const int jobs = run.scheduler.secondStageJobs(int(run.active.size()), !m_queue.isEmpty());
    if (jobs > 0 && run.secondConverterTakesJobs && !run.aloneRunning)
        options += QStringList{QStringLiteral("-j"), QString::number(jobs)};
    return options;
}

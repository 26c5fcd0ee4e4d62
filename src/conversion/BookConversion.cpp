#include "conversion/BookConversion.h"

#include "common/FileUtilities.h"
#include "common/Platform.h"
#include "common/StepTrap.h"
#include "conversion/ConversionSummary.h"
#include "conversion/ConverterProgress.h"
#include "conversion/DiskSpace.h"
#include "conversion/HiddenTextFix.h"
#include "conversion/MemoryKills.h"
#include "conversion/RightToLeftBook.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype MaxShortReason = 60;

// The head of a reason, for the status column; the whole one is the tooltip.
QString shortReason(const QString &reason)
{
    qsizetype end = reason.size();
    for (const QString &stop : {QStringLiteral(" ("), QStringLiteral(": "), QStringLiteral("; ")}) {
        const qsizetype at = reason.indexOf(stop);
        if (at > 0)
            end = std::min(end, at);
    }
    QString text = reason.left(end);
    if (text.size() > MaxShortReason)
        text = text.left(MaxShortReason - 3) + QStringLiteral("...");
    return text;
}

QString programOr(const QString &chosen, const QString &name)
{
    if (!chosen.isEmpty())
        return chosen;
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? name : found;
}

} // namespace

BookConversion::BookConversion(BookPlan plan, const ConverterSetup &setup, StepTrap &trap, int estimatedPages,
                               QObject *parent)
    : QObject(parent)
    , m_plan(std::move(plan))
    , m_setup(setup)
    , m_trap(trap)
    , m_watch(m_process, setup.limits)
    , m_pages(std::max(1, estimatedPages))
{
    connect(&m_process, &ConverterProcess::lineWritten, this, &BookConversion::onLine);
    connect(&m_watch, &StallWatch::stalled, this, [this](const QString &reason) {
        if (isOver() || m_stopRequested)
            return;
        m_limitReason = reason;
        m_stopRequested = true;
        m_process.stop(); // the stage's end removes what it left
    });
}

BookConversion::~BookConversion() = default;

void BookConversion::start()
{
    // Stopped before it was started: the stop has settled it already.
    if (m_stopRequested)
        return;
    m_clock.start();
    if (!m_plan.convertible())
        return settleLater(State::Failed, m_plan.refusal);
    if (m_setup.skipExisting && regularFileSize(m_plan.djvu) > 0)
        return settleLater(State::Skipped);
    m_pictures = PicturePages::of(m_plan.source);
    if (m_pictures.takesBookAtOnce())
        return startPagesStage(false);
    startFirstStage();
}

void BookConversion::stop()
{
    if (isOver() || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_process.isRunning())
        m_process.stop(); // the stage's end removes what it left
    else if (m_state == State::MakingText)
        m_textFix->stop();
    else if (!isActive())
        settleLater(State::Stopped);
}

void BookConversion::startFirstStage()
{
    const QStringList arguments = QStringList{m_plan.source, m_plan.pdf} + m_setup.firstStageOptions;
    m_state = State::MakingPdf;
    if (!startStage(HandlerSteps::StartConverting::StartFirstConverter, m_setup.firstConverter, arguments,
                    &BookConversion::firstStageEnded))
        settleLater(State::Failed, tr("an unexpected failure stopped %1").arg(QStringLiteral("ebook-convert")));
}

bool BookConversion::startStage(HandlerSteps::StartConverting step, const QString &program, const QStringList &arguments,
                                void (BookConversion::*ended)(const ProcessOutcome &))
{
    emit changed();
    emit stageStarted();
    m_memoryKillsAtStart = MemoryKills::count();
    connect(&m_process, &ConverterProcess::finished, this, ended, Qt::SingleShotConnection);
    const QStringList environment = step == HandlerSteps::StartConverting::StartFirstConverter ? m_setup.firstStageEnvironment : QStringList();
    if (m_trap.step(step, [&] { m_process.start({program, arguments, m_setup.workFolder, environment}); })) {
        m_watch.begin(QFileInfo(program).fileName());
        // A stop that came while the stage was being announced ends it at once.
        if (m_stopRequested)
            m_process.stop();
        return true;
    }
    disconnect(&m_process, &ConverterProcess::finished, this, nullptr);
    emit stageEnded();
    removePdf();
    return false;
}

void BookConversion::removePdf()
{
    m_trap.step(HandlerSteps::StartConverting::RemovePdf, [this] { removeFile(m_plan.pdf); });
}

void BookConversion::removeStageFiles()
{
    removePdf();
    removeFile(m_plan.partialDjvu);
}

void BookConversion::firstStageEnded(const ProcessOutcome &outcome)
{
    emit stageEnded();
    if (m_stopRequested) {
        removeFile(m_plan.pdf);
        return settleStopped();
    }
    if (!outcome.started)
        return settle(State::Failed, ConversionSummary::notStarted(m_setup.firstConverter, outcome));
    if (settledOutOfMemory(outcome, QStringLiteral("ebook-convert")))
        return;

    const bool failed = outcome.crashed || outcome.exitCode != 0;
    if (failed && m_toolkitFoundNoPages && m_pictures.canRescue()) {
        removePdf();
        return startPagesStage(true);
    }
    const bool havePdf = regularFileSize(m_plan.pdf) > 0;
    if (failed || !havePdf) {
        // Said before the partial PDF goes, which frees what filled the disk.
        const QString reason =
            failureOnDisk(havePdf ? ConversionSummary::pdfFailed(outcome) : ConversionSummary::noPdf(outcome));
        removePdf();
        return settle(State::Failed, reason);
    }
    m_pagesKnown = true;
    if (const int pages = ConverterProgress::pdfPageCount(m_plan.pdf); pages > 0)
        m_pages = pages;
    startSecondStage();
}

void BookConversion::startSecondStage()
{
    // -v reports each page as it is done; it changes nothing in the result.
    QStringList arguments{QStringLiteral("-v")};
    if (m_setup.secondStageOptions)
        arguments += m_setup.secondStageOptions();
    arguments += QStringList{QStringLiteral("-o"), m_plan.partialDjvu, m_plan.pdf};
    m_state = State::MakingDjvu;
    m_page = 0;
    if (!startStage(HandlerSteps::StartConverting::StartSecondConverter, m_setup.secondConverter, arguments,
                    &BookConversion::secondStageEnded)) {
        removeFile(m_plan.partialDjvu);
        settleLater(State::Failed, tr("an unexpected failure stopped %1").arg(QStringLiteral("pdf2djvu")));
    }
}

void BookConversion::secondStageEnded(const ProcessOutcome &outcome)
{
    emit stageEnded();
    if (m_stopRequested) {
        removeStageFiles();
        return settleStopped();
    }
    if (!outcome.started) {
        removePdf();
        return settle(State::Failed, ConversionSummary::notStarted(m_setup.secondConverter, outcome));
    }
    if (settledOutOfMemory(outcome, QStringLiteral("pdf2djvu")))
        return;
    const qint64 size = regularFileSize(m_plan.partialDjvu);
    if (size <= 0 || outcome.crashed || outcome.exitCode != 0) {
        const QString reason =
            failureOnDisk(size <= 0 ? ConversionSummary::noDjvu(outcome) : ConversionSummary::djvuFailed(outcome));
        removeStageFiles();
        return settle(State::Failed, reason);
    }
    if (RightToLeftBook::of(m_plan.source))
        return startTextStep();
    finishDjvu();
}

void BookConversion::startTextStep()
{
    m_state = State::MakingText;
    emit changed();
    emit stageStarted();
    m_textFix = std::make_unique<HiddenTextFix>();
    connect(m_textFix.get(), &HiddenTextFix::finished, this, &BookConversion::textStepEnded);
    m_textFix->start({m_plan.pdf, m_plan.partialDjvu, m_setup.workFolder,
                      programOr(m_setup.pdfToText, QStringLiteral("pdftotext")),
                      programOr(m_setup.djvuEditor, QStringLiteral("djvused"))});
}

void BookConversion::textStepEnded(bool, const QString &warning)
{
    emit stageEnded();
    if (m_stopRequested) {
        removeStageFiles();
        return settle(State::Stopped);
    }
    // The pages are right whatever happened to the text: the book is done, with a warning.
    m_textWarning = warning;
    finishDjvu();
}

void BookConversion::finishDjvu()
{
    const qint64 size = regularFileSize(m_plan.partialDjvu);
    removePdf();
    putInPlace(size);
}

void BookConversion::startPagesStage(bool rescued)
{
    if (const QString lacks = m_pictures.warning(rescued); !lacks.isEmpty() && m_plan.warning.isEmpty())
        m_plan.warning = lacks;
    const int dpi = PicturePages::dpiOf(m_setup.secondStageOptions ? m_setup.secondStageOptions() : QStringList());
    m_state = State::MakingPages;
    m_page = 0;
    m_pages = std::max(1, m_pictures.pageCount());
    // A picture book's spine counts its pages.
    m_pagesKnown = true;
    // Starting the program that makes the DjVu is the same step on either path.
    if (!startStage(HandlerSteps::StartConverting::StartSecondConverter, pagesProgram(), PicturePages::arguments(m_plan.source, m_plan.partialDjvu, dpi, m_setup.workFolder),
                    &BookConversion::pagesStageEnded)) {
        removeFile(m_plan.partialDjvu);
        settleLater(State::Failed, tr("an unexpected failure stopped %1").arg(QStringLiteral("quorvane-pages")));
    }
}

QString BookConversion::pagesProgram() const
{
    return m_setup.pagesProgram.isEmpty() ? Platform::programFolder() + QStringLiteral("/quorvane-pages")
                                          : m_setup.pagesProgram;
}

void BookConversion::pagesStageEnded(const ProcessOutcome &outcome)
{
    emit stageEnded();
    if (m_stopRequested) {
        removeFile(m_plan.partialDjvu);
        return settle(State::Stopped);
    }
    if (!outcome.started)
        return settle(State::Failed, ConversionSummary::notStarted(pagesProgram(), outcome));
    if (settledOutOfMemory(outcome, QStringLiteral("quorvane-pages")))
        return;
    const qint64 size = regularFileSize(m_plan.partialDjvu);
    if (size <= 0 || outcome.crashed || outcome.exitCode != 0) {
        const QString reason = failureOnDisk(ConversionSummary::pagesFailed(outcome));
        removeFile(m_plan.partialDjvu);
        return settle(State::Failed, reason);
    }
    putInPlace(size);
}

void BookConversion::putInPlace(qint64 size)
{
    // The finished file replaces the old one in one step: there is never a moment
    // without a whole DjVu at that name.
    if (std::rename(QFile::encodeName(m_plan.partialDjvu).constData(), QFile::encodeName(m_plan.djvu).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        removeFile(m_plan.partialDjvu);
        return settle(State::Failed, tr("the DjVu file could not be put in place (%1)").arg(why));
    }
    m_djvuSize = size;
    settle(State::Done);
}

bool BookConversion::settledOutOfMemory(const ProcessOutcome &outcome, const QString &program)
{
    if (!outcome.crashed || outcome.exitCode != 128 + SIGKILL || m_memoryKillsAtStart < 0
        || MemoryKills::count() <= m_memoryKillsAtStart)
        return false;
    m_ranOutOfMemory = true;
    removeStageFiles();
    //: %1 a program's name (ebook-convert, pdf2djvu)
    settle(State::Failed, tr("ran out of memory (the system ended %1)").arg(program));
    return true;
}

QString BookConversion::warning() const
{
    if (m_plan.warning.isEmpty() || m_textWarning.isEmpty())
        return m_plan.warning + m_textWarning;
    return m_plan.warning + QStringLiteral("; ") + m_textWarning;
}

QString BookConversion::failureOnDisk(const QString &stageFailure) const
{
    const QString shortage = DiskSpace::shortage(QFileInfo(m_plan.djvu).absolutePath());
    return shortage.isEmpty() ? stageFailure : shortage + QStringLiteral("; ") + stageFailure;
}

void BookConversion::onLine(const QString &line)
{
    if (m_state == State::MakingPages) {
        if (const auto page = PicturePages::pageOf(line); page && *page != m_page) {
            m_page = *page;
            emit changed();
        }
    } else if (m_state == State::MakingPdf) {
        if (PicturePages::isEmptySpineError(line))
            m_toolkitFoundNoPages = true;
        if (const auto percent = ConverterProgress::percentOf(line); percent && *percent != m_percent) {
            m_percent = *percent;
            m_watch.progressed();
            emit changed();
        }
    } else if (m_state == State::MakingDjvu) {
        if (const auto page = ConverterProgress::pageOf(line); page && *page != m_page) {
            m_page = *page;
            m_pages = std::max(m_pages, m_page);
            m_watch.progressed();
            emit changed();
        }
    }
}

void BookConversion::settle(State state, const QString &reason)
{
    // A stop can meet an end already on its way; the book ends once.
    if (isOver())
        return;
    m_state = state;
    m_reason = reason;
    emit changed();
    emit finished();
}

void BookConversion::settleStopped()
{
    if (m_limitReason.isEmpty())
        settle(State::Stopped);
    else
        settle(State::Failed, m_limitReason);
}

void BookConversion::settleLater(State state, const QString &reason)
{
    QMetaObject::invokeMethod(this, [this, state, reason] { settle(state, reason); }, Qt::QueuedConnection);
}

BookReport BookConversion::report(quint64 key) const
{
    BookReport report;
    report.key = key;
    report.source = m_plan.source;
    report.output = m_plan.djvu;
    report.state = m_state;
    report.status = statusText();
    report.reason = m_reason;
    report.warning = warning();
    // Without a PDF (or a picture book's spine) the pages are not known; the
    // estimate stays in the weight.
    report.pages = m_pagesKnown ? m_pages : 0;
    report.weight = weight();
    report.workDone = workDone();
    report.seconds = seconds();
    report.started = true;
    return report;
}

double BookConversion::workDone() const
{
    switch (m_state) {
    case State::Waiting:
        return 0.0;
    case State::MakingPdf:
        return m_pages * FirstStageShare * m_percent / 100.0;
    case State::MakingDjvu:
        return m_pages * (FirstStageShare + (1.0 - FirstStageShare) * std::min(m_page, m_pages) / m_pages);
    case State::MakingPages:
        return double(std::min(m_page, m_pages));
    default:
        return m_pages;
    }
}

QString BookConversion::statusText() const
{
    switch (m_state) {
    case State::Waiting:
        //: status column: the book waits for its turn
        return tr("Waiting");
    case State::MakingPdf:
        //: status column: the PDF is being made, %1 percent done
        return tr("PDF %1 %").arg(m_percent);
    case State::MakingDjvu:
        //: status column: %1 the page being converted, %2 all pages
        return m_page > 0 ? tr("DjVu page %1 of %2").arg(m_page).arg(m_pages)
                          //: status column: the DjVu is being made, pages not yet known
                          : tr("DjVu", "status column");
    case State::MakingText:
        //: status column: the DjVu's hidden (searchable) text is being written
        return tr("DjVu text");
    case State::MakingPages:
        //: status column: %1 the page being made, %2 all pages
        return tr("Pages %1 of %2").arg(m_page).arg(m_pages);
    case State::Done: {
        // Sizes keep the C locale's unit letters ("1.2 MB") in every language.
        const QString size = QLocale::c().formattedDataSize(m_djvuSize, 1, QLocale::DataSizeTraditionalFormat);
        // The head of the warning: "damaged EPUB, the result may be incomplete".
        if (!m_plan.warning.isEmpty())
            //: status column: %1 the DjVu's size, %2 the head of a warning
            return tr("Done (%1), %2").arg(size, shortReason(m_plan.warning));
        if (!m_textWarning.isEmpty())
            //: status column: %1 the DjVu's size; its text cannot be searched
            return tr("Done (%1), text not searchable").arg(size);
        //: status column: %1 the DjVu's size
        return tr("Done (%1)").arg(size);
    }
    case State::Failed:
        //: status column: %1 the head of the reason
        return tr("Failed: %1").arg(shortReason(m_reason));
    case State::Skipped:
        //: status column: the DjVu file was there already, so the book was skipped
        return tr("Skipped: DjVu exists");
    case State::Stopped:
        //: status column: the user stopped the run
        return tr("Stopped");
    }
    return QString();
}

#pragma once

#include "common/HandlerSteps.h"
#include "conversion/BookPlan.h"
#include "conversion/BookReport.h"
#include "conversion/ConverterProcess.h"
#include "conversion/PicturePages.h"
#include "conversion/StallWatch.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

class HiddenTextFix;
class StepTrap;

// The programs of one run and what they share.
struct ConverterSetup {
    QString firstConverter;  // ebook-convert
    QString secondConverter; // pdf2djvu
    // The converters' current folder: the run's own folder.
    QString workFolder;
    // Options added to ebook-convert's two paths.
    QStringList firstStageOptions;
    // NAME=value pairs added to ebook-convert's environment (its renderers).
    QStringList firstStageEnvironment;
    // Options added to pdf2djvu's when its stage starts ("-j 2" when cores are spare).
    std::function<QStringList()> secondStageOptions;
    // Leave an existing result alone instead of replacing it.
    bool skipExisting = false;
    // The programs that give right-to-left books their hidden text in reading
    // order; empty: pdftotext and djvused from the PATH.
    QString pdfToText;
    QString djvuEditor;
    // quorvane-pages, which makes a picture book's DjVu from its pages; empty: the
    // one beside the program.
    QString pagesProgram;
    // When a converter left alone is stopped and its book fails.
    StallWatch::Limits limits;
};

// One entry of a run: its PDF stage, then its DjVu stage, each a converter that is
// started and left to signal its end. The result is written under an in-progress
// name and renamed into place only when complete, so a failed or stopped book
// never leaves a partial DjVu and never destroys a good one that was there.
// A picture book (a spine of images or SVG pages, which the toolkit cannot lay
// out) takes the pages path instead: quorvane-pages makes its DjVu from the pages.
class BookConversion : public QObject
{
    Q_OBJECT

public:
    using State = BookState;

    // Stage 1 is the smaller part of a book's time; pdf2djvu takes the rest.
    static constexpr double FirstStageShare = 0.3;

    // The steps that can fail unexpectedly (starting a converter, removing the PDF)
    // run through trap.
    BookConversion(BookPlan plan, const ConverterSetup &setup, StepTrap &trap, int estimatedPages,
                   QObject *parent = nullptr);
    ~BookConversion() override;

    // Starts the first stage, or settles the book at once (refused, skipped): the
    // end is signalled from the event loop in every case.
    void start();
    // Stops its converter (process group, SIGTERM then SIGKILL) and removes its
    // unfinished files; finished() follows. A converter that stalls or outlasts the
    // book's limit is stopped the same way, and the book fails with the reason.
    void stop();

    const BookPlan &plan() const { return m_plan; }
    State state() const { return m_state; }
    bool isActive() const
    {
        return m_state == State::MakingPdf || m_state == State::MakingDjvu || m_state == State::MakingText
            || m_state == State::MakingPages;
    }
    bool isOver() const { return m_state >= State::Done; }
    // The status column's text (see BookReport::status).
    QString statusText() const;
    // Everything a front end is told of the book, under its front end's key.
    BookReport report(quint64 key) const;
    // The whole reason of a failure, with the converter's last words; a warning
    // about a converted book (damaged EPUB, hidden text not in reading order) otherwise.
    QString reason() const { return m_reason; }
    QString warning() const;

    // Work in pages: what the book weighs (estimated until its PDF is counted) and
    // how much of it is done.
    double weight() const { return m_pages; }
    double workDone() const;
    int pages() const { return m_pages; }
    double seconds() const { return m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0; }
    // The running converter's process group; 0 between stages.
    qint64 processGroup() const { return m_process.processGroup(); }
    // Failed because the kernel ended a converter for want of memory (a SIGKILL the
    // run did not send, while the kernel counted an out-of-memory kill).
    bool ranOutOfMemory() const { return m_ranOutOfMemory; }

signals:
    void changed();
    // A converter started or ended: the one-at-a-time run animates its
    // bar while one runs.
    void stageStarted();
    void stageEnded();
    void finished();

private:
    void startFirstStage();
    // Starts a converter whose end goes to ended; on a failure to start, ends
    // the stage and removes the PDF, and returns false.
    bool startStage(HandlerSteps::StartConverting step, const QString &program, const QStringList &arguments,
                    void (BookConversion::*ended)(const ProcessOutcome &));
    // The PDF; with it, the unfinished DjVu.
    void removePdf();
    void removeStageFiles();
    void firstStageEnded(const ProcessOutcome &outcome);
    void startSecondStage();
    void secondStageEnded(const ProcessOutcome &outcome);
    void startTextStep();
    void textStepEnded(bool stopped, const QString &warning);
    // Puts the finished DjVu in place.
    void finishDjvu();
    // The pages path; rescued: the toolkit failed on the book first.
    void startPagesStage(bool rescued);
    void pagesStageEnded(const ProcessOutcome &outcome);
    QString pagesProgram() const;
    // Renames the finished DjVu into place and ends the book.
    void putInPlace(qint64 size);
    void onLine(const QString &line);
    void settle(State state, const QString &reason = QString());
    void settleLater(State state, const QString &reason = QString());
    // The end of a stopped stage: a stop asked for, or the watch's.
    void settleStopped();
    QString failureOnDisk(const QString &stageFailure) const;
    // Settles the book as out of memory when the kernel killed the stage's converter.
    bool settledOutOfMemory(const ProcessOutcome &outcome, const QString &program);

    BookPlan m_plan;
    ConverterSetup m_setup;
    StepTrap &m_trap;
    ConverterProcess m_process;
    std::unique_ptr<HiddenTextFix> m_textFix;
    QString m_textWarning;
    StallWatch m_watch;
    State m_state = State::Waiting;
    QString m_reason;
    // Why the watch stopped the converter: the book fails with it instead of stopping.
    QString m_limitReason;
    int m_pages = 1;
    int m_percent = 0;
    int m_page = 0;
    qint64 m_djvuSize = 0;
    bool m_stopRequested = false;
    bool m_ranOutOfMemory = false;
    qint64 m_memoryKillsAtStart = -1;
    PicturePages m_pictures;
    bool m_toolkitFoundNoPages = false;
    bool m_pagesKnown = false;
    QElapsedTimer m_clock;
};

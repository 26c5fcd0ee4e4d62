#pragma once

#include "conversion/BookQueue.h"
#include "conversion/BookReport.h"
#include "conversion/ConversionOptions.h"
#include "conversion/ConversionSummary.h"
#include "conversion/RunProgress.h"

#include <QObject>

#include <memory>

class BookConversion;
class ConversionRuntime;

// The conversion engine every front end drives: a queue of books and a run that
// converts them, each book in two stages (ebook-convert, then pdf2djvu), up to
// booksAtOnce side by side. It reads no settings and shows nothing: options come
// in as a struct, and everything that happens goes out as signals. Converters are
// driven by their own signals, so start() returns as soon as the runtime is ready
// and the caller's event loop keeps running.
class ConversionRun : public QObject
{
    Q_OBJECT

public:
    ConversionRun(ConversionRuntime &runtime, QString programFolder, QObject *parent = nullptr);
    // Converters never outlive the run that started them.
    ~ConversionRun() override;

    // The queue; it may change while a run goes on. Keys are the caller's own and
    // must differ between the books of one queue.
    void appendBook(quint64 key, const QString &source);
    // Only a waiting book can be removed; false otherwise.
    bool removeBook(quint64 key);
    // Keeps only the waiting books named, in the order named.
    void keepWaitingInOrder(const QList<quint64> &keys);
    void clearWaiting() { m_queue.clear(); }
    int waitingCount() const { return m_queue.size(); }

    // Converts the queued books; false (and nothing happens) while a run is under way.
    bool start(const ConversionOptions &options);
    // Stops every converter (process group, SIGTERM then SIGKILL), removes the
    // unfinished books' files and ends the waiting books as stopped; runFinished()
    // follows once the converters are gone.
    void stop();
    bool isRunning() const { return m_run != nullptr; }
    // The books side by side of the run under way (1 when none is).
    int booksAtOnce() const;

    // What a run with these options would do with each queued book (state Waiting:
    // converted, Failed: refused, Skipped), planned by the run's own rules without
    // changing anything on disk.
    QList<BookReport> preview(const ConversionOptions &options) const;

    // RuntimeFolder + "/ebook-convert".
    QString firstConverter() const;
    // program folder + "/pdf2djvu/pdf2djvu".
    QString secondConverter() const;

signals:
    // Before the runtime is made ready.
    void runStarted(int booksAtOnce);
    // Once the runtime is ready, for each book the run will take, in order.
    void bookQueued(const BookReport &book);
    void bookStarted(const BookReport &book);
    void bookChanged(const BookReport &book);
    // A converter of the book started or ended.
    void stageStarted(const BookReport &book);
    void stageEnded(const BookReport &book);
    // Once per book the run took up or had waiting when it was stopped.
    void bookEnded(const BookReport &book);
    void progressChanged(const RunProgress &progress);
    // An unexpected failure of a numbered step (HandlerSteps::StartConverting);
    // the run goes on with the next step.
    void failureTrapped(const QString &description, int step);
    void runFinished(const ConversionSummary &summary);

private:
    struct Run;

    void fillSlots();
    void scheduleFill();
    // Whether another book may start beside those running: a free slot, memory
    // for it, and no book waiting to run alone.
    bool mayStartAnother() const;
    // The waiting book to take up next.
    quint64 nextKey() const;
    void startNext();
    // An automatic run lets more books run while cores stand idle (CoreScheduler).
    void sampleCores();
    // A book the system ended for want of memory beside others waits to run alone.
    void retryAlone(BookConversion *book);
    void bookChangedState(BookConversion *book);
    void bookFinished(BookConversion *book);
    void endWaitingBooks();
    void finishIfDone();
    void finishRun();
    void emitProgress();
    QStringList secondStageOptions() const;

    ConversionRuntime &m_runtime;
    QString m_programFolder;
    BookQueue m_queue;
    std::unique_ptr<Run> m_run;
};

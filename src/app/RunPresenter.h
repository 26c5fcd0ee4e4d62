#pragma once

#include "app/WaitProgress.h"
#include "conversion/BookReport.h"
#include "conversion/ConversionSummary.h"
#include "conversion/RunProgress.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>

class BusyPointer;
class ConversionRun;
class InputList;
class ProgressDisplay;
class Prompts;

// Shows a conversion run in the window: each book's status in its row, the bar
// (one book at a time: "Processing: a.epub" with its "Please wait.. N" count; side
// by side: the batch's share and the books being converted), the busy pointer,
// error reports, and the end of the run (with "Open Folder" when the books went
// into one folder).
class RunPresenter : public QObject
{
    Q_OBJECT

public:
    // handlerTag names the command in error reports.
    RunPresenter(ConversionRun &run, InputList &list, ProgressDisplay &bar, BusyPointer &pointer, Prompts &prompts,
                 QString handlerTag, QObject *parent = nullptr);

    // Idle pointer and bar again, and the end message when it is to be shown.
    void showEnd(const ConversionSummary &summary, bool showMessage);

    static QString openFolderButton();

signals:
    // Just before the end message is shown, while nothing waits for the user yet.
    void endAnnounced(const ConversionSummary &summary);

private:
    void runStarted(int booksAtOnce);
    void bookQueued(const BookReport &book);
    void bookStarted(const BookReport &book);
    void bookChanged(const BookReport &book);
    void stageStarted();
    void stageEnded();
    void bookEnded(const BookReport &book);
    void progressChanged(const RunProgress &progress);
    void failureTrapped(const QString &description, int step);

    InputList &m_list;
    ProgressDisplay &m_bar;
    BusyPointer &m_pointer;
    Prompts &m_prompts;
    QString m_location;
    // One book at a time keeps the bar as it always was.
    bool m_oneAtATime = true;
    int m_booksStarted = 0;
    // Where this run's converted books went.
    QSet<QString> m_resultFolders;
    std::unique_ptr<WaitProgress> m_wait;
    QTimer m_waitTimer;
};

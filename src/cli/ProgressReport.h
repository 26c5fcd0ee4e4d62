#pragma once

#include "conversion/BookReport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>

// The run's progress as the terminal sees it. On a terminal: one live line per
// running book and a total line (books done, pages done, time left), redrawn in
// place, with each book's end printed above them as it comes. Elsewhere (a pipe,
// a log file): plain one-line events such as
// "done a.epub -> out/a.djvu (230 pages, 41 s)".
class ProgressReport : public QObject
{
    Q_OBJECT

public:
    enum class Style { Live, Plain, Silent };

    ProgressReport(FILE *stream, Style style, bool verbose, QObject *parent = nullptr);

    // Live on a terminal, Plain otherwise, Silent when asked to be quiet.
    static Style styleFor(FILE *stream, bool quiet);

    // books: how many the run takes.
    void begin(int books);
    void bookQueued(const BookReport &book);
    void bookChanged(const BookReport &book);
    void bookEnded(const BookReport &book);
    // A line that stays, printed above the live lines (Silent prints nothing).
    void note(const QString &line);
    // Takes the live lines away and prints the last line.
    void end(const QString &lastLine);

    // "done a.epub -> out/a.djvu (230 pages, 41 s)", "failed a.epub: reason", ...
    static QString endLine(const BookReport &book);

private:
    struct Running {
        QString status;
        double work = 0.0;
    };

    QStringList liveLines() const;
    void redraw(const QStringList &notes = {});
    void scheduleRedraw();
    int terminalWidth() const;

    FILE *m_stream;
    Style m_style;
    bool m_verbose;
    int m_books = 0;
    int m_ended = 0;
    double m_finishedWork = 0.0;
    QHash<QString, double> m_weights; // by source
    QList<QString> m_runningOrder;
    QHash<QString, Running> m_running; // by source
    QHash<QString, BookState> m_states;
    QElapsedTimer m_clock;
    QTimer m_redrawTimer;
    int m_drawnLines = 0;
};

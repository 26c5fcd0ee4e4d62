#include "cli/ProgressReport.h"

#include "cli/DisplayPath.h"
#include "common/FileUtilities.h"
#include "conversion/BatchProgress.h"

#include <cmath>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Often enough to look alive, rarely enough to cost nothing over ssh.
constexpr int RedrawIntervalMs = 250;

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

ProgressReport::ProgressReport(FILE *stream, Style style, bool verbose, QObject *parent)
    : QObject(parent)
    , m_stream(stream)
    , m_style(style)
    , m_verbose(verbose)
{
    m_redrawTimer.setInterval(RedrawIntervalMs);
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] { redraw(); });
}

ProgressReport::Style ProgressReport::styleFor(FILE *stream, bool quiet)
{
    if (quiet)
        return Style::Silent;
    // A terminal that cannot move its cursor gets the plain lines.
    const QByteArray term = qgetenv("TERM");
    return ::isatty(::fileno(stream)) && !term.isEmpty() && term != "dumb" ? Style::Live : Style::Plain;
}

void ProgressReport::begin(int books)
{
    m_books = books;
    m_clock.start();
    if (m_style == Style::Live) {
        redraw();
        m_redrawTimer.start();
    }
}

void ProgressReport::bookQueued(const BookReport &book)
{
    m_weights.insert(book.source, book.weight);
}

void ProgressReport::bookChanged(const BookReport &book)
{
    const QString source = book.source;
    if (book.isOver())
        return;
    m_weights.insert(source, book.weight);
    if (!m_running.contains(source))
        m_runningOrder.append(source);
    m_running.insert(source, {book.status, book.workDone});

    const BookState previous = m_states.value(source, BookState::Waiting);
    m_states.insert(source, book.state);
    if (m_verbose && book.state != previous) {
        if (book.state == BookState::MakingPdf)
            //: --verbose: a book's conversion begins; %1: the book, %2: its DjVu file.
            note(tr("start %1 -> %2").arg(DisplayPath::of(source), DisplayPath::of(book.output)));
        else if (book.state == BookState::MakingDjvu)
            //: --verbose: the PDF is made, the DjVu stage begins; %1: the book, %2: its number of pages.
            note(tr("djvu %1 (%2 pages)").arg(DisplayPath::of(source), QString::number(book.pages)));
        else if (book.state == BookState::MakingPages)
            //: --verbose: a picture book's pages are being made; %1: the book, %2: its number of pages.
            note(tr("pages %1 (%2 picture pages)").arg(DisplayPath::of(source), QString::number(book.pages)));
    }
    scheduleRedraw();
}

void ProgressReport::bookEnded(const BookReport &book)
{
    const QString source = book.source;
    ++m_ended;
    m_finishedWork += book.weight;
    m_weights.insert(source, book.weight);
    m_runningOrder.removeOne(source);
    m_running.remove(source);
    // Books still waiting when the run was stopped are counted in the last line only.
    if (!book.started)
        scheduleRedraw();
    else if (m_style == Style::Live)
        redraw({endLine(book)});
    else
        note(endLine(book));
}

void ProgressReport::note(const QString &line)
{
    if (m_style == Style::Live) {
        redraw({line});
    } else if (m_style == Style::Plain) {
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), m_stream);
        std::fflush(m_stream);
    }
}

void ProgressReport::end(const QString &lastLine)
{
    m_redrawTimer.stop();
    if (m_style == Style::Live) {
        // The live lines go; only the last line stays.
        m_runningOrder.clear();
        m_books = 0;
        redraw({lastLine});
    } else {
        note(lastLine);
    }
}

QString ProgressReport::endLine(const BookReport &book)
{
    const QString source = DisplayPath::of(book.source);
    const QString output = DisplayPath::of(book.output);
    switch (book.state) {
    case BookState::Done: {
        //: A book converted; %1: the book, %2: its DjVu file, %3: pages, %4: seconds taken.
        const QString line = tr("done %1 -> %2 (%3 pages, %4 s)")
                                 .arg(source, output, QString::number(book.pages),
                                      QString::number(qRound(book.seconds)));
        if (book.warning.isEmpty())
            return line;
        //: %1: the "done" line of a book converted with a warning; %2: the warning.
        return tr("%1, warning: %2").arg(line, firstLine(book.warning));
    }
    case BookState::Skipped:
        //: %1: the book, %2: its DjVu file, there before the run.
        return tr("skipped %1: %2 exists").arg(source, output);
    case BookState::Stopped:
        //: %1: a book whose conversion was stopped.
        return tr("stopped %1").arg(source);
    case BookState::Failed:
        //: %1: the book, %2: why it failed.
        return tr("failed %1: %2").arg(source, firstLine(book.reason));
    default:
        return book.status + QLatin1Char(' ') + source;
    }
}

QStringList ProgressReport::liveLines() const
{
    QStringList lines;
    double running = 0.0;
    for (const QString &source : m_runningOrder) {
        const Running &book = m_running.value(source);
        lines.append(QStringLiteral("  %1  %2").arg(fileNameOf(source), book.status));
        running += book.work;
    }
    if (m_books == 0)
        return lines;
    double total = 0.0;
    for (double weight : m_weights)
        total += weight;
    const double done = m_finishedWork + running;
    //: The live total line: books ended of all, pages done of all, seconds since the start.
    QString totalLine = tr("%1 of %2 books, %3 of %4 pages, %5 s")
                            .arg(QString::number(m_ended), QString::number(m_books),
                                 QString::number(qint64(std::floor(done))), QString::number(qint64(std::round(total))),
                                 QString::number(m_clock.elapsed() / 1000));
    const QString left = BatchProgress::timeLeft(done, total, m_clock.elapsed());
    if (!left.isEmpty())
        //: %1: the live total line; %2: the time left, such as "about 3 min left".
        totalLine = tr("%1, %2").arg(totalLine, left);
    lines.append(totalLine);
    return lines;
}

void ProgressReport::scheduleRedraw()
{
    // Converters report many times a second; the timer draws what is current.
    if (m_style == Style::Live && !m_redrawTimer.isActive())
        m_redrawTimer.start();
}

void ProgressReport::redraw(const QStringList &notes)
{
    if (m_style != Style::Live)
        return;
    QByteArray out;
    // Back to the first live line, and everything below it cleared.
    if (m_drawnLines > 0)
        out += "\x1b[" + QByteArray::number(m_drawnLines) + "A";
    out += "\r\x1b[J";
    for (const QString &line : notes)
        out += line.toLocal8Bit() + '\n';
    // A live line that wrapped would throw off the count of lines to go back.
    const int width = terminalWidth();
    const QStringList lines = liveLines();
    for (const QString &line : lines)
        out += (width > 1 && line.size() >= width ? line.left(width - 1) : line).toLocal8Bit() + '\n';
    m_drawnLines = int(lines.size());
    std::fwrite(out.constData(), 1, size_t(out.size()), m_stream);
    std::fflush(m_stream);
}

int ProgressReport::terminalWidth() const
{
    winsize size {};
    if (::ioctl(::fileno(m_stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

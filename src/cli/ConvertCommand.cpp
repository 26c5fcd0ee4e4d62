#include "cli/ConvertCommand.h"

#include "cli/BookCollector.h"
#include "cli/DisplayPath.h"
#include "cli/DryRun.h"
#include "cli/ExitCode.h"
#include "cli/JsonSummary.h"
#include "cli/OutputFolder.h"
#include "cli/PathListFile.h"
#include "cli/ProgressReport.h"
#include "common/ErrorReport.h"
#include "common/HandlerTags.h"
#include "conversion/UnpackedRuntime.h"

#include <QCoreApplication>

ConvertCommand::ConvertCommand(ConvertOptions options, QString programFolder, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_runtime(std::make_unique<UnpackedRuntime>(programFolder))
    , m_run(std::make_unique<ConversionRun>(*m_runtime, programFolder))
{
    connect(m_run.get(), &ConversionRun::bookEnded, this, &ConvertCommand::bookEnded);
    connect(m_run.get(), &ConversionRun::runFinished, this, &ConvertCommand::runFinished);
    connect(m_run.get(), &ConversionRun::failureTrapped, this, [this](const QString &description, int step) {
        ErrorReport::show(m_prompts, description, ErrorReport::handlerLocation(HandlerTags::ConvertCommand), step);
    });
}

ConvertCommand::~ConvertCommand() = default;

std::optional<int> ConvertCommand::start()
{
    QStringList inputs = m_options.inputs;
    for (const QString &listFile : m_options.listFiles) {
        const PathListFile::Result list = PathListFile::read(listFile, m_options.nulSeparatedLists);
        if (!list.error.isEmpty()) {
            m_prompts.printError(list.error);
            return ExitCode::BadUsage;
        }
        inputs += list.paths;
    }
    const BookCollector::Result collected = BookCollector::collect(inputs, m_options.extensions, m_prompts);
    for (const QString &error : collected.errors)
        m_prompts.printError(error);
    if (m_signal != 0)
        return ExitCode::SignalBase + m_signal;
    if (!collected.errors.isEmpty())
        return ExitCode::BadUsage;
    if (collected.books.isEmpty()) {
        m_prompts.printError(tr("nothing to do"));
        return ExitCode::BadUsage;
    }
    if (const std::optional<int> refused = checkOutputFolder())
        return refused;
    const QStringList books = m_options.shard ? m_options.shard->select(collected.books) : collected.books;
    if (m_options.shard) {
        // A share can be empty when the library has fewer books than shares: that
        // task has nothing to do and did it.
        const QString share =
            //: %1: the share as given, such as 3/16; %2: its number of books, 1; %3: the library's.
            (books.size() == 1 ? tr("share %1: %2 book of %3 in the library")
                               //: %1: the share as given, such as 3/16; %2: its number of books; %3: the library's.
                               : tr("share %1: %2 books of %3 in the library"))
                .arg(m_options.shard->text(), QString::number(books.size()), QString::number(collected.books.size()));
        if (books.isEmpty() || m_options.dryRun || m_options.verbose) {
            if (!m_options.quiet) {
                //: %1: the share line, such as "share 5/9: 0 books of 1 in the library".
                std::fputs(((books.isEmpty() ? tr("%1, nothing to do").arg(share) : share) + QLatin1Char('\n'))
                               .toLocal8Bit()
                               .constData(),
                           progressStream());
                std::fflush(progressStream());
            }
        }
        if (books.isEmpty()) {
            if (m_options.json)
                writeJson(ExitCode::AllConverted);
            return ExitCode::AllConverted;
        }
    }
    for (const QString &book : books) {
        m_run->appendBook(quint64(m_records.size() + 1), book);
        BookRecord record;
        record.source = book;
        record.status = QStringLiteral("stopped");
        record.reason = QStringLiteral("not started");
        m_records.append(record);
    }
    if (m_options.dryRun) {
        m_records = DryRun::records(m_run->preview(runOptions()));
        return listPlan();
    }
    startRun();
    return std::nullopt;
}

std::optional<int> ConvertCommand::checkOutputFolder()
{
    if (m_options.besideBook)
        return std::nullopt;
    const OutputFolder::Checked folder = OutputFolder::check(m_options.outputFolder);
    m_outputFolder = folder.absolute;
    if (folder.problem.isEmpty())
        return std::nullopt;
    m_prompts.printError(folder.problem);
    return ExitCode::BadUsage;
}

int ConvertCommand::listPlan()
{
    FILE *stream = progressStream();
    bool refused = false;
    for (const BookRecord &record : std::as_const(m_records)) {
        refused = refused || record.status == QLatin1String("refused");
        if (!m_options.quiet || record.status == QLatin1String("refused"))
            std::fputs((DryRun::line(record) + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    }
    std::fflush(stream);
    // The same answer the run would give: a book it would refuse is a failure to come.
    const int code = refused ? ExitCode::SomeFailed : ExitCode::AllConverted;
    if (m_options.json)
        writeJson(code);
    return code;
}

ConversionOptions ConvertCommand::runOptions() const
{
    return m_options.forEngine(m_outputFolder);
}

void ConvertCommand::startRun()
{
    m_report = std::make_unique<ProgressReport>(progressStream(),
                                                ProgressReport::styleFor(progressStream(), m_options.quiet),
                                                m_options.verbose);
    connect(m_run.get(), &ConversionRun::bookQueued, m_report.get(), &ProgressReport::bookQueued);
    connect(m_run.get(), &ConversionRun::bookChanged, m_report.get(), &ProgressReport::bookChanged);
    if (m_options.verbose)
        m_report->note(tr("unpacking the converter runtime"));
    m_report->begin(int(m_records.size()));
    m_run->start(runOptions());
}

void ConvertCommand::stop(int signalNumber)
{
    if (m_signal == 0)
        m_signal = signalNumber;
    if (m_run->isRunning()) {
        if (m_report)
            m_report->note(tr("stopping: ending the converters, removing unfinished files"));
        m_run->stop();
    }
}

void ConvertCommand::bookEnded(const BookReport &book)
{
    const qsizetype index = qsizetype(book.key) - 1;
    if (index >= 0 && index < m_records.size()) {
        BookRecord &record = m_records[index];
        record.source = book.source;
        record.output = book.output;
        record.pages = book.pages;
        record.seconds = book.seconds;
        record.reason = book.reason.isEmpty() ? book.warning : book.reason;
        switch (book.state) {
        case BookState::Done:
            record.status = QStringLiteral("converted");
            break;
        case BookState::Failed:
            record.status = QStringLiteral("failed");
            break;
        case BookState::Skipped:
            record.status = QStringLiteral("skipped");
            record.reason = QStringLiteral("DjVu exists");
            break;
        default:
            record.status = QStringLiteral("stopped");
            if (!book.started)
                record.reason = QStringLiteral("not started");
            break;
        }
    }
    m_report->bookEnded(book);
}

void ConvertCommand::runFinished()
{
    emit finished(summarize());
}

int ConvertCommand::summarize()
{
    int converted = 0, failed = 0, skipped = 0, stopped = 0;
    for (const BookRecord &record : std::as_const(m_records)) {
        converted += record.status == QLatin1String("converted");
        failed += record.status == QLatin1String("failed");
        skipped += record.status == QLatin1String("skipped");
        stopped += record.status == QLatin1String("stopped");
    }
    m_report->end(lastLine(converted, skipped, failed, stopped));
    printFailures();
    const int code = exitCode();
    if (m_options.json)
        writeJson(code);
    return code;
}

QString ConvertCommand::lastLine(int converted, int skipped, int failed, int stopped) const
{
    // "3 books converted, 1 skipped, 2 failed." Every count has its own text, one
    // book apart from several, as some languages make the words agree with it.
    QString line = (converted == 1 ? tr("%1 book converted") : tr("%1 books converted")).arg(converted);
    const auto add = [&line](int count, const QString &one, const QString &several) {
        if (count > 0)
            line = (count == 1 ? one : several).arg(line, QString::number(count));
    };
    //: %1: the line so far, such as "3 books converted"; %2: the number of books skipped, 1.
    add(skipped, tr("%1, %2 skipped", "one book"),
        //: %1: the line so far, such as "3 books converted"; %2: the number of books skipped, 2 or more.
        tr("%1, %2 skipped", "several books"));
    //: %1: the line so far, such as "3 books converted"; %2: the number of books failed, 1.
    add(failed, tr("%1, %2 failed", "one book"),
        //: %1: the line so far, such as "3 books converted"; %2: the number of books failed, 2 or more.
        tr("%1, %2 failed", "several books"));
    //: %1: the line so far, such as "3 books converted"; %2: the number of books stopped, 1.
    add(stopped, tr("%1, %2 stopped", "one book"),
        //: %1: the line so far, such as "3 books converted"; %2: the number of books stopped, 2 or more.
        tr("%1, %2 stopped", "several books"));
    //: A run ended by Ctrl-C or a signal; %1: its counts, such as "3 books converted, 1 stopped".
    return (m_signal != 0 ? tr("Stopped: %1").arg(line) : line) + QLatin1Char('.');
}

int ConvertCommand::exitCode() const
{
    if (m_signal != 0)
        return ExitCode::SignalBase + m_signal;
    for (const BookRecord &record : m_records) {
        if (record.status != QLatin1String("converted") && record.status != QLatin1String("skipped"))
            return ExitCode::SomeFailed;
    }
    // An unexpected failure reported during the run is no success either.
    return m_prompts.errorReports() > 0 ? ExitCode::SomeFailed : ExitCode::AllConverted;
}

void ConvertCommand::printFailures()
{
    for (const BookRecord &record : std::as_const(m_records)) {
        if (record.status == QLatin1String("failed"))
            //: %1: the book; %2: why it failed.
            m_prompts.printError(tr("failed: %1: %2").arg(DisplayPath::of(record.source), record.reason));
    }
}

void ConvertCommand::writeJson(int code)
{
    const QByteArray json = JsonSummary::document(m_records, code, m_options.dryRun);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

FILE *ConvertCommand::progressStream() const
{
    // Standard output belongs to the JSON document when one is asked for.
    return m_options.json ? stderr : stdout;
}

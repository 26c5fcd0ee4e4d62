#include "cli/ConvertCommand.h"

#include "cli/BookCollector.h"
#include "cli/DisplayPath.h"
#include "cli/DryRun.h"
#include "cli/ExitCode.h"
#include "cli/JsonSummary.h"
#include "cli/ProgressReport.h"
#include "conversion/BatchConversion.h"
#include "conversion/UnpackedRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString plural(int count, const char *word)
{
    QString text = QString::number(count) + QLatin1Char(' ') + QLatin1String(word);
    if (count != 1)
        text += QLatin1Char('s');
    return text;
}

} // namespace

ConvertCommand::ConvertCommand(ConvertOptions options, QString programFolder, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_programFolder(std::move(programFolder))
{
}

ConvertCommand::~ConvertCommand() = default;

std::optional<int> ConvertCommand::start()
{
    const BookCollector::Result collected = BookCollector::collect(m_options.inputs, m_options.extensions, m_prompts);
    for (const QString &error : collected.errors)
        m_prompts.printError(error);
    if (m_signal != 0)
        return ExitCode::SignalBase + m_signal;
    if (!collected.errors.isEmpty())
        return ExitCode::BadUsage;
    if (collected.books.isEmpty()) {
        m_prompts.printError(QStringLiteral("nothing to do"));
        return ExitCode::BadUsage;
    }
    for (const QString &book : collected.books)
        m_list.append(book);
    if (const std::optional<int> refused = checkOutputFolder())
        return refused;
    m_records = DryRun::plan(m_list.paths(), m_outputFolder, m_options.skipExisting);
    if (m_options.dryRun)
        return listPlan();
    if (!startRun())
        return summarize();
    if (!m_batch->runInProgress()) {
        m_prompts.printError(QStringLiteral("the run did not start"));
        return ExitCode::SomeFailed;
    }
    return std::nullopt;
}

std::optional<int> ConvertCommand::checkOutputFolder()
{
    if (m_options.besideBook)
        return std::nullopt;
    const QString given = m_options.outputFolder.isEmpty() ? QStringLiteral(".") : m_options.outputFolder;
    const QFileInfo folder(given);
    m_outputFolder = QDir::cleanPath(folder.absoluteFilePath());
    QString problem;
    if (!folder.exists())
        problem = QStringLiteral("output folder does not exist: ");
    else if (!folder.isDir())
        problem = QStringLiteral("output folder is not a folder: ");
    else if (::access(QFile::encodeName(m_outputFolder).constData(), W_OK | X_OK) != 0)
        problem = QStringLiteral("output folder is not writable: ");
    if (problem.isEmpty())
        return std::nullopt;
    m_prompts.printError(problem + given);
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

bool ConvertCommand::startRun()
{
    // Books the plan refuses or skips are settled here and never reach the batch
    // run: the report names them before the run begins, and the run's own list
    // holds only what it is to convert.
    QStringList toConvert;
    QStringList ended;
    for (int index = 0; index < m_records.size(); ++index) {
        BookRecord &record = m_records[index];
        m_recordOf.insert(record.source, index);
        if (record.status == QLatin1String("planned")) {
            toConvert.append(record.source);
            record.status = QStringLiteral("stopped");
            record.reason = QStringLiteral("not started");
        } else if (record.status == QLatin1String("refused")) {
            record.status = QStringLiteral("failed");
            ended.append(ProgressReport::failedLine(record.source, record.reason));
        } else {
            ended.append(ProgressReport::skippedLine(record.source, record.output));
        }
    }
    m_list.clear();
    for (const QString &source : std::as_const(toConvert))
        m_list.append(source);
    m_report = std::make_unique<ProgressReport>(progressStream(),
                                                ProgressReport::styleFor(progressStream(), m_options.quiet),
                                                m_options.verbose);
    for (const QString &line : std::as_const(ended))
        m_report->note(line);
    if (m_list.count() == 0)
        return false;

    m_settings.writeSetting(QStringLiteral("BooksAtOnce"), QString::number(m_options.jobs));
    m_settings.writeSetting(QStringLiteral("WhenDjvuExists"),
                            m_options.skipExisting ? QStringLiteral("Skip") : QStringLiteral("Replace"));
    m_output = std::make_unique<FixedOutputMode>(
        m_options.besideBook ? OutputMode::Destination::BesideBook : OutputMode::Destination::Folder, m_outputFolder);
    m_runtime = std::make_unique<UnpackedRuntime>(m_programFolder);
    m_batch = std::make_unique<BatchConversion>(m_list, *m_output, m_display, m_display, m_prompts, *m_runtime,
                                                m_settings, m_programFolder, QStringLiteral("quorvane-convert"));
    m_batch->setEndMessageShown(false);
    if (m_options.dpi > 0)
        m_batch->setSecondStageOptions({QStringLiteral("-d"), QString::number(m_options.dpi)});

    connect(m_batch.get(), qOverload<const BookConversion &>(&BatchConversion::bookChanged), m_report.get(),
            &ProgressReport::bookChanged);
    connect(m_batch.get(), &BatchConversion::bookEnded, this, &ConvertCommand::bookEnded);
    connect(m_batch.get(), &BatchConversion::runFinished, this, &ConvertCommand::runFinished, Qt::QueuedConnection);
    if (m_options.verbose)
        m_report->note(QStringLiteral("unpacking the converter runtime"));
    m_report->begin(m_list.paths(), int(ended.size()));
    m_batch->start();
    return true;
}

void ConvertCommand::stop(int signalNumber)
{
    if (m_signal == 0)
        m_signal = signalNumber;
    if (m_batch && m_batch->runInProgress()) {
        if (m_report)
            m_report->note(QStringLiteral("stopping: ending the converters, removing unfinished files"));
        m_batch->stop(BatchConversion::EndMessage::Suppressed);
    }
}

void ConvertCommand::bookEnded(const BookConversion &book)
{
    const int index = m_recordOf.value(book.plan().source, -1);
    if (index >= 0) {
        BookRecord &record = m_records[index];
        record.output = book.plan().djvu;
        record.pages = book.pages();
        record.seconds = book.seconds();
        record.reason = book.reason().isEmpty() ? book.warning() : book.reason();
        switch (book.state()) {
        case BookConversion::State::Done:
            record.status = QStringLiteral("converted");
            break;
        case BookConversion::State::Failed:
            record.status = QStringLiteral("failed");
            break;
        case BookConversion::State::Skipped:
            record.status = QStringLiteral("skipped");
            record.reason = QStringLiteral("DjVu exists");
            break;
        default:
            record.status = QStringLiteral("stopped");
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
    QString last = m_signal != 0 ? QStringLiteral("Stopped: ") : QString();
    last += plural(converted, "book") + QStringLiteral(" converted");
    if (skipped > 0)
        last += QStringLiteral(", ") + QString::number(skipped) + QStringLiteral(" skipped");
    if (failed > 0)
        last += QStringLiteral(", ") + QString::number(failed) + QStringLiteral(" failed");
    if (stopped > 0)
        last += QStringLiteral(", ") + QString::number(stopped) + QStringLiteral(" stopped");
    m_report->end(last + QLatin1Char('.'));
    printFailures();
    const int code = exitCode();
    if (m_options.json)
        writeJson(code);
    return code;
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
            m_prompts.printError(QStringLiteral("failed: %1: %2").arg(DisplayPath::of(record.source), record.reason));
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

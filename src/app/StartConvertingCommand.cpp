/*
 * start checks the list and the destination under a StepTrap, hands every row's key and text to
 * the engine, records the list's count and order revision, and starts the engine with options read
 * from the settings and the output controls. During the run, each bookEnded calls followList,
 * which passes the engine the current order of the rows the run took. stop asks the engine to
 * stop. The engine's runFinished reaches finished, which hands the summary to RunPresenter and
 * clears the in-progress flag, so the next start is accepted.
 */
#include "app/StartConvertingCommand.h"

#include "app/RunPresenter.h"
#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/InputList.h"
#include "common/OutputMode.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"
#include "conversion/BooksAtOnce.h"

using Step = HandlerSteps::StartConverting;

StartConvertingCommand::StartConvertingCommand(InputList &list, OutputMode &output, ProgressDisplay &bar,
                                               BusyPointer &pointer, Prompts &prompts, ConversionRuntime &runtime,
                                               SettingsStore &settings, QString programFolder, QString handlerTag,
                                               QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_output(output)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_handlerTag(std::move(handlerTag))
    , m_engine(runtime, std::move(programFolder))
    , m_presenter(std::make_unique<RunPresenter>(m_engine, list, bar, pointer, prompts, m_handlerTag))
{
    // Before the engine takes its next book from the event loop, the list has its say.
    connect(&m_engine, &ConversionRun::bookEnded, this, &StartConvertingCommand::followList);
    // The end goes through finished rather than straight to the presenter, so a suppressed stop
    // can withhold the message.
    connect(&m_engine, &ConversionRun::runFinished, this, &StartConvertingCommand::finished);
}

StartConvertingCommand::~StartConvertingCommand() = default;

void StartConvertingCommand::start()
{
    // The flag is set before the checks and cleared when either check fails, so clicks during a
    // run are ignored.
    if (m_runInProgress)
        return;
    m_runInProgress = true;
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    // The checks run as named steps of the trap for error reports. A false result shows the
    // message and leaves start without a run.
    if (!trap.test(Step::CheckListNotEmpty, [this] { return m_list.count() > 0; })) {
        showMessage(tr("No files added."));
    } else if (!trap.test(Step::CheckDestination, [this] {
                   // A folder text that names no folder is still accepted when each book goes
                   // beside its EPUB file.
                   return isFolder(m_output.folderText()) || m_output.destination() == OutputMode::Destination::BesideBook;
               })) {
        showMessage(tr("Folder does not exist. Please select another folder."));
    } else {
        // Reset at each start, so a run after a suppressed stop shows its end message again.
        m_endMessageShown = true;
        const ConversionOptions options = readOptions();
        // Waiting books left in the engine are cleared before this run's books are appended.
        m_engine.clearWaiting();
        m_runKeys.clear();
        const int count = m_list.count();
        // List positions run from 1 to count.
        for (int position = 1; position <= count; ++position) {
            const quint64 key = m_list.itemKey(position);
            m_runKeys.insert(key);
            m_engine.appendBook(key, m_list.itemText(position));
        }
        // This snapshot lets followList tell whether rows were removed or moved since the run took
        // its books.
        m_followedCount = count;
        m_followedRevision = m_list.orderRevision();
        emit runStarted();
        m_engine.start(options);
        return;
    }
    m_runInProgress = false;
}

ConversionOptions StartConvertingCommand::readOptions() const
{
    ConversionOptions options;
    // Where results go is settled once: the controls are locked during the run.
    if (m_output.destination() == OutputMode::Destination::BesideBook) {
        options.destination = ConversionOptions::Destination::BesideBook;
    } else {
        options.destination = ConversionOptions::Destination::Folder;
        options.outputFolder = m_output.folderText();
    }
    // Read from the store at every start, so a saved option takes effect from the next run.
    options.booksAtOnce =
        BooksAtOnce::fromSetting(m_settings.readSetting(QStringLiteral("BooksAtOnce"), QStringLiteral("0")));
    // Any stored value other than "Skip", in any letter case, means Replace; this includes an
    // empty or unknown value.
    const bool skip = m_settings.readSetting(QStringLiteral("WhenDjvuExists"), QStringLiteral("Replace"))
                          .compare(QStringLiteral("Skip"), Qt::CaseInsensitive) == 0;
    options.whenDjvuExists = skip ? ConversionOptions::WhenDjvuExists::Skip : ConversionOptions::WhenDjvuExists::Replace;
    // Whole minutes, 0 for never; anything else keeps the default.
    bool ok = false;
    // For example, " 15 " trims to 15 minutes, while "-1", "abc" or an empty value keep the
    // default.
    const int stallMinutes = m_settings.readSetting(QStringLiteral("StallMinutes"), QString()).trimmed().toInt(&ok);
    if (ok && stallMinutes >= 0)
        options.stallLimit = std::chrono::minutes(stallMinutes);
    return options;
}

void StartConvertingCommand::followList()
{
    const int count = m_list.count();
    const quint64 revision = m_list.orderRevision();
    // bookEnded fires for every book, so an unchanged count and revision return early without
    // walking the list.
    if (count == m_followedCount && revision == m_followedRevision)
        return;
    m_followedCount = count;
    m_followedRevision = revision;
    // The new order comes from the list as it is now and keeps only keys the run took. Rows added
    // during the run stay out, and removed rows are absent.
    QList<quint64> order;
    order.reserve(count);
    for (int position = 1; position <= count; ++position) {
        const quint64 key = m_list.itemKey(position);
        if (m_runKeys.contains(key))
            order.append(key);
    }
    m_engine.keepWaitingInOrder(order);
}

void StartConvertingCommand::stop(EndMessage message)
{
    // Without a running engine there is nothing to stop, and the end message flag is left as it
    // is.
    if (!m_engine.isRunning())
        return;
    // A suppressed stop clears the flag that finished passes to showEnd, so no end message
    // appears. The next start sets it again.
    if (message == EndMessage::Suppressed)
        m_endMessageShown = false;
    m_engine.stop();
}

void StartConvertingCommand::finished(const ConversionSummary &summary)
{
    // The presenter restores the idle bar and pointer either way; only the message depends on the
    // flag.
    m_presenter->showEnd(summary, m_endMessageShown);
    // Cleared only after showEnd returns, so a start cannot begin while the end is still being
    // shown.
    m_runInProgress = false;
    emit runFinished();
}

void StartConvertingCommand::showMessage(const QString &text)
{
    m_prompts.showMessage(applicationTitle(), text, Prompts::Icon::None);
}

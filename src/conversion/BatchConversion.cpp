#include "BatchConversion.h"

#include "ApplicationTitle.h"
#include "BusyPointer.h"
#include "ConversionRuntime.h"
#include "ConversionSummary.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FileUtilities.h"
#include "InputList.h"
#include "OutputMode.h"
#include "OutputNaming.h"
#include "Platform.h"
#include "PollingProcessRunner.h"
#include "ProgressDisplay.h"
#include "Prompts.h"
#include "Rounding.h"
#include "StepTrap.h"

#include <QFile>

#include <optional>
#include <sys/stat.h>

namespace {

// A converter's result counts only as a regular, non-empty file: pdf2djvu creates
// its output as soon as it starts, and a hidden name (".epub.pdf") is still ours.
bool isResultFile(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0
        && S_ISREG(info.st_mode) && info.st_size > 0;
}

} // namespace

BatchConversion::BatchConversion(InputList &list, OutputMode &output, ProgressDisplay &bar, BusyPointer &pointer,
                                 Prompts &prompts, ConversionRuntime &runtime, QString programFolder,
                                 QString handlerTag, ProcessRunner *runner)
    : m_list(list)
    , m_output(output)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_runtime(runtime)
    , m_programFolder(std::move(programFolder))
    , m_handlerTag(std::move(handlerTag))
    , m_ownRunner(runner ? nullptr : std::make_unique<PollingProcessRunner>())
    , m_runner(runner ? *runner : *m_ownRunner)
{
}

BatchConversion::~BatchConversion() = default;

QString BatchConversion::firstConverter() const
{
    return m_runtime.runtimeFolder() + QStringLiteral("/ebook-convert");
}

QString BatchConversion::secondConverter() const
{
    return m_programFolder + QStringLiteral("/pdf2djvu/pdf2djvu");
}

void BatchConversion::start()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    if (trap.test(100, [this] { return m_runInProgress; }))
        return;
    trap.step(102, [this] { m_runInProgress = true; });

    if (!trap.test(104, [this] { return m_list.count() > 0; })) {
        trap.step(192, [this] { showMessage(QStringLiteral("No files added.")); });
    } else if (!trap.test(106, [this] {
                   return isFolder(m_output.folderText())
                       || m_output.destination() == OutputMode::Destination::BesideBook;
               })) {
        trap.step(190, [this] { showMessage(QStringLiteral("Folder does not exist. Please select another folder.")); });
    } else {
        convertAll(trap);
    }

    trap.step(194, [this] { m_runInProgress = false; });
}

void BatchConversion::convertAll(StepTrap &trap)
{
    trap.step(108, [] { Platform::yieldToEventLoop(); });
    trap.step(110, [this] { m_pointer.setBusy(true); });
    trap.step(112, [this] { m_bar.setText(QStringLiteral("Processing.. please wait patiently..")); });
    m_runtime.provision(trap);

    int n = 0;
    trap.step(134, [&] { n = m_list.count(); });
    ConversionSummary summary;
    for (int i = 1; i <= n; ++i)
        convertEntry(trap, i, summary);

    m_runtime.remove(trap);
    trap.step(182, [this] { m_pointer.setBusy(false); });
    trap.step(184, [this] { m_bar.setValue(0); });
    trap.step(186, [this] { m_bar.setText(QStringLiteral("Progress Bar")); });
    trap.step(188, [&] { showMessage(summary.message()); });
}

void BatchConversion::convertEntry(StepTrap &trap, int i, ConversionSummary &summary)
{
    summary.addEntry();
    QString source;
    EntryPaths paths;
    QString program;
    QStringList arguments;
    std::optional<ProcessOutcome> first;
    std::optional<ProcessOutcome> second;

    trap.step(136, [] { Platform::yieldToEventLoop(); });
    trap.step(138, [this] { m_pointer.setBusy(true); });
    trap.step(140, [&] {
        // Entries can be added during a run, so the share uses the count of this moment.
        const int count = m_list.count();
        if (count <= 0)
            throw Failure(11, QStringLiteral("Division by zero"));
        m_bar.setValue(int(roundHalfEven(double(i) / count * 100.0)));
    });
    trap.step(142, [&] { source = m_list.itemText(i); });
    trap.step(144, [&] { m_bar.setText(QStringLiteral("Processing: ") + fileNameOf(source)); });
    trap.step(146, [] { Platform::yieldToEventLoop(); });

    // Neither option selected can only come from stored settings; step 106 has then
    // made sure that the folder text names a folder, so it is used.
    using Destination = OutputMode::Destination;
    const bool besideSource = !trap.test(148, [this] { return m_output.destination() == Destination::Folder; })
        && trap.test(154, [this] { return m_output.destination() == Destination::BesideBook; });
    const int pdfStep = besideSource ? 156 : 150;
    const int djvuStep = besideSource ? 158 : 152;
    auto naming = [&] {
        return besideSource ? OutputNaming::besideSource(source)
                            : OutputNaming::inFolder(m_output.folderText(), source);
    };
    trap.step(pdfStep, [&] { paths.pdf = OutputNaming::unusedIntermediate(naming().pdf); });
    trap.step(djvuStep, [&] { paths.djvu = naming().djvu; });

    const QString label = source.isEmpty() ? QStringLiteral("entry ") + QString::number(i) : fileNameOf(source);
    // A runtime that was refused has been reported once; every entry names the cause.
    const QString unavailable = m_runtime.unavailableReason();
    if (!unavailable.isEmpty()) {
        summary.addFailure(label, unavailable);
        return;
    }

    trap.step(160, [&] { program = firstConverter(); });
    trap.step(162, [&] { arguments = QStringList{source, paths.pdf}; });
    trap.step(164, [&] {
        first = m_runner.run(converterRequest(program, arguments));
    });

    if (trap.test(166, [&] { return isResultFile(paths.pdf); })) {
        trap.step(168, [&] { program = secondConverter(); });
        trap.step(170, [&] { arguments = QStringList{QStringLiteral("-o"), paths.djvu, paths.pdf}; });
        trap.step(174, [&] {
            second = m_runner.run(converterRequest(program, arguments));
        });
        trap.step(176, [&] { removeFile(paths.pdf); });

        if (!second)
            summary.addFailure(label, QStringLiteral("an unexpected failure stopped pdf2djvu"));
        else if (!second->started)
            summary.addFailure(label, ConversionSummary::notStarted(program, *second));
        else if (!isResultFile(paths.djvu))
            summary.addFailure(label, ConversionSummary::noDjvu(*second));
        else if (second->crashed || second->exitCode != 0)
            summary.addFailure(label, ConversionSummary::djvuFailed(*second));
    } else {
        // The intermediate name was free before the first stage, so whatever is
        // there now (an empty file) was left by the converter.
        trap.step(176, [&] { removeFile(paths.pdf); });

        if (!first)
            summary.addFailure(label, QStringLiteral("an unexpected failure stopped ebook-convert"));
        else if (!first->started)
            summary.addFailure(label, ConversionSummary::notStarted(program, *first));
        else
            summary.addFailure(label, ConversionSummary::noPdf(*first));
    }
}

ProcessRequest BatchConversion::converterRequest(const QString &program, const QStringList &arguments) const
{
    return {program, arguments, &m_bar, m_bar.text(), m_bar.value(), m_list.count()};
}

void BatchConversion::showMessage(const QString &text)
{
    m_prompts.showMessage(applicationTitle(), text, Prompts::Icon::None);
}

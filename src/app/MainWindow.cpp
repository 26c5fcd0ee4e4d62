/*
 * Builds the main window and owns the list, output and conversion commands, whose constructors
 * take references to its controls. Button commands run through connectCommand and runCommand,
 * which count how many are on the stack. Setting saves go through runUntrapped, which sends any
 * Failure to the settings notice. startUp applies look, pointer, title and saved choices step by
 * step under a StepTrap. A close or termination signal during a run stops the run and sets
 * m_quitAfterRun, and runFinished then ends the program.
 */
#include "app/MainWindow.h"

#include "app/ApplicationIcon.h"
#include "app/ApplySkin.h"
#include "app/CursorFile.h"
#include "app/DefaultOutputFolder.h"
#include "app/DesktopIntegration.h"
#include "app/ProgramEnd.h"
#include "app/RunOptions.h"
#include "app/samples/SampleFiles.h"
#include "app/ScreenReaderNames.h"
#include "app/StartConvertingCommand.h"
#include "app/TextProgressBar.h"
#include "app/WindowPointer.h"
#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/HandlerTags.h"
#include "common/Platform.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"
#include "common/TerminationSignal.h"
#include "conversion/UnpackedRuntime.h"
#include "filelist/AddFilesCommand.h"
#include "filelist/ClearListCommand.h"
#include "filelist/FolderScanCommand.h"
#include "filelist/InputListView.h"

#include <QCloseEvent>

#include <csignal>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>

MainWindow::MainWindow(Prompts &prompts, SettingsStore &settings, WindowEnvironment environment, QWidget *parent)
    : QWidget(parent)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_environment(std::move(environment))
    , m_settingsNotice(prompts)
{
    setObjectName(QStringLiteral("Form1"));
    // Fills in anything the caller's environment left empty: the program folder from the platform
    // and the desktop-folder lookup from desktopFolder.
    if (m_environment.programFolder.isEmpty())
        m_environment.programFolder = Platform::programFolder();
    if (!m_environment.desktopFolder)
        m_environment.desktopFolder = desktopFolder;

    // Controls come first, since everything created below keeps pointers or references to them.
    m_controls = MainWindowControls::create(*this);
    m_output = std::make_unique<OutputDestination>(
        OutputDestination::Controls{m_controls.toFolderOption, m_controls.besideBookOption, m_controls.folderEdit,
                                    m_controls.folderFrame},
        m_settings, m_prompts, HandlerTags::ChooseOutputFolder);
    m_pointer = new WindowPointer(*this);
    // When no runtime is injected, the window makes its own. m_ownRuntime owns it, and the
    // environment only points at it.
    if (!m_environment.runtime) {
        m_ownRuntime = std::make_unique<UnpackedRuntime>(m_environment.programFolder);
        m_environment.runtime = m_ownRuntime.get();
    }
    // The run command needs the list, output destination, progress bar and pointer, so it is made
    // after all of them.
    m_startConverting = std::make_unique<StartConvertingCommand>(*m_controls.inputList, *m_output, *m_controls.progressBar,
                                                *m_pointer, m_prompts, *m_environment.runtime, m_settings,
                                                m_environment.programFolder, HandlerTags::StartConverting);
    connect(m_startConverting.get(), &StartConvertingCommand::runStarted, this, &MainWindow::runStarted);
    connect(m_startConverting.get(), &StartConvertingCommand::runFinished, this, &MainWindow::runFinished);
    m_runOptions = std::make_unique<RunOptions>(m_controls.booksAtOnceBox, m_controls.whenDjvuExistsBox, m_settings);
    // Each change of a run option is saved at once; a Failure is reported, not thrown out of the
    // signal.
    connect(m_controls.booksAtOnceBox, &QSpinBox::valueChanged, this,
            [this] { runUntrapped([this] { m_runOptions->save(); }); });
    connect(m_controls.whenDjvuExistsBox, &QComboBox::currentIndexChanged, this,
            [this] { runUntrapped([this] { m_runOptions->save(); }); });
    // wireListCommands creates m_samples and the default snapshot recorder, which startUp uses, so
    // the constructor must finish before startUp runs.
    setUpPointerScheme();
    wireOutputDestination();
    wireListCommands();
    connectCommand(m_controls.startButton, [this] { startOrStop(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only during a run and goes through startOrStop, so the stop still asks for
    // confirmation.
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_startConverting->runInProgress())
            startOrStop();
    });
    m_desktop = std::make_unique<DesktopIntegration>(*this, *m_controls.inputList, m_startConverting->presenter(),
                                                     m_prompts, m_environment.notifier);
    nameForScreenReaders(m_controls);
    // SIGTERM and SIGHUP take the same path as a confirmed close: stop any run, then quit once it
    // has ended.
    m_termination = new TerminationSignal({SIGTERM, SIGHUP}, this);
    connect(m_termination, &TerminationSignal::received, this, [this] { stopAndQuit(); });
}

MainWindow::~MainWindow() = default;

ProgressDisplay &MainWindow::progress()
{
    return *m_controls.progressBar;
}

void MainWindow::startUp()
{
    using Step = HandlerSteps::StartUp;
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(HandlerTags::StartUp));
    const QString &folder = m_environment.programFolder;

    trap.step(Step::ApplySkin, [&] {
        applySkin(*this,
                  {m_controls.saveOptionFrame, m_controls.folderFrame, m_controls.toFolderOption,
                   m_controls.besideBookOption},
                  folder);
    });
    // The hand pointer is loaded only when its file is in the program folder.
    const QString handPath = folder + QStringLiteral("/HAND-M.CUR");
    if (pathExists(handPath))
        trap.step(Step::LoadHandPointer, [&] { m_pointer->setHandCursor(loadCursorFile(handPath)); });

    // The check itself runs under the trap. The snapshot is recorded only when none has been
    // recorded yet and a recorder is set; setSampleSnapshotRecorder may have replaced the default
    // one.
    if (trap.test(Step::RecordSampleSnapshot, [&] { return !m_samples->isSnapshotRecorded(); })) {
        trap.step(Step::RecordSampleSnapshot, [&] {
            if (m_recordSampleSnapshot)
                m_recordSampleSnapshot();
        });
    }

    setWindowTitle(QString::fromUtf16(ProductName));
    trap.step(Step::SetCaptionAndIcon, [&] { setWindowIcon(applicationIcon()); });
    // Kept for confirmStop's question.
    m_applicationTitle = ::applicationTitle();

    // The default folder is passed as a function, so the desktop folder is looked up only if
    // restore calls it.
    m_output->restore(trap, [this] { return defaultOutputFolder(m_environment.desktopFolder()); });
    runUntrapped([this] { m_runOptions->restore(); });
}

void MainWindow::showCentred()
{
    if (const QScreen *screen = this->screen()) {
        // Centred in the screen's available area; with no screen the window keeps its position.
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
    show();
}

void MainWindow::setSampleSnapshotRecorder(std::function<void()> recorder)
{
    m_recordSampleSnapshot = std::move(recorder);
}

void MainWindow::connectCommand(QAbstractButton *button, std::function<void()> handler)
{
    // Every button command goes through runCommand, so closeProgram can tell whether it is being
    // called from inside one.
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { runCommand(handler); });
}

void MainWindow::runCommand(const std::function<void()> &handler)
{
    // The guard's destructor lowers the depth even when handler throws, so the count stays
    // balanced. A command started while another waits in a nested event loop makes it 2, then back
    // to 1 and 0.
    ++m_commandDepth;
    struct Leave {
        int &depth;
        ~Leave() { --depth; }
    } leave{m_commandDepth};
    handler();
}

void MainWindow::startOrStop()
{
    // The same button starts a run and, during one, offers to stop it.
    if (!m_startConverting->runInProgress()) {
        m_startConverting->start();
        return;
    }
    if (confirmStop())
        m_startConverting->stop();
}

bool MainWindow::confirmStop()
{
    return m_prompts.askYesNo(m_applicationTitle, tr("Stop converting? Books already converted are kept."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // During a run the close is refused. Once stopAndQuit has set m_quitAfterRun, further close
    // attempts do not ask again.
    if (m_startConverting->runInProgress()) {
        // The window stays until the converters are gone; the run's end closes it.
        event->ignore();
        if (!m_quitAfterRun && confirmStop())
            stopAndQuit();
        return;
    }
    event->accept();
    closeProgram();
}

void MainWindow::stopAndQuit()
{
    // With no run to wait for, the program closes at once.
    if (!m_startConverting->runInProgress()) {
        closeProgram();
        return;
    }
    m_quitAfterRun = true;
    // The end-of-run message is suppressed because runFinished goes on to close the program when
    // m_quitAfterRun is set.
    m_startConverting->stop(StartConvertingCommand::EndMessage::Suppressed);
}

void MainWindow::runStarted()
{
    // The start button shows what a click will do next.
    m_controls.startButton->setText(tr("Stop Converting"));
    m_controls.inputList->setConversionRunning(true);
    setRunControlsEnabled(false);
}

void MainWindow::runFinished()
{
    m_controls.startButton->setText(tr("Start Converting"));
    m_controls.inputList->setConversionRunning(false);
    setRunControlsEnabled(true);
    if (m_quitAfterRun)
        closeProgram();
}

void MainWindow::setRunControlsEnabled(bool enabled)
{
    // A run reads these when it starts; changing them during a run would do nothing.
    m_controls.saveOptionFrame->setEnabled(enabled);
    m_controls.runOptionFrame->setEnabled(enabled);
    m_controls.clearListButton->setEnabled(enabled);
}

void MainWindow::closeProgram()
{
    // The list is written before either way of ending, since neither the injected end nor
    // endProgramNow goes back to the event loop first.
    m_desktop->flushList();
    // An injected endProgram replaces the whole quit path.
    if (m_environment.endProgram) {
        m_environment.endProgram();
        return;
    }
    // A command still on the stack sits in a nested event loop; returning to it
    // would let it carry on after the window is gone.
    if (m_commandDepth > 0 || m_pointer->isBusy())
        endProgramNow();
    QCoreApplication::quit();
}

void MainWindow::wireOutputDestination()
{
    // A click is raised when an option becomes chosen, by the user or by start-up.
    for (QRadioButton *option : {m_controls.toFolderOption, m_controls.besideBookOption}) {
        // toggled fires for the option turned off and for the one turned on; only the latter
        // saves, so one change makes one save.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                runUntrapped([this] { m_output->saveChoice(); });
        });
    }
    // The folder text is saved on every edit, not only when editing ends.
    connect(m_controls.folderEdit, &QLineEdit::textChanged, this,
            [this] { runUntrapped([this] { m_output->saveFolderText(); }); });
    connectCommand(m_controls.chooseFolderButton, [this] { m_output->chooseFolder(); });
}

void MainWindow::wireListCommands()
{
    InputListView &list = *m_controls.inputList;
    // The list gets the busy pointer, the prompts with their handler tag for drop failures, and a
    // drag cursor file from the program folder.
    list.setBusyPointer(m_pointer);
    list.setPrompts(&m_prompts, HandlerTags::DropOnList);
    list.setDragCursorFile(m_environment.programFolder + QStringLiteral("/drag.ico"));

    m_addFiles = std::make_unique<AddFilesCommand>(list, m_prompts, HandlerTags::AddFiles);
    m_folderScan = std::make_unique<FolderScanCommand>(list, m_prompts, m_settings, *m_pointer,
                                                       HandlerTags::AddFolder);
    m_clearList = std::make_unique<ClearListCommand>(list, *m_pointer);
    m_samples = std::make_unique<SampleFiles>(m_settings, m_prompts, m_environment.programFolder,
                                              HandlerTags::LoadSamples);
    // The default snapshot recorder; setSampleSnapshotRecorder can replace it before startUp.
    m_recordSampleSnapshot = [this] { m_samples->recordSnapshot(); };

    connectCommand(m_controls.addFilesButton, [this] { m_addFiles->run(); });
    connectCommand(m_controls.addFolderButton, [this] { m_folderScan->run(); });
    connectCommand(m_controls.clearListButton, [this] { m_clearList->run(); });
    connectCommand(m_controls.loadSamplesButton, [this] { m_samples->load(*m_controls.inputList); });
}

void MainWindow::setUpPointerScheme()
{
    // Window background, frames and the list's viewport show the arrow; the buttons listed below
    // show the hand.
    m_pointer->addArrowArea(this);
    m_pointer->addArrowArea(m_controls.saveOptionFrame);
    m_pointer->addArrowArea(m_controls.folderFrame);
    m_pointer->addArrowArea(m_controls.inputList->viewport());
    for (QPushButton *button : {m_controls.addFilesButton, m_controls.startButton, m_controls.addFolderButton,
                                m_controls.clearListButton, m_controls.loadSamplesButton, m_controls.chooseFolderButton})
        m_pointer->addHandArea(button);
}

void MainWindow::runUntrapped(const std::function<void()> &handler)
{
    // Only Failure is caught here; any other exception passes through to the caller.
    try {
        handler();
    } catch (const Failure &failure) {
        m_settingsNotice.report(failure);
    }
}

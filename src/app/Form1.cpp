/*
 * Builds the main window from Form1Controls and routes each button and option to a command object.
 * The constructor fills in any environment service left empty (program folder, desktop folder,
 * runtime). It creates the output destination, pointer and batch conversion that the commands
 * share, then sets up pointer areas and connections. Form_Load must follow to apply the skin,
 * cursor, titles, list header and stored output choice. Buttons go through runCommand, which
 * counts nesting so Form_Unload can tell when a command is still running. Output-option handlers
 * report Failures through the settings notice instead.
 */
#include "Form1.h"

#include "AddFilesCommand.h"
#include "ApplicationIcon.h"
#include "ApplicationTitle.h"
#include "ApplySkin.h"
#include "BatchConversion.h"
#include "ClearListCommand.h"
#include "CursorFile.h"
#include "DefaultOutputFolder.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FileUtilities.h"
#include "FolderScanCommand.h"
#include "InputListView.h"
#include "Platform.h"
#include "ProgramEnd.h"
#include "SampleFiles.h"
#include "SettingsStore.h"
#include "StepTrap.h"
#include "TextProgressBar.h"
#include "UnpackedRuntime.h"
#include "WindowPointer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace {

// 7300 twips at 96 dots per inch.
constexpr int ListColumnWidth = 487;

} // namespace

Form1::Form1(Prompts &prompts, SettingsStore &settings, WindowEnvironment environment, QWidget *parent)
    : QWidget(parent)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_environment(std::move(environment))
    , m_settingsNotice(prompts)
{
    setObjectName(QStringLiteral("Form1"));
    // Each service the caller leaves empty falls back to the real one here.
    if (m_environment.programFolder.isEmpty())
        m_environment.programFolder = Platform::ProgramFolder();
    if (!m_environment.desktopFolder)
        m_environment.desktopFolder = DesktopFolder;

    m_controls = Form1Controls::create(*this);
    m_output = std::make_unique<OutputDestination>(
        OutputDestination::Controls{m_controls.Option1, m_controls.Option2, m_controls.Text1, m_controls.Frame3},
        m_settings, m_prompts);
    m_pointer = new WindowPointer(*this);
    // A runtime passed in is used but not owned; otherwise one is made for the program folder and
    // kept in m_ownRuntime.
    if (!m_environment.runtime) {
        m_ownRuntime = std::make_unique<UnpackedRuntime>(m_environment.programFolder);
        m_environment.runtime = m_ownRuntime.get();
    }
    // The batch shares the list, output destination, progress bar and pointer created above, so
    // these must exist first.
    m_batch = std::make_unique<BatchConversion>(*m_controls.ListView1, *m_output, *m_controls.ProgressBar1,
                                                *m_pointer, m_prompts, *m_environment.runtime,
                                                m_environment.programFolder);
    setUpPointerScheme();
    wireOutputDestination();
    wireListCommands();
    connectCommand(m_controls.PushButton2, [this] { m_batch->PushButton2_Click(); });
}

Form1::~Form1() = default;

ProgressDisplay &Form1::progress()
{
    return *m_controls.ProgressBar1;
}

void Form1::Form_Load()
{
    // Each start-up step runs under this trap, with a number and the handler location
    // Form1.Form_Load.
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.Form_Load")));
    const QString &folder = m_environment.programFolder;

    trap.step(100, [&] {
        ApplySkin(*this, {m_controls.Frame1, m_controls.Frame3, m_controls.Option1, m_controls.Option2}, folder);
    });
    const QString handPath = folder + QStringLiteral("/HAND-M.CUR");
    // setHandCursor is called only when the cursor file exists beside the program.
    if (trap.test(102, [&] { return PathExists(handPath); }))
        trap.step(104, [&] { m_pointer->setHandCursor(LoadCursorFile(handPath)); });

    // The sample snapshot is recorded only while the stored Snapshot setting reads empty.
    if (trap.test(108, [&] { return m_settings.ReadSetting(QStringLiteral("Snapshot"), QString()).isEmpty(); })) {
        trap.step(108, [&] {
            // wireListCommands sets the recorder, and setSampleSnapshotRecorder can replace it;
            // when it is null, nothing is recorded.
            if (m_recordSampleSnapshot)
                m_recordSampleSnapshot();
        });
    }

    trap.step(130, [&] { setWindowTitle(QString::fromUtf16(ProductName)); });
    trap.step(130, [&] { setWindowIcon(ApplicationIcon()); });
    trap.step(130, [&] { m_applicationTitle = ApplicationTitle(); });

    trap.step(132, [&] { m_controls.ListView1->setHeaderLabels({QStringLiteral("EPUB File(s)")}); });
    trap.step(134, [&] {
        // The column keeps its width; the user widens it by dragging the divider.
        m_controls.ListView1->header()->setStretchLastSection(false);
        // 7300 twips at 15 twips per pixel is 486.67, rounded to 487.
        m_controls.ListView1->setColumnWidth(0, ListColumnWidth);
    });

    // Restore receives the same trap and a function that gives the default folder from the
    // environment's desktop folder.
    m_output->Restore(trap, [this] { return DefaultOutputFolder(m_environment.desktopFolder()); });
}

void Form1::showCentred()
{
    // Without a screen, the window opens where the system places it.
    if (const QScreen *screen = this->screen()) {
        // Centres the current size within the screen's available area, which leaves out panels and
        // taskbars.
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
    show();
}

void Form1::setSampleSnapshotRecorder(std::function<void()> recorder)
{
    m_recordSampleSnapshot = std::move(recorder);
}

void Form1::connectCommand(QAbstractButton *button, std::function<void()> handler)
{
    // Every click goes through runCommand, so the depth count covers each command handler.
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { runCommand(handler); });
}

void Form1::runCommand(const std::function<void()> &handler)
{
    // The depth is above zero while any handler runs. Example: click A raises it to 1, and a click
    // B handled in A's nested loop raises it to 2. When B returns, it drops back to 1. The guard
    // lowers it even when the handler throws.
    ++m_commandDepth;
    struct Leave {
        int &depth;
        ~Leave() { --depth; }
    } leave{m_commandDepth};
    handler();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; Form_Unload decides how the program ends.
    event->accept();
    Form_Unload();
}

void Form1::Form_Unload()
{
    // An endProgram given in the environment takes over the shutdown, and quit is not called here.
    if (m_environment.endProgram) {
        m_environment.endProgram();
        return;
    }
    // A command still on the stack sits in a nested event loop; returning to it
    // would let it carry on after the window is gone.
    if (m_commandDepth > 0 || m_pointer->isBusy())
        EndProgramNow();
    QCoreApplication::quit();
}

void Form1::wireOutputDestination()
{
    // A click is raised when an option becomes chosen, by the user or by start-up.
    for (QRadioButton *option : {m_controls.Option1, m_controls.Option2}) {
        // toggled fires for the option turned off and for the one turned on. Only the one becoming
        // chosen runs Option_Click, so each switch gives one click.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                runUntrapped([this] { m_output->Option_Click(); });
        });
    }
    // textChanged fires for typed and programmatic changes alike, so every change reaches
    // Text1_Change.
    connect(m_controls.Text1, &QLineEdit::textChanged, this,
            [this] { runUntrapped([this] { m_output->Text1_Change(); }); });
    connectCommand(m_controls.PushButton9, [this] { m_output->PushButton9_Click(); });
}

void Form1::wireListCommands()
{
    InputListView &list = *m_controls.ListView1;
    list.setBusyPointer(m_pointer);
    list.setPrompts(&m_prompts);
    list.setDragCursorFile(m_environment.programFolder + QStringLiteral("/drag.ico"));

    m_addFiles = std::make_unique<AddFilesCommand>(list, m_prompts);
    m_folderScan = std::make_unique<FolderScanCommand>(list, m_prompts, m_settings, *m_pointer);
    m_clearList = std::make_unique<ClearListCommand>(list, m_prompts, *m_pointer);
    m_samples = std::make_unique<SampleFiles>(m_settings, m_prompts, m_environment.programFolder);
    // Form_Load calls this recorder when no snapshot is stored yet.
    m_recordSampleSnapshot = [this] { m_samples->RecordSampleSnapshot(); };

    connectCommand(m_controls.PushButton1, [this] { m_addFiles->PushButton1_Click(); });
    connectCommand(m_controls.PushButton4, [this] { m_folderScan->PushButton4_Click(); });
    connectCommand(m_controls.PushButton6, [this] { m_clearList->PushButton6_Click(); });
    connectCommand(m_controls.PushButton7, [this] { m_samples->PushButton7_Click(*m_controls.ListView1); });
}

void Form1::setUpPointerScheme()
{
    // The window, both frames and the list's viewport (where its rows are drawn) show the arrow.
    m_pointer->addArrowArea(this);
    m_pointer->addArrowArea(m_controls.Frame1);
    m_pointer->addArrowArea(m_controls.Frame3);
    m_pointer->addArrowArea(m_controls.ListView1->viewport());
    // Each of the six push buttons shows the hand.
    for (QPushButton *button : {m_controls.PushButton1, m_controls.PushButton2, m_controls.PushButton4,
                                m_controls.PushButton6, m_controls.PushButton7, m_controls.PushButton9})
        m_pointer->addHandArea(button);
}

void Form1::runUntrapped(const std::function<void()> &handler)
{
    // Only Failures are caught and sent to the settings notice; any other exception passes on.
    try {
        handler();
    } catch (const Failure &failure) {
        m_settingsNotice.report(failure);
    }
}

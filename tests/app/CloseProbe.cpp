// A copy of the main window in a process of its own, for the tests of closing it:
//   quorvane_close_probe idle <work folder>      closes the idle window
//   quorvane_close_probe run-yes <work folder>   closes it during a run and answers yes to stopping
//   quorvane_close_probe run-no <work folder>    the same, answering no: the run goes on
//   quorvane_close_probe term <work folder>      sends itself SIGTERM during a run
// It prints "message: <text>" for every message box, "closing" before it closes
// the window and "returned" when the event loop returns.
#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "app/StartConvertingCommand.h"
#include "common/ProgressDisplay.h"
#include "common/Prompts.h"
#include "filelist/InputListView.h"
#include "support/PreinstalledRuntime.h"

#include <QApplication>
#include <QFileInfo>
#include <QTreeWidgetItem>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

class PrintingPrompts : public Prompts
{
public:
    explicit PrintingPrompts(bool answer) : m_answer(answer) {}

    void showMessage(const QString &, const QString &text, Icon) override { print("message: " + text); }
    bool askYesNo(const QString &, const QString &text) override
    {
        print("question: " + text);
        return m_answer;
    }
    QString askText(const QString &, const QString &, const QString &) override { return QString(); }
    QStringList chooseFiles(const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return QString(); }
    void openFolder(const QString &) override {}

    static void print(const QString &line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }

private:
    bool m_answer;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[2]);

    IniSettingsStore settings(work + QStringLiteral("/settings.conf"));
    PrintingPrompts prompts(mode == QLatin1String("run-yes"));
    PreinstalledRuntime runtime(work + QStringLiteral("/runtime"));
    WindowEnvironment environment;
    environment.programFolder = work + QStringLiteral("/program");
    environment.desktopFolder = [work] { return work; };
    environment.runtime = &runtime;

    MainWindow window(prompts, settings, environment);
    window.startUp();
    window.showCentred();

    QTimer watch;
    if (mode == QLatin1String("idle")) {
        QTimer::singleShot(0, &window, [&window] {
            PrintingPrompts::print(QStringLiteral("closing"));
            window.close();
        });
    } else {
        window.list().append(work + QStringLiteral("/books/tale.epub"));
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(work + QStringLiteral("/out/"));
        QTimer::singleShot(0, &window, [&window] { window.findChild<QPushButton *>(QStringLiteral("PushButton2"))->click(); });
        // Once the run is over (the answer was no), the window is closed again.
        QObject::connect(&window.startConverting(), &StartConvertingCommand::runFinished, &window,
                         [&window] { QTimer::singleShot(0, &window, [&window] { window.close(); }); });
        QObject::connect(&watch, &QTimer::timeout, &window, [&window, &watch, mode, work] {
            // The first converter is running and has started its helper.
            if (!window.list().topLevelItem(0)->text(1).startsWith(QStringLiteral("PDF"))
                || QFileInfo(work + QStringLiteral("/helper.pid")).size() == 0)
                return;
            watch.stop();
            if (mode == QLatin1String("term")) {
                PrintingPrompts::print(QStringLiteral("terminating"));
                ::kill(::getpid(), SIGTERM);
            } else {
                PrintingPrompts::print(QStringLiteral("closing"));
                window.close();
            }
        });
        watch.start(20);
    }
    const int code = app.exec();
    PrintingPrompts::print(QStringLiteral("returned"));
    return code;
}

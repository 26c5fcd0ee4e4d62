// A copy of the main window in a process of its own, for the tests of closing it:
//   quorvane_close_probe idle <work folder>   closes the idle window
//   quorvane_close_probe run <work folder>    closes it while Start Converting runs
// It prints "message: <text>" for every message box, "closing" before it closes
// the window and "returned" when the event loop returns.
#include "MainWindow.h"
#include "IniSettingsStore.h"
#include "InputListView.h"
#include "PreinstalledRuntime.h"
#include "ProgressDisplay.h"
#include "Prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

class PrintingPrompts : public Prompts
{
public:
    void showMessage(const QString &, const QString &text, Icon) override { print("message: " + text); }
    bool askYesNo(const QString &, const QString &text) override
    {
        print("question: " + text);
        return false;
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
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const bool duringRun = qstrcmp(argv[1], "run") == 0;
    const QString work = QString::fromLocal8Bit(argv[2]);

    IniSettingsStore settings(work + QStringLiteral("/settings.conf"));
    PrintingPrompts prompts;
    PreinstalledRuntime runtime(work + QStringLiteral("/runtime"));
    WindowEnvironment environment;
    environment.programFolder = work + QStringLiteral("/program");
    environment.desktopFolder = [work] { return work; };
    environment.runtime = &runtime;

    MainWindow window(prompts, settings, environment);
    window.startUp();
    window.showCentred();

    QTimer watch;
    if (duringRun) {
        window.list().append(work + QStringLiteral("/books/tale.epub"));
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(work + QStringLiteral("/out/"));
        QTimer::singleShot(0, &window, [&window] { window.findChild<QPushButton *>(QStringLiteral("PushButton2"))->click(); });
        QObject::connect(&watch, &QTimer::timeout, &window, [&window, &watch] {
            if (window.progress().text().startsWith(QStringLiteral("Processing: "))) {
                watch.stop();
                PrintingPrompts::print(QStringLiteral("closing"));
                window.close();
            }
        });
        watch.start(20);
    } else {
        QTimer::singleShot(0, &window, [&window] {
            PrintingPrompts::print(QStringLiteral("closing"));
            window.close();
        });
    }
    const int code = app.exec();
    PrintingPrompts::print(QStringLiteral("returned"));
    return code;
}

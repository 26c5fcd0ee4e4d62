// Saves a picture of the main window as it opens on a first start, in the language
// of the environment:
//   quorvane_screenshot <picture.png>
//   LANGUAGE=de quorvane_screenshot <picture.png>
// The settings live in a temporary folder; the program folder is the build's own.
#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "app/QtPrompts.h"
#include "common/Translations.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations::install(app, {QStringLiteral("window"), QStringLiteral("engine")});
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir settingsFolder;
    IniSettingsStore settings(settingsFolder.filePath(QStringLiteral("Quorvane.conf")));
    QtPrompts prompts;
    WindowEnvironment environment;
    environment.desktopFolder = []() -> QString { return QDir::homePath() + QStringLiteral("/Desktop"); };
    MainWindow window(prompts, settings, environment);
    prompts.setOwner(&window);
    window.startUp();
    window.showCentred();

    int result = 1;
    QTimer::singleShot(500, &window, [&] {
        result = window.grab().save(picture, "PNG") ? 0 : 1;
        app.quit();
    });
    app.exec();
    return result;
}

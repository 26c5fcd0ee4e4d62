#include "app/CommandLineFiles.h"
#include "app/DesktopIntegration.h"
#include "app/IniSettingsStore.h"
#include "app/ListFile.h"
#include "app/MainWindow.h"
#include "app/QtPrompts.h"
#include "common/HandlerTags.h"
#include "common/Translations.h"
#include "filelist/InputListView.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marvetta"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    Translations::install(app, {QStringLiteral("window"), QStringLiteral("engine")});

    QtPrompts prompts;
    IniSettingsStore settings(&prompts);
    MainWindow window(prompts, settings);
    prompts.setOwner(&window);
    window.startUp();
    // After the start-up sequence: the list of the last session comes back, and is kept from now on.
    window.desktop().keepListIn(ListFile::defaultFileName());
    window.showCentred();

    // Files the desktop hands over ("Open with Quorvane") join the list as if dropped.
    CommandLineFiles(window.list(), prompts, HandlerTags::DropOnList).add(QCoreApplication::arguments().mid(1));

    return app.exec();
}

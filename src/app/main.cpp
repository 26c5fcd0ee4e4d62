#include "MainWindow.h"
#include "HandlerTags.h"
#include "IniSettingsStore.h"
#include "InputListView.h"
#include "ListDropHandler.h"
#include "QtPrompts.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marvetta"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));

    IniSettingsStore settings;
    QtPrompts prompts;
    MainWindow window(prompts, settings);
    prompts.setOwner(&window);
    window.startUp();
    window.showCentred();

    // Files the desktop hands over ("Open with Quorvane") join the list as if dropped.
    QStringList opened;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        opened.append(QFileInfo(argument).absoluteFilePath());
    if (!opened.isEmpty())
        ListDropHandler(window.list(), prompts, HandlerTags::DropOnList).dropPaths(opened);

    return app.exec();
}

#include "Form1.h"
#include "IniSettingsStore.h"
#include "QtPrompts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marvetta"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));

    IniSettingsStore settings;
    QtPrompts prompts;
    Form1 window(prompts, settings);
    prompts.setOwner(&window);
    window.Form_Load();
    window.showCentred();
    return app.exec();
}

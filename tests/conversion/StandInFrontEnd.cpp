// A front end in miniature, for tests that kill one outright: starts the converter
// named by its arguments as the front ends do and runs its event loop until the
// converter ends (or, as the tests mean it to, until it is killed).
//
//   stand_in_front_end PROGRAM [ARGUMENT...]

#include "conversion/ConverterProcess.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    ConverterProcess converter;
    QObject::connect(&converter, &ConverterProcess::finished, &application,
                     [](const ProcessOutcome &outcome) { QCoreApplication::exit(outcome.started ? 0 : 1); });
    const QString program = arguments.takeFirst();
    converter.start({program, arguments, QString()});
    return application.exec();
}

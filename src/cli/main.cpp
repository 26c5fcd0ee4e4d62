#include "cli/CommandLine.h"
#include "cli/ConvertCommand.h"
#include "cli/ExitCode.h"
#include "cli/WatchCommand.h"
#include "common/Platform.h"
#include "common/TerminationSignal.h"
#include "common/Translations.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

void ignoreBrokenPipe(int) {}

template<typename Command>
int run(const ConvertOptions &options, TerminationSignal &termination)
{
    Command command(options, Platform::programFolder());
    QObject::connect(&termination, &TerminationSignal::received, &command, &Command::stop);
    QObject::connect(&command, &Command::finished, qApp, [](int code) { QCoreApplication::exit(code); });
    if (const std::optional<int> code = command.start())
        return *code;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that goes away (| head) must not kill the command in the middle of a
    // run, leaving its converters and runtime behind. A handler rather than SIG_IGN,
    // so the converters start with the default again.
    std::signal(SIGPIPE, ignoreBrokenPipe);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marvetta"));
    QCoreApplication::setApplicationName(QStringLiteral("quorvane-convert"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    Translations::install(app, {QStringLiteral("convert"), QStringLiteral("engine")});

    const CommandLine::Result parsed = CommandLine::parse(QCoreApplication::arguments());
    switch (parsed.outcome) {
    case CommandLine::Outcome::ShowHelp:
    case CommandLine::Outcome::ShowVersion:
        std::fputs((parsed.text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        return ExitCode::AllConverted;
    case CommandLine::Outcome::BadUsage:
        std::fprintf(stderr, "quorvane-convert: %s\n%s\n", parsed.text.toLocal8Bit().constData(),
                     //: The command stays as it is.
                     QCoreApplication::translate("CommandLine", "Try 'quorvane-convert --help' for more information.")
                         .toLocal8Bit()
                         .constData());
        return ExitCode::BadUsage;
    case CommandLine::Outcome::Run:
        break;
    }

    // From here on Ctrl-C, SIGTERM and a closed ssh session stop the run cleanly.
    TerminationSignal termination({SIGINT, SIGTERM, SIGHUP});
    if (!parsed.options.watchFolder.isEmpty())
        return run<WatchCommand>(parsed.options, termination);
    return run<ConvertCommand>(parsed.options, termination);
}

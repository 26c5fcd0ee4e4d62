/*
 * Builds a QCommandLineParser with every option of the command, parses without printing or
 * exiting, and turns the outcome into a CommandLine::Result. Help and version end the work early.
 * Otherwise the checks run in a fixed order and the first broken rule returns BadUsage with its
 * message; only a command line that passes them all fills ConvertOptions and gives Run. Numbers
 * are read with failure values: 0 for numbers that must be at least 1, and -1 for counts where 0
 * has a meaning.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// A whole number of at least 1; 0 when the text is anything else.
int positiveNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Zero doubles as the failure value because no valid answer is below 1: "4" gives 4, while
    // "0", "-3" and "four" all give 0.
    return ok && value >= 1 ? value : 0;
}

// A whole number of at least 0; -1 when the text is anything else.
int countOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // -1 is the failure value here because 0 is a valid count: "10" gives 10, "0" gives 0, and
    // "-1" and "ten" give -1.
    return ok && value >= 0 ? value : -1;
}

// Builds a result with the BadUsage outcome and the message; the options stay at their defaults.
CommandLine::Result badUsage(const QString &text)
{
    CommandLine::Result result;
    result.outcome = CommandLine::Outcome::BadUsage;
    result.text = text;
    return result;
}

} // namespace

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Converts EPUB books to DjVu with the same converters, rules and naming as the Quorvane window."));
    // In this mode a single dash before a word, such as -dpi, is read as that long option rather
    // than as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), tr("Show the version."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    tr("Write the DjVu files into DIR (default: the current folder)."),
                                    //: The value of --output in --help, in capitals; the description names it.
                                    tr("DIR"));
    const QCommandLineOption beside(QStringLiteral("beside"), tr("Write each DjVu file next to its book."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  tr("Convert N books at once (default: automatic, as in the window)."),
                                  QStringLiteral("N"));
    const QCommandLineOption skip(QStringLiteral("skip-existing"),
                                  tr("Leave a book alone when its DjVu file exists already."));
    const QCommandLineOption replace(QStringLiteral("replace"), tr("Replace existing DjVu files (the default)."));
    const QCommandLineOption dpi(QStringLiteral("dpi"), tr("Resolution passed to pdf2djvu."), QStringLiteral("N"));
    //: The value of --stall-limit and --book-limit in --help, in capitals; the descriptions name it.
    const QString minutes = tr("MINUTES");
    const QCommandLineOption stallLimit(QStringLiteral("stall-limit"),
                                        tr("Stop a book whose converter has shown no progress and used "
                                           "next to no processor time for MINUTES (default: 10; 0: never)."),
                                        minutes);
    const QCommandLineOption bookLimit(QStringLiteral("book-limit"),
                                       tr("Stop a book still converting after MINUTES (default: 0, no limit)."),
                                       minutes);
    const QCommandLineOption ext(QStringLiteral("ext"),
                                 tr("Extension of the books a folder scan takes (default: epub); "
                                    "may be given more than once."),
                                 //: The value of --ext in --help, in capitals; the description does not name it.
                                 tr("EXT"));
    const QCommandLineOption dryRun({QStringLiteral("n"), QStringLiteral("dry-run")},
                                    tr("List what would be converted, where it would go and why anything "
                                       "would be skipped; convert nothing."));
    const QCommandLineOption json(QStringLiteral("json"), tr("Write one JSON summary to standard output at the end."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")}, tr("Show no progress, only errors."));
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     tr("Also tell each book's start and stages."));
    parser.addOptions({output, beside, jobs, skip, replace, dpi, stallLimit, bookLimit, ext, dryRun, json, quiet, verbose,
                       help, version});
    const QCommandLineOption filesFrom(QStringLiteral("files-from"),
                                       tr("Also take the books and folders listed in FILE, one a line "
                                          "(- reads standard input); may be given more than once."),
                                       //: The value of --files-from in --help, in capitals; the description names it.
                                       tr("FILE"));
    const QCommandLineOption nul({QStringLiteral("0"), QStringLiteral("null")},
                                 tr("The --files-from lists end each path with a NUL byte, as find "
                                    "-print0 writes them."));
    const QCommandLineOption shard(QStringLiteral("shard"),
                                   tr("Convert only share K of N (K from 0): the books whose place in "
                                      "the library sorted by path is K modulo N."),
                                   QStringLiteral("K/N"));
    const QCommandLineOption watch(QStringLiteral("watch"),
                                   tr("Keep converting the books that appear in FOLDER, or are "
                                      "replaced there, until stopped."),
                                   //: The value of --watch in --help, in capitals; the description names it.
                                   tr("FOLDER"));
    // These four are added after --help and --version, so the help text lists them after those
    // two.
    parser.addOptions({filesFrom, nul, shard, watch});
    parser.addPositionalArgument(
        //: The books and folders in --help's list of arguments, in capitals.
        tr("BOOK-OR-FOLDER"), tr("EPUB books, and folders to scan for them with every folder below."),
        //: The books and folders in --help's usage line: the same word as BOOK-OR-FOLDER, then "...".
        tr("BOOK-OR-FOLDER..."));

    // An unknown option or a missing value fails here, before --help is looked at, so "--help
    // --bogus" is a usage error rather than the help.
    if (!parser.parse(arguments))
        return badUsage(parser.errorText());
    Result result;
    // Help is checked before version, and both before every other rule, so --help --version shows
    // the help, and --help with conflicting options still shows it.
    if (parser.isSet(help)) {
        result.outcome = Outcome::ShowHelp;
        result.text = parser.helpText();
        // The usage line names the program as typed, not by the path it was found at.
        // Qt words that line from its own translations, so it is looked up there too
        // (through variables, which keeps Qt's text out of this program's own).
        const char *const qtContext = "QCommandLineParser";
        const char *const usageLine = "Usage: %1";
        const QString usage = QCoreApplication::translate(qtContext, usageLine);
        // Example: run as ./bin/quorvane-convert, the line "Usage: ./bin/quorvane-convert" becomes
        // "Usage: " followed by the application name.
        result.text.replace(usage.arg(arguments.value(0)), usage.arg(QCoreApplication::applicationName()));
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = Outcome::ShowVersion;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
        return result;
    }

    ConvertOptions &options = result.options;
    options.inputs = parser.positionalArguments();
    options.listFiles = parser.values(filesFrom);
    options.nulSeparatedLists = parser.isSet(nul);
    // This is read before the isSet check, so the folder is simply empty when --watch is absent.
    // An empty value given with --watch is refused just below.
    options.watchFolder = parser.value(watch);
    if (parser.isSet(watch)) {
        if (options.watchFolder.isEmpty())
            return badUsage(tr("--watch needs a folder"));
        // The first set option in this order is the one named, by its last name, which is the long
        // form: -n gives "--watch cannot be used with --dry-run".
        for (const QCommandLineOption *other : {&filesFrom, &shard, &dryRun, &json, &skip, &replace}) {
            if (parser.isSet(*other))
                return badUsage(tr("--watch cannot be used with --%1").arg(other->names().constLast()));
        }
        if (!options.inputs.isEmpty())
            return badUsage(tr("--watch takes no other books or folders"));
    } else if (options.inputs.isEmpty() && options.listFiles.isEmpty()) {
        return badUsage(tr("no book or folder given"));
    }
    if (options.nulSeparatedLists && options.listFiles.isEmpty())
        return badUsage(tr("--null needs --files-from"));
    // The assignment stores Shard::parse's answer, and an answer that tests false ends in BadUsage
    // quoting the given text.
    if (parser.isSet(shard) && !(options.shard = Shard::parse(parser.value(shard))))
        return badUsage(tr("--shard needs K/N with 0 <= K < N, such as 0/16, not \"%1\"")
                            .arg(parser.value(shard)));
    if (parser.isSet(output) && parser.isSet(beside))
        return badUsage(tr("--output and --beside cannot be used together"));
    if (parser.isSet(skip) && parser.isSet(replace))
        return badUsage(tr("--skip-existing and --replace cannot be used together"));
    if (parser.isSet(quiet) && parser.isSet(verbose))
        return badUsage(tr("--quiet and --verbose cannot be used together"));
    options.outputFolder = parser.value(output);
    // --output= with an empty value counts as set but is empty, and is refused. Without --output
    // the folder stays empty.
    if (parser.isSet(output) && options.outputFolder.isEmpty())
        return badUsage(tr("--output needs a folder"));
    options.besideBook = parser.isSet(beside);
    // The number is stored and tested in one step. Without --jobs, options.jobs keeps its default.
    if (parser.isSet(jobs) && (options.jobs = positiveNumber(parser.value(jobs))) == 0)
        return badUsage(tr("--jobs needs a whole number of at least 1, not \"%1\"").arg(parser.value(jobs)));
    if (parser.isSet(dpi) && (options.dpi = positiveNumber(parser.value(dpi))) == 0)
        return badUsage(tr("--dpi needs a whole number of at least 1, not \"%1\"").arg(parser.value(dpi)));
    // Unlike --jobs and --dpi, these accept 0, so the failure test is below zero rather than equal
    // to it.
    if (parser.isSet(stallLimit) && (options.stallMinutes = countOrZero(parser.value(stallLimit))) < 0)
        return badUsage(tr("--stall-limit needs a whole number of minutes (0: never), not \"%1\"")
                            .arg(parser.value(stallLimit)));
    if (parser.isSet(bookLimit) && (options.bookMinutes = countOrZero(parser.value(bookLimit))) < 0)
        return badUsage(tr("--book-limit needs a whole number of minutes (0: no limit), not \"%1\"")
                            .arg(parser.value(bookLimit)));
    if (parser.isSet(ext)) {
        // Given extensions replace the defaults rather than adding to them: --ext kepub alone
        // scans only *.kepub.
        options.extensions.clear();
        for (const QString &given : parser.values(ext)) {
            // Only one leading dot is dropped: ".epub" gives "epub", and "." gives the empty text
            // that is refused below.
            const QString extension = given.startsWith(QLatin1Char('.')) ? given.mid(1) : given;
            // The scan takes a wildcard; an extension holding one would widen it unseen.
            if (extension.isEmpty() || extension.contains(QLatin1Char('/')) || extension.contains(QLatin1Char('*'))
                || extension.contains(QLatin1Char('?')))
                return badUsage(tr("--ext needs a plain extension such as epub, not \"%1\"").arg(given));
            options.extensions.append(extension);
        }
    }
    // These flags are plain switches; their conflicts were checked above, so here each is only
    // recorded.
    options.skipExisting = parser.isSet(skip);
    options.dryRun = parser.isSet(dryRun);
    options.json = parser.isSet(json);
    options.quiet = parser.isSet(quiet);
    options.verbose = parser.isSet(verbose);
    // Run is set only here. Every earlier return either named its own outcome or came from
    // badUsage.
    result.outcome = Outcome::Run;
    return result;
}

#include "pages/PageBookWriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

namespace {

// Qt's own remarks (the offscreen platform's runtime folder, SVG features it
// passes over) are not this program's words: the conversion run reports the last
// line on standard error as the reason of a failure.
void onlySevereMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quorvane-pages: %s\n", message.toLocal8Bit().constData());
}

} // namespace

// quorvane-pages: makes a DjVu document from the pages of a picture book (an EPUB
// whose spine lists images or SVG pages). Started by the conversion run, one
// process per book, in its own process group so that stopping the run ends it
// and the DjVuLibre tools it runs.
int main(int argc, char *argv[])
{
    // Pages are drawn off screen; the program never shows a window, also when a
    // display is there, and the tools it starts inherit the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlySevereMessages);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorvane-pages"));
    // Scanned pages can be large; a page of 120 megapixels in 32-bit colour fits.
    QImageReader::setAllocationLimit(512);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes a DjVu document from the pages of a picture book."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The DjVu file to write."), QStringLiteral("file"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("Resolution of the pages (default 300)."),
                                 QStringLiteral("dpi"), QStringLiteral("300"));
    const QCommandLineOption work(QStringLiteral("work-folder"),
                                  QStringLiteral("Folder for the pages while they wait to be bundled."),
                                  QStringLiteral("folder"));
    parser.addOptions({output, dpi, work});
    parser.addPositionalArgument(QStringLiteral("book"), QStringLiteral("The EPUB file."));
    parser.process(application);

    bool dpiOk = false;
    const int resolution = parser.value(dpi).toInt(&dpiOk);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(output) || !dpiOk || resolution < 25
        || resolution > 6000) {
        std::fputs("usage: quorvane-pages [--dpi N] [--work-folder FOLDER] -o OUTPUT.djvu BOOK.epub\n", stderr);
        return 2;
    }

    PageBookWriter writer({parser.positionalArguments().first(), parser.value(output), resolution, parser.value(work)},
                          stdout);
    QObject::connect(&writer, &PageBookWriter::finished, &application, [](int code) { QCoreApplication::exit(code); });
    writer.start();
    return QGuiApplication::exec();
}

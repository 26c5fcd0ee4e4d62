/*
 * Runs a whole conversion with the installed converters. The environment gives the program folder
 * holding pdf2djvu, the launcher is written into a fresh runtime folder, and
 * StartConvertingCommand converts three books from a fake list into a real output folder, two at a
 * time. After runFinished the test checks the single summary message, that only the two DjVu files
 * remain, that djvudump sees each one as a document, and the final row statuses and bar text.
 */
#include "app/FakeBusyPointer.h"
#include "app/FakeInputList.h"
#include "app/FakeOutputMode.h"
#include "app/FakeProgressBar.h"
#include "app/StartConvertingCommand.h"
#include "conversion/ConverterLauncher.h"
#include "conversion/EpubFixture.h"
#include "support/MemorySettingsStore.h"
#include "support/PreinstalledRuntime.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

// djvudump's view of a DjVu file: empty when it is not a document with a page.
QString structureOf(const QString &djvu)
{
    QProcess dump;
    dump.start(QStringLiteral("djvudump"), {djvu});
    // A dump that times out or fails counts as no document, so the caller's isEmpty check covers
    // both cases.
    if (!dump.waitForFinished(60000) || dump.exitCode() != 0)
        return QString();
    const QString structure = QString::fromUtf8(dump.readAllStandardOutput());
    // Both the DJVU form and an INFO chunk must appear; either one alone gives an empty result.
    return structure.contains(QStringLiteral("FORM:DJVU")) && structure.contains(QStringLiteral("INFO")) ? structure
                                                                                                        : QString();
}

} // namespace

// Both real converters, two books side by side, on small books of our own and on a broken one.
class TestConversionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void convertsWithTheRealConverters();
};

void TestConversionEndToEnd::convertsWithTheRealConverters()
{
    const QString programFolder = qEnvironmentVariable("QUORVANE_PROGRAM_DIR");
    QVERIFY2(QFileInfo(programFolder + QStringLiteral("/pdf2djvu/pdf2djvu")).isExecutable(),
             "the build puts pdf2djvu beside the program");
    QVERIFY2(QFileInfo(ConverterLauncher::installedConverter()).isExecutable(), "calibre's ebook-convert is installed");

    TestTree tree;
    // A Cyrillic name with quotes, which must come out unchanged as the name of the DjVu file.
    const QString book = tree.path(QStringLiteral("books/Мой \"first\" book.epub"));
    QDir().mkpath(tree.path(QStringLiteral("books")));
    QVERIFY(EpubFixture::write(book, QStringLiteral("A Test Book"),
                               {QStringLiteral("It was a bright cold day, and the clocks were quiet."),
                                QStringLiteral("Nothing else happened in this short chapter.")}));
    const QString second = tree.path(QStringLiteral("books/second.epub"));
    QVERIFY(EpubFixture::write(second, QStringLiteral("Another Book"),
                               {QStringLiteral("A second chapter for the second converter running beside the first.")}));
    // Plain text under an .epub name, expected to be refused before any converter starts.
    const QString broken = tree.writeFile(QStringLiteral("books/broken.epub"), "this is no zip archive");
    const QString out = tree.makeFolder(QStringLiteral("out"));

    PreinstalledRuntime runtime(tree.path(QStringLiteral("runtime")));
    // A non-empty result is taken to mean the launcher was written.
    QVERIFY(!ConverterLauncher::write(runtime.runtimeFolder()).isEmpty());
    // Keys follow position: book is 1, broken 2 and second 3, which statusesOf(1) and
    // statusesOf(3) rely on below.
    FakeInputList list({book, broken, second});
    FakeOutputMode output;
    output.folder = out;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    MemorySettingsStore settings;
    // Two books at once, so the two good books convert side by side.
    settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("2"));
    StartConvertingCommand run(list, output, bar, pointer, prompts, runtime, settings, programFolder,
                        QStringLiteral("Form1.PushButton2_Click"));
    QSignalSpy finished(&run, &StartConvertingCommand::runFinished);

    run.start();
    // Allows up to 540000 ms, that is nine minutes, for the real converters.
    QVERIFY(finished.wait(540000));

    QCOMPARE(prompts.messages().size(), 1);
    const QStringList lines = prompts.messages().first().split(QLatin1Char('\n'));
    // Four lines: "Done.", a second line not checked here, the failure count and one line for the
    // failed file.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("Done."));
    QCOMPARE(lines.at(2), QStringLiteral("1 of 3 files could not be converted:"));
    // Not an e-book: refused before a converter is started.
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("broken.epub: not an e-book")), qPrintable(lines.at(3)));

    // Only the DjVu files are left, and each is a real document with a page.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("second.djvu"), QStringLiteral("Мой \"first\" book.djvu")}));
    for (const QString &name : {QStringLiteral("Мой \"first\" book.djvu"), QStringLiteral("second.djvu")})
        QVERIFY2(!structureOf(out + QLatin1Char('/') + name).isEmpty(), qPrintable(name));
    // Only the first five characters are compared, so whatever follows "Done " may vary.
    QCOMPARE(list.statusesOf(1).last().left(5), QStringLiteral("Done "));
    QCOMPARE(list.statusesOf(3).last().left(5), QStringLiteral("Done "));
    // The bar is back to its initial text once the run is over.
    QCOMPARE(bar.text(), QStringLiteral("Progress Bar"));
}

QTEST_GUILESS_MAIN(TestConversionEndToEnd)
#include "tst_conversionendtoend.moc"

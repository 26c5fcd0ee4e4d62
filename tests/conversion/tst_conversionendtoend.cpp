/*
 * Runs BatchConversion with the installed ebook-convert and the pdf2djvu found under
 * QUORVANE_PROGRAM_DIR. The inputs are a fixture EPUB whose name has Cyrillic letters, quotes and
 * spaces, and a file that is not a ZIP. After the run the test reads the single summary message
 * line by line. It then checks that the output folder holds only the good book's DjVu and that
 * djvudump sees a DJVU form with an INFO chunk.
 */
#include "BatchConversion.h"
#include "ConverterLauncher.h"
#include "EpubFixture.h"
#include "FakeBusyPointer.h"
#include "FakeInputList.h"
#include "FakeOutputMode.h"
#include "FakeProgressBar.h"
#include "PreinstalledRuntime.h"
#include "ScriptedPrompts.h"
#include "TestTree.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// Both real converters, on a small book of our own and on a broken one.
class TestConversionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void convertsWithTheRealConverters();
};

void TestConversionEndToEnd::convertsWithTheRealConverters()
{
    const QString programFolder = qEnvironmentVariable("QUORVANE_PROGRAM_DIR");
    // Both tools are checked first, so a missing tool fails here with its own message and not as a
    // failed conversion.
    QVERIFY2(QFileInfo(programFolder + QStringLiteral("/pdf2djvu/pdf2djvu")).isExecutable(),
             "the build puts pdf2djvu beside the program");
    QVERIFY2(QFileInfo(ConverterLauncher::installedConverter()).isExecutable(), "calibre's ebook-convert is installed");

    TestTree tree;
    const QString book = tree.path(QStringLiteral("books/Мой \"first\" book.epub"));
    QDir().mkpath(tree.path(QStringLiteral("books")));
    QVERIFY(EpubFixture::write(book, QStringLiteral("A Test Book"),
                               {QStringLiteral("It was a bright cold day, and the clocks were quiet."),
                                QStringLiteral("Nothing else happened in this short chapter.")}));
    const QString broken = tree.writeFile(QStringLiteral("books/broken.epub"), "this is no zip archive");
    const QString out = tree.makeFolder(QStringLiteral("out"));

    PreinstalledRuntime runtime(tree.path(QStringLiteral("runtime")));
    // The launcher is written into the runtime folder; an empty return counts as failure.
    QVERIFY(!ConverterLauncher::write(runtime.runtimeFolder()).isEmpty());
    FakeInputList list({book, broken});
    FakeOutputMode output;
    output.folder = out;
    FakeProgressBar bar;
    FakeBusyPointer pointer;
    ScriptedPrompts prompts;
    BatchConversion run(list, output, bar, pointer, prompts, runtime, programFolder,
                        QStringLiteral("Form1.PushButton2_Click"));

    // No wait follows: the checks read the messages straight away, so start is expected to return
    // only once the run is over.
    run.start();

    QCOMPARE(prompts.messages().size(), 1);
    const QStringList lines = prompts.messages().first().split(QLatin1Char('\n'));
    // The four lines are Done., a second line left unchecked, the failure count, and one line for
    // broken.epub.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("Done."));
    QCOMPARE(lines.at(2), QStringLiteral("1 of 2 files could not be converted:"));
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("broken.epub: ebook-convert made no PDF (exit code ")),
             qPrintable(lines.at(3)));

    // Only the DjVu file is left, and it is a real document with a page.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Мой \"first\" book.djvu")});
    QProcess dump;
    dump.start(QStringLiteral("djvudump"), {out + QStringLiteral("/Мой \"first\" book.djvu")});
    QVERIFY(dump.waitForFinished(60000));
    QCOMPARE(dump.exitCode(), 0);
    const QString structure = QString::fromUtf8(dump.readAllStandardOutput());
    QVERIFY2(structure.contains(QStringLiteral("FORM:DJVU")) && structure.contains(QStringLiteral("INFO")),
             qPrintable(structure));
    // After the run the bar must show its resting text again.
    QCOMPARE(bar.text(), QStringLiteral("Progress Bar"));
}

QTEST_GUILESS_MAIN(TestConversionEndToEnd)
#include "tst_conversionendtoend.moc"

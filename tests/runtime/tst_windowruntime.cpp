/*
 * Builds a program folder holding the runtime archive and a DjVu-stage script, and points TEMP at
 * a test folder. It then drives MainWindow through its widgets: a book is added to the list, the
 * field named Text1 gets the output folder, and the button named PushButton2 is clicked. After the
 * end message appears, the test checks the output, the folder the converter ran from, and that the
 * private folder is empty.
 */
#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "conversion/EpubFixture.h"
#include "conversion/StandInConverter.h"
#include "filelist/InputListView.h"
#include "runtime/ProvisioningRig.h"
#include "runtime/StandInRuntimeArchive.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

// The main window as the program makes it, with no runtime handed in: Start
// Converting unpacks the runtime archive beside the program and removes it again.
class TestWindowRuntime : public QObject
{
    Q_OBJECT

private slots:
    void startConvertingUnpacksTheArchiveBesideTheProgram();
};

void TestWindowRuntime::startConvertingUnpacksTheArchiveBesideTheProgram()
{
    ProvisioningRig::useBuiltEngine();
    TestTree tree;
    const QString program = tree.makeFolder(QStringLiteral("program"));
    const QString temp = tree.makeFolder(QStringLiteral("temp"));
    const QString out = tree.makeFolder(QStringLiteral("out"));
    const QString log = tree.path(QStringLiteral("calls.log"));
    QVERIFY(StandInRuntimeArchive::write(program + QLatin1Char('/') + UnpackedRuntime::archiveName(),
                                         tree.makeFolder(QStringLiteral("stage")), "page from beside the program", log,
                                         tree.path(QStringLiteral("seen.txt"))));
    StandInConverter::write(program + QStringLiteral("/pdf2djvu/pdf2djvu"), StandInConverter::afterOutputOption() + QStringLiteral("cp \"$pdf\" \"$out\""), log);
    // TEMP changes for the whole process, so its old value is kept and put back once the window is
    // gone. isNull tells an unset variable from an empty one.
    const QByteArray savedTemp = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(temp));

    ScriptedPrompts prompts;
    IniSettingsStore settings;
    WindowEnvironment environment;
    environment.programFolder = program;
    environment.desktopFolder = [&] { return out; };
    environment.endProgram = [] {};
    {
        MainWindow form(prompts, settings, environment);
        form.startUp();
        const QString book = tree.makeFolder(QStringLiteral("books")) + QStringLiteral("/tale.epub");
        QVERIFY(EpubFixture::write(book, QStringLiteral("Tale"), {QStringLiteral("Once upon a time.")}));
        form.list().append(book);
        form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(out);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("PushButton2")), Qt::LeftButton);
        // The run goes on from the event loop; its end message closes it.
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.messages().isEmpty(), 60000);
    }
    if (savedTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", savedTemp);

    QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Done.")});
    QCOMPARE(TestTree::readFile(out + QStringLiteral("/tale.djvu")), QByteArray("page from beside the program"));
    const QString privateFolder = temp + QStringLiteral("/quorvane-") + QString::number(::geteuid());
    // The converter ran from the run's own folder, which is gone with everything in it.
    QString converter;
    // The last call whose program ends in /ebook-convert is the one kept.
    for (const StandInConverter::Call &call : StandInConverter::calls(log)) {
        if (call.program.endsWith(QStringLiteral("/ebook-convert")))
            converter = call.program;
    }
    // Its path must start in a run-* folder of the private folder and end in the unpacked
    // converter.
    QVERIFY2(converter.startsWith(privateFolder + QStringLiteral("/run-")) && converter.endsWith(QStringLiteral("/calibre/ebook-convert")),
             qPrintable(converter));
    QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder), QStringList());
}

QTEST_MAIN(TestWindowRuntime)
#include "tst_windowruntime.moc"

#include "MainWindow.h"
#include "IniSettingsStore.h"
#include "InputListView.h"
#include "ProvisioningRig.h"
#include "ScriptedPrompts.h"
#include "StandInConverter.h"
#include "StandInRuntimeArchive.h"
#include "TestTree.h"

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
    StandInConverter::write(program + QStringLiteral("/pdf2djvu/pdf2djvu"), QStringLiteral("cp \"$3\" \"$2\""), log);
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
        form.list().append(tree.writeFile(QStringLiteral("books/tale.epub"), "EPUB"));
        form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(out);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("PushButton2")), Qt::LeftButton);
    }
    if (savedTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", savedTemp);

    QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Done.")});
    QCOMPARE(TestTree::readFile(out + QStringLiteral("/tale.djvu")), QByteArray("page from beside the program"));
    const QString privateFolder = temp + QStringLiteral("/quorvane-") + QString::number(::geteuid());
    QCOMPARE(StandInConverter::calls(log).value(0).program, privateFolder + QStringLiteral("/calibre/ebook-convert"));
    QCOMPARE(ProvisioningRig::entriesOf(privateFolder), QStringList());
}

QTEST_MAIN(TestWindowRuntime)
#include "tst_windowruntime.moc"

#include "app/IniSettingsStore.h"
#include "app/MainWindow.h"
#include "app/StartConvertingCommand.h"
#include "filelist/InputListView.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"
#include "unzip/EngineLibrary.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// The main window run over an installed program folder: the engine library, the
// runtime archive, the second converter's link and the sample books all come
// from the installed layout.
class TestInstalledConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsAnInstalledSampleBook();

private:
    QString m_programFolder;
};

void TestInstalledConversion::initTestCase()
{
    m_programFolder = qEnvironmentVariable("QUORVANE_INSTALLED_PROGRAM_DIR");
    if (m_programFolder.isEmpty())
        QSKIP("QUORVANE_INSTALLED_PROGRAM_DIR names no installed program folder");
    QVERIFY2(QFileInfo(m_programFolder + QStringLiteral("/quorvane")).isExecutable(), qPrintable(m_programFolder));
    // The installed program loads the engine from its own folder; this test runs elsewhere.
    EngineLibrary::setPath(m_programFolder + QStringLiteral("/libquorvaneunzip.so"));
}

void TestInstalledConversion::convertsAnInstalledSampleBook()
{
    const QStringList samples = QDir(m_programFolder + QStringLiteral("/Samples"))
                                    .entryList({QStringLiteral("*.epub")}, QDir::Files, QDir::Name);
    QVERIFY(!samples.isEmpty());

    TestTree work;
    const QString output = work.makeFolder(QStringLiteral("out"));
    qputenv("TEMP", work.makeFolder(QStringLiteral("temp")).toLocal8Bit());

    ScriptedPrompts prompts;
    IniSettingsStore store(work.path(QStringLiteral("settings.conf")));
    WindowEnvironment environment;
    environment.programFolder = m_programFolder;
    environment.desktopFolder = [output] { return output; };
    environment.endProgram = [] {};
    MainWindow form(prompts, store, environment);
    form.startUp();

    const QString book = m_programFolder + QStringLiteral("/Samples/") + samples.first();
    form.list().append(book);
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("PushButton2")), Qt::LeftButton);
    // The run goes on in the event loop until the converters are done.
    QTRY_VERIFY_WITH_TIMEOUT(!form.startConverting().runInProgress(), 300000);

    QVERIFY2(prompts.messages() == QStringList{QStringLiteral("Done.")}, qPrintable(prompts.messages().join(QStringLiteral("\n---\n"))));
    const QString djvu = output + QLatin1Char('/') + QFileInfo(book).completeBaseName() + QStringLiteral(".djvu");
    QProcess dump;
    dump.start(QStringLiteral("djvudump"), {djvu});
    QVERIFY(dump.waitForFinished(60000));
    QVERIFY2(dump.readAllStandardOutput().contains("FORM:DJV"), qPrintable(djvu));
    QCOMPARE(QDir(output).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(work.path(QStringLiteral("temp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .filter(QStringLiteral("quorvane-")).size(),
             1); // the private folder stays, empty of runtime
    // The run's own folder went with the run.
    QCOMPARE(QDir(work.path(QStringLiteral("temp/quorvane-%1")).arg(::getuid()))
                 .entryList({QStringLiteral("run-*")}, QDir::Dirs),
             QStringList());
}

QTEST_MAIN(TestInstalledConversion)
#include "tst_installedconversion.moc"

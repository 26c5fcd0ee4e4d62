#include "Failure.h"
#include "IniSettingsStore.h"
#include "TestTree.h"

#include <QFile>
#include <QtTest>

class TestIniSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storeLivesInTheUsersConfigurationFolder();
    void missingKeyGivesDefaultAsText_data();
    void missingKeyGivesDefaultAsText();
    void storedValueWinsEvenWhenEmpty();
    void readNeverCreatesTheKey();
    void valuesComeBackUnchanged_data();
    void valuesComeBackUnchanged();
    void keysSitFlatInOneSection();
    void writesOfAnotherCopyAreSeenAtOnce();
    void handEditedListValueReadsAsText();
    void unwritableStoreFails_data();
    void unwritableStoreFails();

private:
    QString m_file;
};

void TestIniSettingsStore::init()
{
    m_file = IniSettingsStore::defaultFileName();
    QFile::remove(m_file);
}

void TestIniSettingsStore::storeLivesInTheUsersConfigurationFolder()
{
    QCOMPARE(m_file, QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Marvetta/Quorvane.conf")));
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
    QVERIFY(QFile::exists(m_file));
}

void TestIniSettingsStore::missingKeyGivesDefaultAsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text") << "text" << "epub";
    QTest::newRow("empty text") << "empty" << "";
    QTest::newRow("number one") << "one" << "1";
    QTest::newRow("number zero") << "zero" << "0";
    QTest::newRow("boolean false") << "false" << "False";
    QTest::newRow("boolean true") << "true" << "True";
}

void TestIniSettingsStore::missingKeyGivesDefaultAsText()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Other"), QStringLiteral("x"));
    const QString key = QStringLiteral("Missing");
    QString value;
    if (kind == QLatin1String("text"))
        value = store.ReadSetting(key, "epub");
    else if (kind == QLatin1String("empty"))
        value = store.ReadSetting(key, QString());
    else if (kind == QLatin1String("one"))
        value = store.ReadSetting(key, 1);
    else if (kind == QLatin1String("zero"))
        value = store.ReadSetting(key, 0);
    else
        value = store.ReadSetting(key, kind == QLatin1String("true"));
    QCOMPARE(value, expected);
}

void TestIniSettingsStore::storedValueWinsEvenWhenEmpty()
{
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Text1"), QString());
    QCOMPARE(store.ReadSetting(QStringLiteral("Text1"), "/desktop/"), QString());
}

void TestIniSettingsStore::readNeverCreatesTheKey()
{
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
    QCOMPARE(store.ReadSetting(QStringLiteral("Extension"), "epub"), QStringLiteral("epub"));
    QVERIFY(!TestTree::readFile(m_file).contains("Extension"));

    QFile::remove(m_file);
    store.ReadSetting(QStringLiteral("Extension"), "epub");
    QVERIFY(!QFile::exists(m_file));
}

void TestIniSettingsStore::valuesComeBackUnchanged_data()
{
    QTest::addColumn<QString>("value");
    QString everyCode;
    for (char16_t code = 1; code <= 255; ++code)
        everyCode.append(QChar(code));
    QTest::newRow("path with trailing slash") << "/home/ann/Desktop/";
    QTest::newRow("commas and spaces") << " a, b ,c ";
    QTest::newRow("quotes and backslashes") << "\"x\\y\" 'z'";
    QTest::newRow("at sign first") << "@Variant(x)";
    QTest::newRow("equals and semicolon") << "a=b;c#d";
    QTest::newRow("non-Latin letters") << QStringLiteral(u"/книги/日本/ü");
    QTest::newRow("every byte code") << everyCode;
    QTest::newRow("boolean word") << "True";
}

void TestIniSettingsStore::valuesComeBackUnchanged()
{
    QFETCH(QString, value);
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Snapshot"), value);
    QCOMPARE(IniSettingsStore().ReadSetting(QStringLiteral("Snapshot"), QString()), value);
}

void TestIniSettingsStore::keysSitFlatInOneSection()
{
    IniSettingsStore store;
    store.WriteSetting(QStringLiteral("Option1"), QStringLiteral("True"));
    store.WriteSetting(QStringLiteral("LastFolderDot"), QStringLiteral("/srv"));
    const QByteArray text = TestTree::readFile(m_file);
    QCOMPARE(text.count('['), 1);
    QVERIFY(text.startsWith("[Quorvane]\n"));
    QVERIFY(text.contains("\nOption1=True\n"));
    QVERIFY(text.contains("\nLastFolderDot=/srv\n"));
}

void TestIniSettingsStore::writesOfAnotherCopyAreSeenAtOnce()
{
    IniSettingsStore first;
    IniSettingsStore second;
    first.WriteSetting(QStringLiteral("Extension"), QStringLiteral("epub"));
    QCOMPARE(second.ReadSetting(QStringLiteral("Extension"), QString()), QStringLiteral("epub"));
    second.WriteSetting(QStringLiteral("Extension"), QStringLiteral("fb2"));
    QCOMPARE(first.ReadSetting(QStringLiteral("Extension"), QString()), QStringLiteral("fb2"));

    // Another program rewrites the file behind our back: once with a new size, once
    // keeping the size. A change is noticed by size or modification time.
    auto rewrite = [this](const QByteArray &text, const QDateTime &modified) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.flush();
        if (modified.isValid())
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    rewrite("[Quorvane]\nExtension=mobi\n", QDateTime());
    QCOMPARE(first.ReadSetting(QStringLiteral("Extension"), QString()), QStringLiteral("mobi"));
    rewrite("[Quorvane]\nExtension=azw3\n", QFileInfo(m_file).lastModified().addSecs(5));
    QCOMPARE(first.ReadSetting(QStringLiteral("Extension"), QString()), QStringLiteral("azw3"));
}

void TestIniSettingsStore::handEditedListValueReadsAsText()
{
    QDir().mkpath(QFileInfo(m_file).path());
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Quorvane]\nText1=/data/a,b/\n");
    file.close();
    QCOMPARE(IniSettingsStore().ReadSetting(QStringLiteral("Text1"), QString()), QStringLiteral("/data/a,b/"));
}

void TestIniSettingsStore::unwritableStoreFails_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("configuration folder is a file") << "folder-is-file";
    QTest::newRow("settings file is a folder") << "file-is-folder";
}

void TestIniSettingsStore::unwritableStoreFails()
{
    QFETCH(QString, obstacle);
    TestTree tree;
    QString fileName;
    if (obstacle == QLatin1String("folder-is-file")) {
        fileName = tree.writeFile(QStringLiteral("Marvetta")) + QStringLiteral("/Quorvane.conf");
    } else {
        fileName = tree.makeFolder(QStringLiteral("Marvetta/Quorvane.conf"));
    }
    IniSettingsStore store(fileName);
    try {
        store.WriteSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
        QFAIL("the write was reported as done");
    } catch (const Failure &failure) {
        QVERIFY(failure.description().contains(fileName));
    }
    if (obstacle == QLatin1String("file-is-folder"))
        QVERIFY_THROWS_EXCEPTION(Failure, store.ReadSetting(QStringLiteral("Text1"), QString()));
    else
        QCOMPARE(store.ReadSetting(QStringLiteral("Extension"), "epub"), QStringLiteral("epub"));
}

QTEST_GUILESS_MAIN(TestIniSettingsStore)
#include "tst_inisettingsstore.moc"

/*
 * Checks IniSettingsStore against its file under the user's configuration folder. The tests cover
 * where the file lives, how a default of any type comes back as text, and that reading never
 * writes. They also cover awkward strings surviving a round trip, keys sitting in one section, a
 * change by another writer being seen, and how an unwritable path or a garbage file is handled.
 * init deletes the default file before each test and keeps its path in m_file; tests that pass
 * their own file name use a fresh TestTree folder instead.
 */
#include "app/IniSettingsStore.h"
#include "common/Failure.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QRandomGenerator>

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
    void garbageFileIsReplacedAndSaidOnce_data();
    void garbageFileIsReplacedAndSaidOnce();

private:
    // Path of the default settings file, set by init for each test.
    QString m_file;
};

void TestIniSettingsStore::init()
{
    m_file = IniSettingsStore::defaultFileName();
    QFile::remove(m_file);
}

void TestIniSettingsStore::storeLivesInTheUsersConfigurationFolder()
{
    // QDir::cleanPath folds a doubled slash, so a trailing slash in XDG_CONFIG_HOME does not
    // change the expected path.
    QCOMPARE(m_file, QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Marvetta/Quorvane.conf")));
    IniSettingsStore store;
    store.writeSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
    // The file exists once the first value is written.
    QVERIFY(QFile::exists(m_file));
}

// Defaults of several C++ types all come back as text: numbers as digits, and booleans as True and
// False with a capital letter.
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
    // Another key is written first, so the file exists and only this one key is missing.
    store.writeSetting(QStringLiteral("Other"), QStringLiteral("x"));
    const QString key = QStringLiteral("Missing");
    QString value;
    // The last branch passes a bool, which is true only for the true row.
    if (kind == QLatin1String("text"))
        value = store.readSetting(key, "epub");
    else if (kind == QLatin1String("empty"))
        value = store.readSetting(key, QString());
    else if (kind == QLatin1String("one"))
        value = store.readSetting(key, 1);
    else if (kind == QLatin1String("zero"))
        value = store.readSetting(key, 0);
    else
        value = store.readSetting(key, kind == QLatin1String("true"));
    QCOMPARE(value, expected);
}

void TestIniSettingsStore::storedValueWinsEvenWhenEmpty()
{
    IniSettingsStore store;
    store.writeSetting(QStringLiteral("Text1"), QString());
    // An empty stored text is returned as it is, not replaced by the default.
    QCOMPARE(store.readSetting(QStringLiteral("Text1"), "/desktop/"), QString());
}

void TestIniSettingsStore::readNeverCreatesTheKey()
{
    IniSettingsStore store;
    store.writeSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
    QCOMPARE(store.readSetting(QStringLiteral("Extension"), "epub"), QStringLiteral("epub"));
    // The default is returned without the key being written into the file.
    QVERIFY(!TestTree::readFile(m_file).contains("Extension"));

    QFile::remove(m_file);
    // With the file gone, a read must not create it again.
    store.readSetting(QStringLiteral("Extension"), "epub");
    QVERIFY(!QFile::exists(m_file));
}

// Cases hold characters that mean something in INI text, non-Latin letters, a word that could be
// taken for a boolean, and one string with every code from 1 to 255 (0 is left out by starting at
// 1).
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
    store.writeSetting(QStringLiteral("Snapshot"), value);
    // A second, newly made store reads the value back, so it has to come from the file.
    QCOMPARE(IniSettingsStore().readSetting(QStringLiteral("Snapshot"), QString()), value);
}

void TestIniSettingsStore::keysSitFlatInOneSection()
{
    IniSettingsStore store;
    store.writeSetting(QStringLiteral("Option1"), QStringLiteral("True"));
    store.writeSetting(QStringLiteral("LastFolderDot"), QStringLiteral("/srv"));
    const QByteArray text = TestTree::readFile(m_file);
    // One bracket in the whole file means there is a single section header, and both keys are
    // plain Key=Value lines under it.
    QCOMPARE(text.count('['), 1);
    QVERIFY(text.startsWith("[Quorvane]\n"));
    QVERIFY(text.contains("\nOption1=True\n"));
    QVERIFY(text.contains("\nLastFolderDot=/srv\n"));
}

void TestIniSettingsStore::writesOfAnotherCopyAreSeenAtOnce()
{
    // Two stores on the same default file each see the other's write on the next read.
    IniSettingsStore first;
    IniSettingsStore second;
    first.writeSetting(QStringLiteral("Extension"), QStringLiteral("epub"));
    QCOMPARE(second.readSetting(QStringLiteral("Extension"), QString()), QStringLiteral("epub"));
    second.writeSetting(QStringLiteral("Extension"), QStringLiteral("fb2"));
    QCOMPARE(first.readSetting(QStringLiteral("Extension"), QString()), QStringLiteral("fb2"));

    // Another program rewrites the file behind our back: once with a new size, once
    // keeping the size. A change is noticed by size or modification time.
    auto rewrite = [this](const QByteArray &text, const QDateTime &modified) {
        QFile file(m_file);
        // Truncate replaces the whole content.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Flushing before setting the time keeps buffered bytes from being written after it and
        // moving the modification time again.
        file.flush();
        if (modified.isValid())
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // mobi is one letter longer than fb2, so the file's size changes and no time is set.
    rewrite("[Quorvane]\nExtension=mobi\n", QDateTime());
    QCOMPARE(first.readSetting(QStringLiteral("Extension"), QString()), QStringLiteral("mobi"));
    // azw3 has as many letters as mobi, so the size stays the same and only the modification time,
    // moved 5 seconds on, shows the change.
    rewrite("[Quorvane]\nExtension=azw3\n", QFileInfo(m_file).lastModified().addSecs(5));
    QCOMPARE(first.readSetting(QStringLiteral("Extension"), QString()), QStringLiteral("azw3"));
}

void TestIniSettingsStore::handEditedListValueReadsAsText()
{
    // init removed only the file, so the folder may not exist yet.
    QDir().mkpath(QFileInfo(m_file).path());
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Quorvane]\nText1=/data/a,b/\n");
    file.close();
    // The comma does not split the value; it reads back as the one string written.
    QCOMPARE(IniSettingsStore().readSetting(QStringLiteral("Text1"), QString()), QStringLiteral("/data/a,b/"));
}

// Two ways the settings path cannot be a file: a file stands where its folder should be, or a
// folder stands at the file's own path.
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
        // The folder part of the path is written as a plain file, so the settings path lies
        // beneath a file.
        fileName = tree.writeFile(QStringLiteral("Marvetta")) + QStringLiteral("/Quorvane.conf");
    } else {
        fileName = tree.makeFolder(QStringLiteral("Marvetta/Quorvane.conf"));
    }
    IniSettingsStore store(fileName);
    try {
        store.writeSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
        // Reached only when writeSetting returns instead of throwing Failure.
        QFAIL("the write was reported as done");
    } catch (const Failure &failure) {
        // The failure's description names the file it could not write.
        QVERIFY(failure.description().contains(fileName));
    }
    // After the failed write, reading a path that is a folder throws, while a path under a file
    // reads as missing and gives the default.
    if (obstacle == QLatin1String("file-is-folder"))
        QVERIFY_THROWS_EXCEPTION(Failure, store.readSetting(QStringLiteral("Text1"), QString()));
    else
        QCOMPARE(store.readSetting(QStringLiteral("Extension"), "epub"), QStringLiteral("epub"));
}

void TestIniSettingsStore::garbageFileIsReplacedAndSaidOnce_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<bool>("readFirst");
    // 4096 bytes from a generator seeded with 12, so every run gets the same bytes.
    QByteArray randomBytes(4096, 0);
    QRandomGenerator generator(12);
    for (char &byte : randomBytes)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes, saved first") << randomBytes << false;
    QTest::newRow("random bytes, read first") << randomBytes << true;
    QTest::newRow("broken section header") << QByteArray("[Quorvane\n\xff\xfe=\x01\n") << false;
}

// Starts from a file of garbage, optionally reads first, then writes two keys. It expects the file
// to hold only those keys, with exactly one message saying the old file could not be read.
void TestIniSettingsStore::garbageFileIsReplacedAndSaidOnce()
{
    QFETCH(QByteArray, garbage);
    QFETCH(bool, readFirst);
    TestTree tree;
    const QString fileName = tree.writeFile(QStringLiteral("Marvetta/Quorvane.conf"), garbage);
    ScriptedPrompts prompts;
    IniSettingsStore store(fileName, &prompts);

    // An unreadable file reads as missing, so the default comes back.
    if (readFirst)
        QCOMPARE(store.readSetting(QStringLiteral("Text1"), "/default/"), QStringLiteral("/default/"));
    store.writeSetting(QStringLiteral("Text1"), QStringLiteral("/out/"));
    store.writeSetting(QStringLiteral("Option1"), QStringLiteral("True"));

    // A separate store on the same file sees the first write.
    QCOMPARE(IniSettingsStore(fileName).readSetting(QStringLiteral("Text1"), QString()), QStringLiteral("/out/"));
    // The rewritten file, checked next, lists Option1 before Text1 although Text1 was written
    // first.
    QCOMPARE(store.readSetting(QStringLiteral("Option1"), QString()), QStringLiteral("True"));
    // Nothing of the old bytes lives on as keys of their own.
    QCOMPARE(TestTree::readFile(fileName), QByteArray("[Quorvane]\nOption1=True\nText1=/out/\n"));
    const QStringList messages = prompts.messages();
    // One message in all, whether the garbage was met on a read or on the first of two writes.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("The settings file ") + fileName + QStringLiteral(" could not be read")),
             qPrintable(messages.first()));
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestIniSettingsStore)
#include "tst_inisettingsstore.moc"

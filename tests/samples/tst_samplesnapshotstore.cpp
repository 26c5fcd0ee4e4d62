/*
 * Checks that scrambled snapshot texts come back unchanged through IniSettingsStore's settings
 * file, and that a snapshot recorded through one store loads through another store opened on the
 * same file. Each case writes with one store object and reads with a separate one, so the value is
 * read by a store that did not write it.
 */
#include "app/IniSettingsStore.h"
#include "app/samples/SampleFiles.h"
#include "app/samples/TextScrambling.h"
#include "samples/PathList.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QtTest>

// How error reports name the load command.
static const QString LoadSamplesTag = QStringLiteral("Form1.PushButton7_Click");

// The scrambled sample list holds every code from 1 to 255, control characters,
// commas and quotes included: it must come back unchanged from the real settings file.
class TestSampleSnapshotStore : public QObject
{
    Q_OBJECT

private slots:
    void scrambledTextsSurviveTheSettingsFile_data();
    void scrambledTextsSurviveTheSettingsFile();
    void recordedSamplesLoadAfterARestart();
};

void TestSampleSnapshotStore::scrambledTextsSurviveTheSettingsFile_data()
{
    QTest::addColumn<QString>("stored");

    // Every code from 1 to 255 as Latin-1 characters, the whole range a scrambled text can hold.
    QByteArray every;
    for (int code = 1; code <= 255; ++code)
        every.append(static_cast<char>(code));
    QTest::newRow("every code") << QString::fromLatin1(every);
    // Texts that a settings file reader could trim, or take for a typed value or a list.
    QTest::newRow("spaces at both ends") << QStringLiteral("  a  ");
    QTest::newRow("looks like a typed value") << QStringLiteral("@ByteArray(x)");
    QTest::newRow("looks like a list") << QStringLiteral("a,b,c");
    // Each code also alone, so a failing row names the exact code.
    for (int code = 1; code <= 255; ++code) {
        const QString single(QChar(static_cast<char16_t>(code)));
        QTest::addRow("code %d alone", code) << single;
    }
}

void TestSampleSnapshotStore::scrambledTextsSurviveTheSettingsFile()
{
    QFETCH(QString, stored);
    TestTree tree;
    IniSettingsStore writer(tree.path(QStringLiteral("Quorvane.conf")));
    writer.writeSetting(QStringLiteral("Snapshot"), stored);
    IniSettingsStore reader(tree.path(QStringLiteral("Quorvane.conf")));
    QCOMPARE(reader.readSetting(QStringLiteral("Snapshot"), QString()), stored);
}

void TestSampleSnapshotStore::recordedSamplesLoadAfterARestart()
{
    TestTree tree;
    // A program path with Cyrillic and Greek letters, a comma and quotes.
    const QString program = tree.path(QStringLiteral(u"Программы/Κβορβέιν, \"1\""));
    const QStringList books = {tree.writeFile(QStringLiteral(u"Программы/Κβορβέιν, \"1\"/Samples/Книга 1.epub")),
                               tree.writeFile(QStringLiteral(u"Программы/Κβορβέιν, \"1\"/Samples/書籍.epub"))};
    const QString file = tree.path(QStringLiteral("Quorvane.conf"));
    ScriptedPrompts prompts;
    {
        IniSettingsStore store(file);
        SampleFiles(store, prompts, program, LoadSamplesTag).recordSnapshot();
    }

    IniSettingsStore store(file);
    SampleFiles samples(store, prompts, program, LoadSamplesTag);
    QVERIFY(samples.isSnapshotRecorded());
    PathList list;
    samples.load(list);
    list.items.sort();
    QStringList expected = books;
    expected.sort();
    QCOMPARE(list.items, expected);
    // No error report was shown during the load.
    QVERIFY(prompts.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestSampleSnapshotStore)
#include "tst_samplesnapshotstore.moc"

/*
 * Tests how SampleFiles records the sample folder's files once and later adds them to a path list.
 * Each case builds a throwaway folder tree, an in-memory settings store and scripted prompts, then
 * calls recordSnapshot, isSnapshotRecorded and load in the order start-up and the load command
 * would. The recorded list is kept under the "Snapshot" setting as full paths joined by '|' and
 * scrambled with snapshotKey(), so the helpers unscramble it to compare paths and read back which
 * prompts were shown, in order. Failures are caused by overfilling the stored text or by making
 * the store throw on reads or writes.
 */
#include "app/samples/SampleFiles.h"
#include "app/samples/TextScrambling.h"
#include "common/ApplicationTitle.h"
#include "common/Failure.h"
#include "samples/PathList.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QFile>
#include <QtTest>

// How error reports name the load command.
static const QString LoadSamplesTag = QStringLiteral("Form1.PushButton7_Click");

namespace {

// The yes/no question load asks after adding files; cases compare the shown text to it word for
// word.
const QString Question = QStringLiteral(
    "Would you like this software to open the folder where these sample files are stored "
    "(so that you can view them before working with them)?");

QStringList sorted(QStringList texts)
{
    // Sorts the copy it was given, so cases compare sets of paths without relying on the order in
    // which the folder is listed.
    texts.sort();
    return texts;
}

QStringList recordedPaths(MemorySettingsStore &store)
{
    // A missing key reads as an empty text, which unscrambles to an empty text.
    const QString plain = unscrambleText(store.values.value(QStringLiteral("Snapshot")), snapshotKey());
    // Splitting an empty text would give one empty entry, so an empty snapshot becomes an empty
    // list instead.
    return plain.isEmpty() ? QStringList() : plain.split(QLatin1Char('|'));
}

QStringList askedKinds(const ScriptedPrompts &prompts)
{
    // Kinds in the order the prompts were shown, such as "question" followed by "open".
    QStringList kinds;
    for (const ScriptedPrompts::Asked &entry : prompts.asked)
        kinds.append(entry.kind);
    return kinds;
}

// A program folder below the tree with the given sample files; returns their full paths.
QStringList makeSamples(TestTree &tree, const QString &programFolder, const QStringList &names)
{
    QStringList paths;
    // writeFile returns the full path of each file it creates; these are the paths the snapshot is
    // expected to hold.
    for (const QString &name : names)
        paths.append(tree.writeFile(programFolder + QStringLiteral("/Samples/") + name));
    return paths;
}

} // namespace

// Each _data slot feeds rows to the slot of the same name without the suffix, which runs once per
// row.
class TestSampleFiles : public QObject
{
    Q_OBJECT

private slots:
    void recordingWritesTheScrambledListOfTheFolderFiles_data();
    void recordingWritesTheScrambledListOfTheFolderFiles();
    void firstStartRecordsOnceAndLoadingListsOnlyTheRecordedFiles();
    void loadingTwiceAddsNothingTheSecondTimeAndAsksBothTimes();
    void recordedFileDeletedSinceIsSkipped();
    void listedCheckIsExactAndCaseSensitive();
    void nothingToRecord_data();
    void nothingToRecord();
    void noSnapshotKeyAddsNothingAndStillAsks();
    void loadingFailureIsReportedAtStep100_data();
    void loadingFailureIsReportedAtStep100();
    void recordingFailureReachesTheCaller();
};

void TestSampleFiles::recordingWritesTheScrambledListOfTheFolderFiles_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::newRow("plain program folder") << QStringLiteral("Quorvane");
    // Non-Latin letters and a space in the program path check that full paths survive scrambling,
    // which works on their UTF-8 bytes.
    QTest::newRow("program folder with non-Latin letters and a space") << QStringLiteral(u"Программы/Кворвейн 1");
}

void TestSampleFiles::recordingWritesTheScrambledListOfTheFolderFiles()
{
    QFETCH(QString, programFolder);
    TestTree tree;
    // Only plain files directly in Samples are expected: a name with a space, one without an
    // extension, a hidden one and a Cyrillic one.
    const QStringList expected = makeSamples(
        tree, programFolder,
        {QStringLiteral("a.epub"), QStringLiteral("b b.epub"), QStringLiteral("README"),
         QStringLiteral(".hidden.epub"), QStringLiteral(u"Книга.epub")});
    // A file one folder deeper, which must not be recorded.
    tree.writeFile(programFolder + QStringLiteral("/Samples/More/below.epub"));

    MemorySettingsStore store;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(programFolder), LoadSamplesTag);
    samples.recordSnapshot();

    const QString stored = store.values.value(QStringLiteral("Snapshot"));
    // A file name must not appear in plain form in the stored text, which shows the text is
    // scrambled.
    QVERIFY(!stored.contains(QStringLiteral("a.epub")));
    QCOMPARE(sorted(recordedPaths(store)), sorted(expected));
    QVERIFY(samples.isSnapshotRecorded());
    // Recording shows no prompt at all.
    QVERIFY(prompts.asked.isEmpty());
}

void TestSampleFiles::firstStartRecordsOnceAndLoadingListsOnlyTheRecordedFiles()
{
    TestTree tree;
    const QStringList recorded = makeSamples(
        tree, QStringLiteral("app"), {QStringLiteral("one.epub"), QStringLiteral("two.epub"), QStringLiteral("three.epub")});
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);

    // What start-up does at every start.
    const auto startUp = [&samples] {
        // Records only while isSnapshotRecorded still reports false.
        if (!samples.isSnapshotRecorded())
            samples.recordSnapshot();
    };
    startUp();
    const QString first = store.values.value(QStringLiteral("Snapshot"));
    // A file added after the first start must not reach the snapshot: the second start sees a
    // recorded snapshot and skips recording.
    makeSamples(tree, QStringLiteral("app"), {QStringLiteral("later.epub")});
    startUp();
    QCOMPARE(store.values.value(QStringLiteral("Snapshot")), first);

    PathList list;
    samples.load(list);
    // load adds the recorded files only, so later.epub stays out although it is now in the folder.
    QCOMPARE(sorted(list.items), sorted(recorded));
}

void TestSampleFiles::loadingTwiceAddsNothingTheSecondTimeAndAsksBothTimes()
{
    TestTree tree;
    const QStringList recorded =
        makeSamples(tree, QStringLiteral("app"), {QStringLiteral("x.epub"), QStringLiteral("y.epub")});
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    // The first load's question is answered yes, the second's no.
    prompts.yesNoAnswers = {true, false};
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);
    samples.recordSnapshot();

    PathList list;
    samples.load(list);
    QCOMPARE(sorted(list.items), sorted(recorded));
    // The second load adds nothing, because every recorded path is already in the list.
    samples.load(list);
    QCOMPARE(sorted(list.items), sorted(recorded));

    // Yes to the first question brings the "open" prompt with the Samples folder path ending in
    // "/"; no to the second brings none.
    QCOMPARE(askedKinds(prompts),
             (QStringList{QStringLiteral("question"), QStringLiteral("open"), QStringLiteral("question")}));
    QCOMPARE(prompts.asked.at(0).title, applicationTitle());
    QCOMPARE(prompts.asked.at(0).text, Question);
    QCOMPARE(prompts.asked.at(1).text, tree.path(QStringLiteral("app/Samples/")));
    QCOMPARE(prompts.asked.at(2).text, Question);
}

void TestSampleFiles::recordedFileDeletedSinceIsSkipped()
{
    TestTree tree;
    const QStringList recorded =
        makeSamples(tree, QStringLiteral("app"), {QStringLiteral("kept.epub"), QStringLiteral("gone.epub")});
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);
    samples.recordSnapshot();
    // The snapshot still names gone.epub, but load skips it because the file no longer exists.
    QVERIFY(QFile::remove(tree.path(QStringLiteral("app/Samples/gone.epub"))));

    PathList list;
    samples.load(list);
    QCOMPARE(list.items, QStringList{tree.path(QStringLiteral("app/Samples/kept.epub"))});
    // Only the question is shown; no folder is opened.
    QCOMPARE(askedKinds(prompts), QStringList{QStringLiteral("question")});
}

void TestSampleFiles::listedCheckIsExactAndCaseSensitive()
{
    TestTree tree;
    makeSamples(tree, QStringLiteral("app"), {QStringLiteral("same.epub"), QStringLiteral("case.epub")});
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);
    samples.recordSnapshot();

    const QString same = tree.path(QStringLiteral("app/Samples/same.epub"));
    const QString caseDiffers = tree.path(QStringLiteral("app/Samples/CASE.epub"));
    PathList list;
    // The list already holds one recorded path exactly and one that differs from a recorded path
    // only in case.
    list.items = {same, caseDiffers};
    samples.load(list);

    // same.epub is not added twice, while case.epub is appended after the existing entries because
    // CASE.epub does not match it; the existing order is kept.
    QCOMPARE(list.items, (QStringList{same, caseDiffers, tree.path(QStringLiteral("app/Samples/case.epub"))}));
}

void TestSampleFiles::nothingToRecord_data()
{
    QTest::addColumn<QStringList>("entries"); // below the program folder; a trailing "/" makes a folder

    // A plain file in the program folder, but no Samples folder.
    QTest::newRow("no sample folder") << QStringList{QStringLiteral("quorvane")};
    QTest::newRow("empty sample folder") << QStringList{QStringLiteral("Samples/")};
    // Samples holds only a subfolder, whose files are not recorded.
    QTest::newRow("subfolders only") << QStringList{QStringLiteral("Samples/Inner/book.epub")};
}

void TestSampleFiles::nothingToRecord()
{
    QFETCH(QStringList, entries);
    TestTree tree;
    for (const QString &entry : std::as_const(entries)) {
        // Entries ending in "/" become folders, all others become files.
        if (entry.endsWith(QLatin1Char('/')))
            tree.makeFolder(QStringLiteral("app/") + entry);
        else
            tree.writeFile(QStringLiteral("app/") + entry);
    }
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);

    samples.recordSnapshot();
    // An empty snapshot is still written, yet isSnapshotRecorded stays false, so the start-up
    // check records again at the next start.
    QVERIFY(store.values.contains(QStringLiteral("Snapshot")));
    QCOMPARE(store.values.value(QStringLiteral("Snapshot")), QString());
    QVERIFY(!samples.isSnapshotRecorded()); // so the next start tries again

    PathList list;
    samples.load(list);
    // load adds nothing but still asks the question.
    QVERIFY(list.items.isEmpty());
    QCOMPARE(askedKinds(prompts), QStringList{QStringLiteral("question")});
}

void TestSampleFiles::noSnapshotKeyAddsNothingAndStillAsks()
{
    TestTree tree;
    makeSamples(tree, QStringLiteral("app"), {QStringLiteral("never-recorded.epub")});
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    prompts.yesNoAnswers = {true};
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);

    PathList list;
    // load with nothing ever recorded adds nothing and does not create the "Snapshot" key.
    samples.load(list);
    QVERIFY(list.items.isEmpty());
    QVERIFY(!store.values.contains(QStringLiteral("Snapshot")));
    // The question is still asked, and a yes still opens the folder.
    QCOMPARE(askedKinds(prompts), (QStringList{QStringLiteral("question"), QStringLiteral("open")}));
}

void TestSampleFiles::loadingFailureIsReportedAtStep100_data()
{
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<bool>("storeFails");

    // One character over MaximumScrambleLength makes unscrambling fail; the second row makes every
    // settings read throw instead.
    QTest::newRow("recorded text over the length limit") << QString(MaximumScrambleLength + 1, QLatin1Char('x')) << false;
    QTest::newRow("settings cannot be read") << QString() << true;
}

void TestSampleFiles::loadingFailureIsReportedAtStep100()
{
    QFETCH(QString, snapshot);
    QFETCH(bool, storeFails);
    TestTree tree;
    MemorySettingsStore store;
    // Seeds the stored snapshot before SampleFiles reads it.
    store.values.insert(QStringLiteral("Snapshot"), snapshot);
    store.failReads = storeFails;
    ScriptedPrompts prompts;
    prompts.yesNoAnswers = {true};
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);

    PathList list;
    // A path placed by hand, which the failed load must leave alone.
    list.items = {QStringLiteral("/kept/by/hand.epub")};
    samples.load(list);

    // The whole command is one step: the report ends it, no question follows.
    QCOMPARE(askedKinds(prompts), QStringList{QStringLiteral("message")});
    // The report is titled "Application Error" and its text names the load command's tag with step
    // 100.
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Application Error"));
    QVERIFY2(prompts.asked.first().text.contains(
                 QStringLiteral("\r\nin Quorvane2021/08/31.Form1.PushButton7_Click at line 100\r\r")),
             qPrintable(prompts.asked.first().text));
    // The list is unchanged by the failed load.
    QCOMPARE(list.items, QStringList{QStringLiteral("/kept/by/hand.epub")});
}

void TestSampleFiles::recordingFailureReachesTheCaller()
{
    TestTree tree;
    makeSamples(tree, QStringLiteral("app"), {QStringLiteral("a.epub")});
    MemorySettingsStore store;
    // Every write throws.
    store.failWrites = true;
    ScriptedPrompts prompts;
    SampleFiles samples(store, prompts, tree.path(QStringLiteral("app")), LoadSamplesTag);

    // The Failure leaves recordSnapshot instead of being reported in a prompt.
    QVERIFY_THROWS_EXCEPTION(Failure, samples.recordSnapshot());
    // The throwing write never stores the value, so no key exists afterwards.
    QVERIFY(!store.values.contains(QStringLiteral("Snapshot")));
    QVERIFY(prompts.asked.isEmpty()); // the start-up trap reports it, not this class
}

QTEST_GUILESS_MAIN(TestSampleFiles)
#include "tst_samplefiles.moc"

// The unzip object against the stand-in engine.

#include "common/Failure.h"
#include "unzip/cUnzip.h"
#include "unzip/EngineLibrary.h"
#include "unzip/StandIn.h"

#include <QtTest>

#include <functional>

namespace {

// One boolean property of the unzip object: the row name, its getter and setter, and a member
// pointer to the matching UnzipOptions field. The pointer lets the test check both the stored
// value and what the engine received.
struct BooleanOption
{
    const char *name;
    std::function<bool(const cUnzip &)> read;
    std::function<void(cUnzip &, bool)> write;
    int32_t UnzipOptions::*field;
};

// Built once on first use. Each of its eight rows becomes one data row of booleanOptions.
const QList<BooleanOption> &booleanOptionTable()
{
    static const QList<BooleanOption> options {
        {"ExtractOnlyNewer", &cUnzip::ExtractOnlyNewer, &cUnzip::setExtractOnlyNewer, &UnzipOptions::ExtractOnlyNewer},
        {"SpaceToUnderScore", &cUnzip::SpaceToUnderScore, &cUnzip::setSpaceToUnderScore,
         &UnzipOptions::SpaceToUnderScore},
        {"PromptToOverwrite", &cUnzip::PromptToOverwrite, &cUnzip::setPromptToOverwrite,
         &UnzipOptions::PromptToOverwrite},
        {"TestZip", &cUnzip::TestZip, &cUnzip::setTestZip, &UnzipOptions::TestZip},
        {"UseFolderNames", &cUnzip::UseFolderNames, &cUnzip::setUseFolderNames, &UnzipOptions::UseFolderNames},
        {"OverwriteExisting", &cUnzip::OverwriteExisting, &cUnzip::setOverwriteExisting,
         &UnzipOptions::OverwriteExisting},
        {"ConvertCRToCRLF", &cUnzip::ConvertCRToCRLF, &cUnzip::setConvertCRToCRLF, &UnzipOptions::ConvertCRToCRLF},
        {"CaseSensitiveFileNames", &cUnzip::CaseSensitiveFileNames, &cUnzip::setCaseSensitiveFileNames,
         &UnzipOptions::CaseSensitiveFileNames},
    };
    return options;
}

// Returns the number of the Failure the call raises, or 0 when it returns normally. Any other
// exception passes through.
template<typename Call>
int failureNumber(Call call)
{
    try {
        call();
    } catch (const Failure &failure) {
        return failure.number();
    }
    return 0;
}

} // namespace

class TestCUnzip : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void booleanOptions_data();
    void booleanOptions();
    void messageLevelIsStoredUnchanged();
    void directoryFillsTheTable();
    void directoryAppendsAndZipFileClears();
    void unzipNames_data();
    void unzipNames();
    void unzipWithoutZipFile();
    void unzipResult_data();
    void unzipResult();
    void tooManySelectedNames_data();
    void tooManySelectedNames();
    void indexOutOfRange_data();
    void indexOutOfRange();
    void packedSize_data();
    void packedSize();
    void eventDefaults();
    void eventAnswers();
    void failureKeepsListedEntries();
    void version();

private:
    // Lists the given entries through the stand-in.
    void list(cUnzip &unzip, const std::vector<StandInAction> &entries);

    // Recreated by init before each test function.
    std::unique_ptr<StandIn> m_standIn;
};

void TestCUnzip::init()
{
    m_standIn = std::make_unique<StandIn>();
}

// Scripts the entries as DirectoryEntry callbacks, then lists. The scripted status defaults to 0,
// which Directory must return.
void TestCUnzip::list(cUnzip &unzip, const std::vector<StandInAction> &entries)
{
    m_standIn->script(entries);
    QCOMPARE(unzip.Directory(), 0);
}

void TestCUnzip::booleanOptions_data()
{
    QTest::addColumn<int>("option");
    for (int i = 0; i < booleanOptionTable().size(); ++i)
        QTest::newRow(booleanOptionTable().at(i).name) << i;
}

// Each option starts false with its field at 0, and the getter and field follow every set. Then a
// set value must reach the engine unchanged.
void TestCUnzip::booleanOptions()
{
    QFETCH(int, option);
    const BooleanOption &o = booleanOptionTable().at(option);
    cUnzip unzip;
    QCOMPARE(o.read(unzip), false);
    QCOMPARE(unzip.Options().Values.*o.field, 0);
    o.write(unzip, true);
    QCOMPARE(unzip.Options().Values.*o.field, 1);
    QCOMPARE(o.read(unzip), true);
    o.write(unzip, false);
    QCOMPARE(unzip.Options().Values.*o.field, 0);
    QCOMPARE(o.read(unzip), false);

    // The engine receives the option as stored.
    o.write(unzip, true);
    // A zip file must be set, or Unzip never calls the engine (see unzipWithoutZipFile). The
    // result of Unzip is not needed here.
    unzip.setZipFile(QStringLiteral("a.zip"));
    unzip.Unzip();
    QCOMPARE(m_standIn->record().options.*o.field, 1);
}

void TestCUnzip::messageLevelIsStoredUnchanged()
{
    cUnzip unzip;
    QCOMPARE(unzip.MessageLevel(), 0);
    // Negative values and the largest int32 are stored as given, without clamping.
    for (qint32 level : {7, -5, 0x7fffffff}) {
        unzip.setMessageLevel(level);
        QCOMPARE(unzip.MessageLevel(), level);
        QCOMPARE(unzip.Options().Values.MessageLevel, level);
    }
}

void TestCUnzip::directoryFillsTheTable()
{
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("/tmp/archive.zip"));
    // The first entry is 1000 bytes with ratio 40, CRC 0xcafe, method Deflated and encryption flag
    // 'E'. "DLLs/" is a folder entry. The third entry is 5 bytes with ratio 100.
    list(unzip, {m_standIn->entry("a/b/c.txt", 1000, 40, 0xcafe, "Deflated", 'E'), m_standIn->entry("DLLs/"),
                 m_standIn->entry("top.txt", 5, 100, 7, "Stored")});
    const StandInRecord &record = m_standIn->record();
    QCOMPARE(record.options.ListOnly, 1);
    QCOMPARE(QByteArray(record.archivePath), QByteArray("/tmp/archive.zip"));
    // Listing sends no extraction folder.
    QCOMPARE(QByteArray(record.extractFolder), QByteArray());
    QCOMPARE(record.inclusionCount, 0);

    // Folder entries arrive without a name and are left out.
    QCOMPARE(unzip.FileCount(), 2);
    // The file name is the last path component, and the directory is the rest without its trailing
    // slash.
    QCOMPARE(unzip.Filename(1), QStringLiteral("c.txt"));
    QCOMPARE(unzip.FileDirectory(1), QStringLiteral("a/b"));
    QCOMPARE(unzip.FileSize(1), 1000);
    QCOMPARE(unzip.FileCompressionRatio(1), 40);
    // The packed size is size times ratio divided by 100: 1000 × 40 / 100 = 400.
    QCOMPARE(unzip.FilePackedSize(1), 400);
    QCOMPARE(unzip.FileCRC(1), 0xcafeu);
    QCOMPARE(unzip.FileCompressionMethod(1), QStringLiteral("Deflated"));
    QCOMPARE(unzip.FileEncrypted(1), true);
    QCOMPARE(unzip.FileDate(1), QDateTime(QDate(2021, 7, 14), QTime(9, 30)));
    // Every newly listed entry starts out selected.
    QCOMPARE(unzip.FileSelected(1), true);
    QCOMPARE(unzip.Filename(2), QStringLiteral("top.txt"));
    QCOMPARE(unzip.FileDirectory(2), QString());
    QCOMPARE(unzip.FileEncrypted(2), false);
}

// Listing again appends to the table, 2 + 2 = 4 entries, so index 3 is the second listing's first
// entry. Only setZipFile clears the table.
void TestCUnzip::directoryAppendsAndZipFileClears()
{
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    list(unzip, {m_standIn->entry("1.txt"), m_standIn->entry("2.txt")});
    list(unzip, {m_standIn->entry("1.txt"), m_standIn->entry("2.txt")});
    QCOMPARE(unzip.FileCount(), 4);
    QCOMPARE(unzip.Filename(3), QStringLiteral("1.txt"));
    unzip.setZipFile(QStringLiteral("b.zip"));
    QCOMPARE(unzip.FileCount(), 0);
    QCOMPARE(unzip.ZipFile(), QStringLiteral("b.zip"));
}

// Deselected indices start at 1. Only a selection that is neither empty nor complete sends names,
// as full stored paths in table order. The other rows expect an empty inclusion list.
void TestCUnzip::unzipNames_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QList<int>>("deselected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("never listed") << false << QList<int>() << QStringList();
    QTest::newRow("all selected") << true << QList<int>() << QStringList();
    QTest::newRow("none selected") << true << QList<int> {1, 2, 3} << QStringList();
    QTest::newRow("some selected, in table order")
        << true << QList<int> {2} << QStringList {QStringLiteral("a/b/c.txt"), QStringLiteral("top.txt")};
    QTest::newRow("one selected") << true << QList<int> {1, 3} << QStringList {QStringLiteral("d/e.txt")};
}

void TestCUnzip::unzipNames()
{
    QFETCH(bool, listed);
    QFETCH(QList<int>, deselected);
    QFETCH(QStringList, names);
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    // A folder name with a space must reach the engine unchanged.
    unzip.setUnzipFolder(QStringLiteral("/tmp/out folder"));
    if (listed)
        list(unzip, {m_standIn->entry("a/b/c.txt"), m_standIn->entry("d/e.txt"), m_standIn->entry("top.txt")});
    for (int index : deselected)
        unzip.setFileSelected(index, false);

    m_standIn->script({});
    QCOMPARE(unzip.Unzip(), true);
    const StandInRecord &record = m_standIn->record();
    QCOMPARE(record.inclusionCount, int(names.size()));
    QCOMPARE(m_standIn->inclusion(), names);
    QCOMPARE(record.exclusionCount, 0);
    QVERIFY(record.listsWellFormed);
    QCOMPARE(record.options.ListOnly, 0);
    QCOMPARE(QByteArray(record.archivePath), QByteArray("a.zip"));
    QCOMPARE(QByteArray(record.extractFolder), QByteArray("/tmp/out folder"));
}

void TestCUnzip::unzipWithoutZipFile()
{
    cUnzip unzip;
    unzip.setUnzipFolder(QStringLiteral("/tmp/out"));
    QSignalSpy progress(&unzip, &cUnzip::Progress);
    m_standIn->script({m_standIn->print("would be raised")});
    const int calls = m_standIn->record().calls;
    // Without a zip file, Unzip returns false before the engine is called, so the scripted print
    // never raises Progress.
    QCOMPARE(unzip.Unzip(), false);
    QCOMPARE(m_standIn->record().calls, calls);
    QCOMPARE(progress.count(), 0);
}

void TestCUnzip::unzipResult_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("result");
    // Only UNZIP_OK makes Unzip true, while Directory returns the engine's status as is.
    QTest::newRow("success") << UNZIP_OK << true;
    QTest::newRow("warning") << UNZIP_WARNING << false;
    QTest::newRow("damaged archive") << UNZIP_BAD_ARCHIVE << false;
}

void TestCUnzip::unzipResult()
{
    QFETCH(int, status);
    QFETCH(bool, result);
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    m_standIn->script({}, status);
    QCOMPARE(unzip.Unzip(), result);
    m_standIn->script({}, status);
    QCOMPARE(unzip.Directory(), status);
}

// 1023 selected names fit, but 1024 raise SubscriptOutOfRange before the engine is called. A full
// selection sends no names at all, so 1100 entries pass.
void TestCUnzip::tooManySelectedNames_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("failure");
    QTest::newRow("1023 of 1024") << 1024 << 1023 << 0;
    QTest::newRow("1024 of 1025") << 1025 << 1024 << int(Failure::SubscriptOutOfRange);
    QTest::newRow("all 1100") << 1100 << 1100 << 0;
}

void TestCUnzip::tooManySelectedNames()
{
    QFETCH(int, entries);
    QFETCH(int, selected);
    QFETCH(int, failure);
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    std::vector<StandInAction> actions;
    for (int i = 1; i <= entries; ++i)
        actions.push_back(m_standIn->entry("f/" + QByteArray::number(i)));
    list(unzip, actions);
    for (int i = selected + 1; i <= entries; ++i)
        unzip.setFileSelected(i, false);

    m_standIn->script({});
    const int calls = m_standIn->record().calls;
    try {
        unzip.Unzip();
        QCOMPARE(failure, 0);
        // A full selection is sent as an inclusion count of 0.
        QCOMPARE(m_standIn->record().inclusionCount, selected == entries ? 0 : selected);
    } catch (const Failure &raised) {
        QCOMPARE(raised.number(), failure);
        QCOMPARE(raised.source(), QStringLiteral("tst_cunzip.VBUnzip"));
        QCOMPARE(m_standIn->record().calls, calls);
    }
    // The listed table survives the failure.
    QCOMPARE(unzip.FileCount(), entries);
}

void TestCUnzip::indexOutOfRange_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("index");
    // Valid indices run from 1 to FileCount. Here that is 1 and 2, so 0, 3 and -1 are out of
    // range, as is any index before anything is listed.
    QTest::newRow("0") << true << 0;
    QTest::newRow("FileCount + 1") << true << 3;
    QTest::newRow("negative") << true << -1;
    QTest::newRow("nothing listed") << false << 1;
}

void TestCUnzip::indexOutOfRange()
{
    QFETCH(bool, listed);
    QFETCH(int, index);
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    if (listed)
        list(unzip, {m_standIn->entry("a.txt"), m_standIn->entry("b.txt")});
    const int out = Failure::SubscriptOutOfRange;
    QCOMPARE(failureNumber([&] { unzip.Filename(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileDirectory(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileSize(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FilePackedSize(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileCompressionRatio(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileDate(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileCRC(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileCompressionMethod(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileEncrypted(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.FileSelected(index); }), out);
    QCOMPARE(failureNumber([&] { unzip.setFileSelected(index, false); }), out);
    // The rejected setFileSelected left both entries selected.
    if (listed) {
        QCOMPARE(unzip.FileSelected(1), true);
        QCOMPARE(unzip.FileSelected(2), true);
    }
}

void TestCUnzip::packedSize_data()
{
    QTest::addColumn<quint32>("size");
    QTest::addColumn<quint32>("ratio");
    QTest::addColumn<qint32>("packed");
    QTest::addColumn<int>("failure");
    // 1000 × 50 / 100 = 500. 999 × 33 = 32967, and dividing by 100 gives 329 after truncation.
    QTest::newRow("half") << 1000u << 50u << 500 << 0;
    QTest::newRow("truncated") << 999u << 33u << 329 << 0;
    // The size is read as signed -7: -7 × 50 / 100 = -3.5, which truncates to -3.
    QTest::newRow("truncated toward zero") << quint32(-7) << 50u << -3 << 0;
    // The ratio is read as a signed 16-bit -1: 100 × -1 / 100 = -1.
    QTest::newRow("negative ratio") << 100u << 0xffffu << -1 << 0;
    // 2147483647 × 1 / 100 = 21474836, the largest size that still fits.
    QTest::newRow("largest size") << 0x7fffffffu << 1u << 21474836 << 0;
    // 1073741824 × 3 = 3221225472, which exceeds int32, so Overflow is raised and got stays 0.
    QTest::newRow("overflow") << 0x40000000u << 3u << 0 << int(Failure::Overflow);
}

void TestCUnzip::packedSize()
{
    QFETCH(quint32, size);
    QFETCH(quint32, ratio);
    QFETCH(qint32, packed);
    QFETCH(int, failure);
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    list(unzip, {m_standIn->entry("a.txt", size, ratio)});
    qint32 got = 0;
    QCOMPARE(failureNumber([&] { got = unzip.FilePackedSize(1); }), failure);
    QCOMPARE(got, packed);
}

// With no handlers connected: Print gives 0, Replace gives UNZIP_REPLACE_NO, each Password request
// gives 1 (no password), and Service gives 0.
void TestCUnzip::eventDefaults()
{
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    m_standIn->script({m_standIn->print("hello"), m_standIn->replace("a.txt"), m_standIn->password(),
                       m_standIn->password(), m_standIn->service("a.txt")});
    unzip.Unzip();
    const std::vector<StandInAction> &actions = m_standIn->actions();
    QCOMPARE(actions.at(0).result, 0);
    QCOMPARE(actions.at(1).result, UNZIP_REPLACE_NO);
    QCOMPARE(actions.at(2).result, 1);
    QCOMPARE(actions.at(3).result, 1);
    QCOMPARE(actions.at(4).result, 0);
}

void TestCUnzip::eventAnswers()
{
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    QStringList seen;
    // Direct connections run each handler inside the engine callback, so values written through
    // the reference arguments are back before the callback returns.
    connect(&unzip, &cUnzip::Progress, this, [&](qint32 lCount, const QString &sMsg) {
        seen << QStringLiteral("Progress %1 %2").arg(lCount).arg(sMsg);
    }, Qt::DirectConnection);
    connect(&unzip, &cUnzip::OverwritePrompt, this, [&](const QString &sFile, qint32 &eResponse) {
        // The prompt shows the name as the engine gave it, and eResponse arrives as 100 before the
        // handler changes it.
        seen << QStringLiteral("OverwritePrompt %1 %2").arg(sFile).arg(eResponse);
        eResponse = UNZIP_REPLACE_ALL;
    }, Qt::DirectConnection);
    int passwordRequests = 0;
    connect(&unzip, &cUnzip::PasswordRequest, this, [&](QString &sPassword, bool &bCancel) {
        seen << QStringLiteral("PasswordRequest [%1] %2").arg(sPassword).arg(bCancel);
        // The first answer " pw " reaches the buffer trimmed to "pw" with result 0. The second,
        // empty answer declines with result 1. The third request is answered 1 without asking, so
        // only two PasswordRequest lines appear.
        sPassword = ++passwordRequests == 1 ? QStringLiteral(" pw ") : QString();
    }, Qt::DirectConnection);
    connect(&unzip, &cUnzip::Cancel, this, [&](const QString &sMsg, bool &bCancel) {
        seen << QStringLiteral("Cancel %1 %2").arg(sMsg).arg(bCancel);
        // bCancel arrives false, and setting it true makes Service return 1.
        bCancel = true;
    }, Qt::DirectConnection);
    m_standIn->script({m_standIn->print("x/y"), m_standIn->replace("d/a.txt"), m_standIn->password(),
                       m_standIn->password(), m_standIn->password(), m_standIn->service("d/a.txt")});
    unzip.Unzip();

    QCOMPARE(seen, QStringList({QStringLiteral("Progress 1 x/y"), QStringLiteral("OverwritePrompt d/a.txt 100"),
                                QStringLiteral("PasswordRequest [] 0"), QStringLiteral("PasswordRequest [] 0"),
                                QStringLiteral("Cancel d/a.txt 0")}));
    const std::vector<StandInAction> &actions = m_standIn->actions();
    QCOMPARE(actions.at(1).result, UNZIP_REPLACE_ALL);
    QCOMPARE(actions.at(2).result, 0);
    QCOMPARE(QByteArray(actions.at(2).buffer), QByteArray("pw"));
    QCOMPARE(actions.at(3).result, 1); // declined
    QCOMPARE(actions.at(4).result, 1); // not asked again in this run
    QCOMPARE(actions.at(5).result, 1);
}

void TestCUnzip::failureKeepsListedEntries()
{
    cUnzip unzip;
    unzip.setZipFile(QStringLiteral("a.zip"));
    list(unzip, {m_standIn->entry("a.txt")});
    // A missing library makes both engine calls raise FileNotFound, and the table listed earlier
    // is kept.
    EngineLibrary::setPath(QStringLiteral("/nonexistent/libquorvaneunzip.so"));
    QCOMPARE(failureNumber([&] { unzip.Directory(); }), int(Failure::FileNotFound));
    QCOMPARE(failureNumber([&] { unzip.Unzip(); }), int(Failure::FileNotFound));
    QCOMPARE(unzip.FileCount(), 1);
    QCOMPARE(unzip.Filename(1), QStringLiteral("a.txt"));
}

void TestCUnzip::version()
{
    cUnzip unzip;
    qint32 major = 0, minor = 0, revision = 0;
    const QDateTime given(QDate(1999, 12, 31), QTime(23, 59));
    QDateTime date = given;
    QString extra;
    unzip.GetVersion(major, minor, revision, date, extra);
    QCOMPARE(QList<qint32>({major, minor, revision}), QList<qint32>({3, 14, 15}));
    QCOMPARE(extra, QStringLiteral("b7        "));
    QCOMPARE(date, given);
}

QTEST_GUILESS_MAIN(TestCUnzip)
#include "tst_cunzip.moc"

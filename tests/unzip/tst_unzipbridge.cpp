// The bridge between unzip objects and the engine, against the stand-in engine.

#include "common/Failure.h"
#include "support/TestTree.h"
#include "unzip/EngineLibrary.h"
#include "unzip/mUnzip.h"
#include "unzip/StandIn.h"
#include "unzip/UnzipEventSink.h"

#include <QtTest>

#include <functional>

namespace {

// Stands for the unzip object: records every call and answers as told.
class RecordingSink : public UnzipEventSink
{
public:
    // One recorded addDirectoryEntry call, holding the arguments as the bridge converted them, so
    // that directoryEntries can compare each field on its own.
    struct Added
    {
        QString name;
        QString folder;
        QDateTime date;
        qint32 size;
        quint32 crc;
        bool encrypted;
        qint32 ratio;
        QString method;
    };

    QList<Added> added;
    QStringList progress;
    QStringList overwriteNames;
    QStringList cancelMessages;
    // Counts raisePasswordRequest calls and is never reset by a run, so passwordDeclinedOncePerRun
    // reads running totals: 1 after the first run, then 3.
    int passwordRequests = 0;

    qint32 response = -1; // -1: leave as given
    // These answers are copied into the in-out parameters on every call. With the defaults, a
    // cancel request gets false and a password request gets an empty text without cancel.
    bool cancel = false;
    QString password;
    bool passwordCancel = false;
    // When set, every handler throws a Failure only after writing its answers. This shows whether
    // the bridge keeps the answer and keeps the exception away from RunEngine's caller.
    bool throwAfterAnswering = false;
    // Runs inside raiseProgress while the engine is still in its callback; nestedRunIsRefused uses
    // it to start a second run from there.
    std::function<void()> duringProgress;

    void addDirectoryEntry(const QString &name, const QString &folder, const QDateTime &date, qint32 size,
                           quint32 crc, bool encrypted, qint32 ratio, const QString &method) override
    {
        added.append({name, folder, date, size, crc, encrypted, ratio, method});
        failIfTold();
    }
    void raiseOverwritePrompt(const QString &name, qint32 &given) override
    {
        overwriteNames.append(name);
        // Only a set response replaces the value the bridge passed in; with -1 the bridge's entry
        // value goes back unchanged.
        if (response != -1)
            given = response;
        failIfTold();
    }
    void raiseProgress(const QString &message) override
    {
        progress.append(message);
        // The hook runs before failIfTold, so a nested run still happens when throwing is switched
        // on.
        if (duringProgress)
            duringProgress();
        failIfTold();
    }
    void raiseCancel(const QString &message, bool &given) override
    {
        cancelMessages.append(message);
        given = cancel;
        failIfTold();
    }
    void raisePasswordRequest(QString &given, bool &givenCancel) override
    {
        ++passwordRequests;
        given = password;
        givenCancel = passwordCancel;
        failIfTold();
    }

private:
    // Called last in every handler, so the answers are already stored when it throws.
    void failIfTold()
    {
        if (throwAfterAnswering)
            throw Failure(Failure::TypeMismatch, QStringLiteral("failure in a handler"));
    }
};

// Runs the bridge with only the archive path set and an empty exclusion list. count and names
// become the inclusion list, and the engine's status is returned as the bridge passes it on.
qint32 run(RecordingSink &sink, qint32 count = 0, const QStringList &names = QStringList())
{
    UnzipOptionsRecord options;
    options.ArchivePath = QStringLiteral("archive.zip");
    return mUnzip::RunEngine(sink, options, count, names, 0, QStringList());
}

// Builds count names from "folder/name1.txt" to "folder/nameN.txt"; a count of 0 or less gives an
// empty list.
QStringList namesCounting(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("folder/name%1.txt").arg(i));
    return names;
}

} // namespace

class TestUnzipBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void replaceSeparators_data();
    void replaceSeparators();
    void splitEntryName_data();
    void splitEntryName();

    void messages_data();
    void messages();
    void cancelPaths_data();
    void cancelPaths();
    void answersWithoutHandlers();
    void replaceAnswer();
    void passwords_data();
    void passwords();
    void passwordDeclinedOncePerRun();
    void directoryEntries_data();
    void directoryEntries();
    void failuresInHandlersStayInTheBridge();

    void nameLists_data();
    void nameLists();
    void tooManyNames_data();
    void tooManyNames();
    void optionsRoundTrip();
    void nestedRunIsRefused();
    void libraryFailures_data();
    void libraryFailures();
    void version();

private:
    // Recreated by init before every test and data row, so scripts and recorded actions never
    // carry over from one row to the next.
    std::unique_ptr<StandIn> m_standIn;
};

// QtTest calls this before each test function and each of its data rows.
void TestUnzipBridge::init()
{
    m_standIn = std::make_unique<StandIn>();
}

// The position column is the one-based index just after the last replaced character, or 1 when
// nothing was replaced. In "a/b/c" the last slash is at 4, giving 5; in "a//" it is at 3, giving
// 4; in "/" it is at 1, giving 2.
void TestUnzipBridge::replaceSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("from");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qsizetype>("position");
    const QChar slash = QLatin1Char('/');
    const QChar backslash = QLatin1Char('\\');
    QTest::newRow("several") << QStringLiteral("a/b/c") << slash << QStringLiteral("a\\b\\c") << qsizetype(5);
    QTest::newRow("none") << QStringLiteral("abc") << slash << QStringLiteral("abc") << qsizetype(1);
    QTest::newRow("empty") << QString() << slash << QString() << qsizetype(1);
    QTest::newRow("only one") << QStringLiteral("/") << slash << QStringLiteral("\\") << qsizetype(2);
    QTest::newRow("trailing pair") << QStringLiteral("a//") << slash << QStringLiteral("a\\\\") << qsizetype(4);
    QTest::newRow("back to slashes") << QStringLiteral("x\\y") << backslash << QStringLiteral("x/y") << qsizetype(3);
}

void TestUnzipBridge::replaceSeparators()
{
    QFETCH(QString, text);
    QFETCH(QChar, from);
    QFETCH(QString, expected);
    QFETCH(qsizetype, position);
    // A row names only the character to replace; the other separator is chosen here, so each row
    // converts in one direction only.
    const QChar to = from == QLatin1Char('/') ? QLatin1Char('\\') : QLatin1Char('/');
    // ReplaceSeparators changes text in place and returns the position, so both results are
    // checked.
    QCOMPARE(mUnzip::ReplaceSeparators(text, from, to), position);
    QCOMPARE(text, expected);
}

void TestUnzipBridge::splitEntryName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // Linux texts separate folders with "/", as the engine's names do.
    QTest::newRow("nested") << QStringLiteral("DLLs/sub/x.pyd") << QStringLiteral("DLLs/sub") << QStringLiteral("x.pyd");
    QTest::newRow("top level") << QStringLiteral("x.pyd") << QString() << QStringLiteral("x.pyd");
    QTest::newRow("folder entry") << QStringLiteral("DLLs/") << QStringLiteral("DLLs") << QString();
    // Everything from the first NUL onward is ignored before splitting, so "/junk" does not turn
    // "a/b" into a folder.
    QTest::newRow("ends at NUL") << QStringLiteral("a/b").append(QChar(0)).append(QStringLiteral("/junk"))
                                 << QStringLiteral("a") << QStringLiteral("b");
    // The split happens at the last slash. "DLLs/" therefore gives the folder without its slash
    // and an empty name, and a lone "/" leaves both parts empty.
    QTest::newRow("root") << QStringLiteral("/") << QString() << QString();
    QTest::newRow("backslash is a character") << QStringLiteral("a\\b/c") << QStringLiteral("a\\b") << QStringLiteral("c");
}

void TestUnzipBridge::splitEntryName()
{
    QFETCH(QString, text);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QString gotFolder;
    // SplitEntryName rewrites text to the name part and writes the folder into its second
    // argument.
    mUnzip::SplitEntryName(text, gotFolder);
    QCOMPARE(gotFolder, folder);
    QCOMPARE(text, name);
}

void TestUnzipBridge::messages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("progress");
    // The rows expect no progress call when the count is below 2 or reaches 1024. Otherwise
    // exactly count bytes arrive, decoded as UTF-8 with any NUL kept: "abcdef" with count 3 gives
    // "abc".
    const QByteArray long1024(1024, 'm');
    QTest::newRow("count 0") << QByteArray("ab") << 0 << QStringList();
    QTest::newRow("count 1") << QByteArray("a") << 1 << QStringList();
    QTest::newRow("count 2") << QByteArray("ab") << 2 << QStringList {QStringLiteral("ab")};
    QTest::newRow("count 1023") << long1024.left(1023) << 1023 << QStringList {QString(1023, QLatin1Char('m'))};
    QTest::newRow("count 1024") << long1024 << 1024 << QStringList();
    QTest::newRow("exactly the bytes counted") << QByteArray("abcdef") << 3 << QStringList {QStringLiteral("abc")};
    QTest::newRow("not cut at NUL") << QByteArray("a\0b", 3) << 3 << QStringList {QStringLiteral("a").append(QChar(0)).append(QLatin1Char('b'))};
    QTest::newRow("separators") << QByteArray("x/y") << 3 << QStringList {QStringLiteral("x/y")};
    // Here the count is the UTF-8 byte length, 7 for "Größe", not its 5 characters.
    QTest::newRow("UTF-8") << QStringLiteral("Größe").toUtf8() << int(QStringLiteral("Größe").toUtf8().size())
                           << QStringList {QStringLiteral("Größe")};
}

void TestUnzipBridge::messages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QStringList, progress);
    // The print action hands the bytes and the count to the bridge's message callback. Its
    // recorded result is what the callback returned, which is 0 in every row.
    m_standIn->script({m_standIn->print(bytes, count)});
    RecordingSink sink;
    QCOMPARE(run(sink), UNZIP_OK);
    QCOMPARE(sink.progress, progress);
    QCOMPARE(m_standIn->actions().at(0).result, 0);
}

// Unlike messages, service texts stop at the first NUL. "stop" shows that an answer of true makes
// the callback return 1.
void TestUnzipBridge::cancelPaths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<int>("result");
    QTest::newRow("slashes") << QByteArray("x/y") << 3 << false << QStringList {QStringLiteral("x/y")} << 0;
    QTest::newRow("backslashes stay on Linux") << QByteArray("x\\y") << 3 << false << QStringList {QStringLiteral("x\\y")} << 0;
    QTest::newRow("cut at NUL") << QByteArray("ab\0cd", 5) << 5 << false << QStringList {QStringLiteral("ab")} << 0;
    QTest::newRow("stop") << QByteArray("a/b.txt") << 7 << true << QStringList {QStringLiteral("a/b.txt")} << 1;
    // Counts of 1 and 1024 skip the handler entirely and return 0, even though the sink would
    // answer true.
    QTest::newRow("count 1") << QByteArray("a") << 1 << true << QStringList() << 0;
    QTest::newRow("count 1024") << QByteArray(1024, 'p') << 1024 << true << QStringList() << 0;
}

void TestUnzipBridge::cancelPaths()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(bool, answer);
    QFETCH(QStringList, seen);
    QFETCH(int, result);
    m_standIn->script({m_standIn->service(bytes, count)});
    RecordingSink sink;
    sink.cancel = answer;
    // The status is not checked here; only what the handler saw and what the callback returned
    // matter.
    run(sink);
    QCOMPARE(sink.cancelMessages, seen);
    QCOMPARE(m_standIn->actions().at(0).result, result);
}

void TestUnzipBridge::answersWithoutHandlers()
{
    // An object that answers nothing: its in-out values keep their entry values.
    class SilentSink : public UnzipEventSink
    {
    public:
        void addDirectoryEntry(const QString &, const QString &, const QDateTime &, qint32, quint32, bool, qint32,
                               const QString &) override
        {
        }
        void raiseOverwritePrompt(const QString &, qint32 &) override {}
        void raiseProgress(const QString &) override {}
        void raiseCancel(const QString &, bool &) override {}
        void raisePasswordRequest(QString &, bool &) override {}
    } sink;
    // One action of each answering kind. With the in-out values left alone, the bridge returns 0
    // for print and service, UNZIP_REPLACE_NO for replace, and 1 for the password request, the
    // same as for an empty password in passwords.
    m_standIn->script({m_standIn->print("message"), m_standIn->replace("a.txt"), m_standIn->password(),
                       m_standIn->service("a.txt")});
    UnzipOptionsRecord options;
    QCOMPARE(mUnzip::RunEngine(sink, options, 0, {}, 0, {}), UNZIP_OK);
    const std::vector<StandInAction> &actions = m_standIn->actions();
    QCOMPARE(actions.at(0).result, 0);
    QCOMPARE(actions.at(1).result, UNZIP_REPLACE_NO);
    QCOMPARE(actions.at(2).result, 1);
    QCOMPARE(actions.at(3).result, 0);
    QVERIFY(m_standIn->record().soundIsNull);
    QVERIFY(m_standIn->record().callbacksSet);
    QVERIFY(m_standIn->record().valuesZero);
}

void TestUnzipBridge::replaceAnswer()
{
    // A name of 40004 bytes; the handler must receive 32801 characters of it.
    const QByteArray longName = "dir/" + QByteArray(40000, 'n');
    m_standIn->script({m_standIn->replace("dir/file.txt"), m_standIn->replace(longName)});
    RecordingSink sink;
    sink.response = UNZIP_REPLACE_YES;
    run(sink);
    // The sink's answer goes back to the engine unchanged as the callback's result.
    QCOMPARE(m_standIn->actions().at(0).result, UNZIP_REPLACE_YES);
    QCOMPARE(sink.overwriteNames.size(), 2);
    QCOMPARE(sink.overwriteNames.at(0), QStringLiteral("dir/file.txt"));
    QCOMPARE(sink.overwriteNames.at(1).size(), 32801);
}

// Blanks at both ends are trimmed, and an empty or all-blank answer counts like a cancel: result
// 1, nothing written. With a 256-byte buffer at most 254 bytes are written, so 200 two-byte
// characters shrink to 127 (254 bytes) rather than splitting one. A 10-byte buffer gets 9 bytes.
void TestUnzipBridge::passwords_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QStringLiteral("secret") << false << 256 << 0 << QByteArray("secret");
    QTest::newRow("blanks trimmed") << QStringLiteral("  secret  ") << false << 256 << 0 << QByteArray("secret");
    QTest::newRow("inner blanks kept") << QStringLiteral(" a b ") << false << 256 << 0 << QByteArray("a b");
    QTest::newRow("empty") << QString() << false << 256 << 1 << QByteArray();
    QTest::newRow("only blanks") << QStringLiteral("   ") << false << 256 << 1 << QByteArray();
    QTest::newRow("cancelled") << QStringLiteral("secret") << true << 256 << 1 << QByteArray();
    QTest::newRow("300 characters") << QString(300, QLatin1Char('p')) << false << 256 << 0 << QByteArray(254, 'p');
    QTest::newRow("non-ASCII, cut between characters")
        << QString(200, QChar(0xfc)) << false << 256 << 0 << QString(127, QChar(0xfc)).toUtf8();
    QTest::newRow("small buffer") << QStringLiteral("secretpassword") << false << 10 << 0 << QByteArray("secretpas");
}

void TestUnzipBridge::passwords()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(int, bufferSize);
    QFETCH(int, result);
    QFETCH(QByteArray, written);
    m_standIn->script({m_standIn->password(bufferSize)});
    RecordingSink sink;
    sink.password = answer;
    sink.passwordCancel = cancel;
    run(sink);
    const StandInAction &action = m_standIn->actions().at(0);
    QCOMPARE(action.result, result);
    // strnlen stops at sizeof buffer, so the written bytes can be compared even without a
    // terminating NUL.
    QCOMPARE(QByteArray(action.buffer, qsizetype(strnlen(action.buffer, sizeof action.buffer))), written);
}

// After one declined request, the rest of the run's requests get 1 without calling the handler:
// two requests, one handler call. The next run starts afresh, and both of its requests reach the
// handler, bringing the total to 3.
void TestUnzipBridge::passwordDeclinedOncePerRun()
{
    m_standIn->script({m_standIn->password(), m_standIn->password()});
    RecordingSink sink;
    run(sink);
    QCOMPARE(sink.passwordRequests, 1);
    QCOMPARE(m_standIn->actions().at(0).result, 1);
    QCOMPARE(m_standIn->actions().at(1).result, 1);

    // The next run asks again.
    m_standIn->script({m_standIn->password(), m_standIn->password()});
    sink.password = QStringLiteral("now");
    run(sink);
    QCOMPARE(sink.passwordRequests, 3);
    QCOMPARE(m_standIn->actions().at(1).result, 0);
    QCOMPARE(QByteArray(m_standIn->actions().at(1).buffer), QByteArray("now"));
}

// arguments fills the action's eight numeric slots. In the usual row, slot two becomes size 1000
// and slot three ratio 50, and slots four to eight give month, day, year, hour and minute. Slot
// one, 500, is not reported to the handler.
void TestUnzipBridge::directoryEntries_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<quint32>>("arguments"); // 1 to 8
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<char>("encryption");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<qint32>("size");
    QTest::addColumn<qint32>("ratio");
    QTest::addColumn<QString>("methodName");
    QTest::addColumn<bool>("encrypted");
    const QDateTime july(QDate(2021, 7, 14), QTime(9, 30));
    const QList<quint32> usual {500, 1000, 50, 7, 14, 2021, 9, 30};
    QTest::newRow("nested name") << QByteArray("a/b/c.txt") << usual << QByteArray("Deflated") << ' '
                                 << QStringLiteral("a/b") << QStringLiteral("c.txt") << july << 1000 << 50
                                 << QStringLiteral("Deflated") << false;
    QTest::newRow("encrypted") << QByteArray("x.pyd") << usual << QByteArray("Stored") << 'E' << QString()
                               << QStringLiteral("x.pyd") << july << 1000 << 50 << QStringLiteral("Stored") << true;
    // The encrypted flag follows bit 0x40 of the encryption byte: 'E' has that bit set, ' ' does
    // not.
    QTest::newRow("bit 0x40 alone") << QByteArray("x") << usual << QByteArray("Stored") << char(0x40) << QString()
                                    << QStringLiteral("x") << july << 1000 << 50 << QStringLiteral("Stored") << true;
    // Only the low 16 bits of each slot count, and size and ratio are read as signed. 0xffffffff
    // and 0x1ffff both keep 0xffff, which arrives as -1, while 0x107e5 keeps 0x07e5, the year
    // 2021.
    QTest::newRow("only the low 16 bits") << QByteArray("x") << QList<quint32> {0, 0xffffffffu, 0x1ffff, 0x70007,
                                                                                0x2000e, 0x107e5, 0x30009, 0x4001e}
                                          << QByteArray("Stored") << ' ' << QString() << QStringLiteral("x") << july
                                          << -1 << -1 << QStringLiteral("Stored") << false;
    // The method name ends at its first NUL, so a leading NUL leaves it empty.
    QTest::newRow("method name empty") << QByteArray("x") << usual << QByteArray("\0Deflated", 9) << ' ' << QString()
                                       << QStringLiteral("x") << july << 1000 << 50 << QString() << false;
    QTest::newRow("folder entry") << QByteArray("DLLs/") << usual << QByteArray("Stored") << ' '
                                  << QStringLiteral("DLLs") << QString() << july << 1000 << 50
                                  << QStringLiteral("Stored") << false;
}

void TestUnzipBridge::directoryEntries()
{
    QFETCH(QByteArray, name);
    QFETCH(QList<quint32>, arguments);
    QFETCH(QByteArray, method);
    QFETCH(char, encryption);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QDateTime, date);
    QFETCH(qint32, size);
    QFETCH(qint32, ratio);
    QFETCH(QString, methodName);
    QFETCH(bool, encrypted);
    // 0xdeadbeef goes in as the CRC and must come out unchanged in crc; the numeric slots are
    // overwritten just below.
    StandInAction action = m_standIn->entry(name, 0, 0, 0xdeadbeef, method, encryption);
    for (int i = 0; i < 8; ++i)
        action.arguments[i] = arguments.at(i);
    m_standIn->script({action});
    RecordingSink sink;
    run(sink);
    QCOMPARE(sink.added.size(), 1);
    const RecordingSink::Added &added = sink.added.first();
    QCOMPARE(added.folder, folder);
    QCOMPARE(added.name, file);
    QCOMPARE(added.date, date);
    QCOMPARE(added.size, size);
    QCOMPARE(added.ratio, ratio);
    QCOMPARE(added.crc, 0xdeadbeefu);
    QCOMPARE(added.method, methodName);
    QCOMPARE(added.encrypted, encrypted);
}

// Every handler throws after answering, yet the run still returns the scripted UNZIP_WARNING, so
// no Failure leaves RunEngine.
void TestUnzipBridge::failuresInHandlersStayInTheBridge()
{
    m_standIn->script({m_standIn->print("message"), m_standIn->replace("a.txt"), m_standIn->password(),
                       m_standIn->service("a.txt"), m_standIn->entry("a.txt")},
                      UNZIP_WARNING);
    RecordingSink sink;
    sink.throwAfterAnswering = true;
    sink.response = UNZIP_REPLACE_YES;
    sink.cancel = true;
    sink.password = QStringLiteral("given");
    QCOMPARE(run(sink), UNZIP_WARNING);
    const std::vector<StandInAction> &actions = m_standIn->actions();
    QCOMPARE(actions.at(0).result, 0);
    // Each callback goes on with what the handler left before it failed.
    QCOMPARE(actions.at(1).result, UNZIP_REPLACE_YES);
    QCOMPARE(actions.at(2).result, 0);
    QCOMPARE(QByteArray(actions.at(2).buffer), QByteArray("given"));
    // The sink asked to cancel, so the service callback returns 1 despite the throw, and the entry
    // after it is still delivered.
    QCOMPARE(actions.at(3).result, 1);
    QCOMPARE(sink.added.size(), 1);
}

// count of given names are passed; the engine must see exactly the first count, in order, and no
// exclusions.
void TestUnzipBridge::nameLists_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("given");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("none of several given") << 0 << 5;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("first two of three") << 2 << 3;
    QTest::newRow("1023") << 1023 << 1023;
}

void TestUnzipBridge::nameLists()
{
    QFETCH(int, count);
    QFETCH(int, given);
    RecordingSink sink;
    const QStringList names = namesCounting(given);
    QCOMPARE(run(sink, count, names), UNZIP_OK);
    QCOMPARE(m_standIn->record().inclusionCount, count);
    QCOMPARE(m_standIn->record().exclusionCount, 0);
    QVERIFY(m_standIn->record().listsWellFormed);
    QCOMPARE(m_standIn->inclusion(), names.mid(0, count));
}

// 1024 names, a negative count and a count above the list's size are each refused with
// SubscriptOutOfRange before the engine is entered.
void TestUnzipBridge::tooManyNames_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("given");
    QTest::newRow("1024") << 1024 << 1024;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("more than given") << 4 << 3;
}

void TestUnzipBridge::tooManyNames()
{
    QFETCH(int, count);
    QFETCH(int, given);
    RecordingSink sink;
    // Read before the run, so the comparison after it shows that the engine was never called.
    const int calls = m_standIn->record().calls;
    try {
        run(sink, count, namesCounting(given));
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), int(Failure::SubscriptOutOfRange));
        QCOMPARE(failure.source(), QStringLiteral("tst_unzipbridge.VBUnzip"));
    }
    QCOMPARE(m_standIn->record().calls, calls);
    // The failed run left nothing behind: the next one runs normally.
    QCOMPARE(run(sink), UNZIP_OK);
}

// The listed fields get distinct values from 11 upward in this order, so a field copied into the
// wrong place stands out: TestZip, the fifth, must read 15.
void TestUnzipBridge::optionsRoundTrip()
{
    UnzipOptionsRecord options;
    int32_t UnzipOptions::*fields[] = {
        &UnzipOptions::ExtractOnlyNewer, &UnzipOptions::SpaceToUnderScore, &UnzipOptions::PromptToOverwrite,
        &UnzipOptions::MessageLevel,     &UnzipOptions::TestZip,           &UnzipOptions::ListOnly,
        &UnzipOptions::UseFolderNames,   &UnzipOptions::OverwriteExisting, &UnzipOptions::ConvertCRToCRLF,
        &UnzipOptions::CaseSensitiveFileNames};
    int32_t value = 11;
    for (auto field : fields)
        options.Values.*field = value++;
    options.ArchivePath = QStringLiteral("/tmp/Bücher/калибр.zip");
    // A text of one NUL character, which must reach the engine as an empty string.
    options.ExtractFolder = QString(1, QChar(0));
    m_standIn->script({}, UNZIP_OK, 77);
    RecordingSink sink;
    QCOMPARE(mUnzip::RunEngine(sink, options, 0, {}, 0, {}), UNZIP_OK);

    const StandInRecord &record = m_standIn->record();
    value = 11;
    for (auto field : fields)
        QCOMPARE(record.options.*field, value++);
    QCOMPARE(record.options.Reserved1 + record.options.Reserved2 + record.options.Reserved3 + record.options.Reserved4
                 + record.options.Reserved5,
             0);
    QCOMPARE(QString::fromUtf8(record.archivePath), QStringLiteral("/tmp/Bücher/калибр.zip"));
    QCOMPARE(QByteArray(record.extractFolder), QByteArray()); // the one-NUL text is empty to the engine
    // What the engine changed comes back.
    QCOMPARE(options.Values.MessageLevel, 77);
    QCOMPARE(options.Values.TestZip, 15);
    QCOMPARE(options.ArchivePath, QStringLiteral("/tmp/Bücher/калибр.zip"));
    // After the run the char pointers in Values are cleared, while ArchivePath keeps its text.
    QVERIFY(!options.Values.ArchivePath && !options.Values.ExtractFolder);
}

// A second run started from inside a handler of the first is refused with InvalidProcedureCall,
// and the outer run still ends with UNZIP_OK.
void TestUnzipBridge::nestedRunIsRefused()
{
    m_standIn->script({m_standIn->print("outer")});
    RecordingSink sink;
    int nestedFailure = 0;
    QString nestedSource;
    sink.duringProgress = [&] {
        RecordingSink inner;
        try {
            run(inner);
        } catch (const Failure &failure) {
            nestedFailure = failure.number();
            nestedSource = failure.source();
        }
    };
    QCOMPARE(run(sink), UNZIP_OK);
    QCOMPARE(nestedFailure, int(Failure::InvalidProcedureCall));
    QCOMPARE(nestedSource, QStringLiteral("tst_unzipbridge.VBUnzip"));
    // The outer run did reach the engine.
    QCOMPARE(m_standIn->record().calls > 0, true);
}

// Three ways loading can fail: no file, a file that is not a library, and a library without the
// entry point. Each has its own failure number.
void TestUnzipBridge::libraryFailures_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("number");
    QTest::newRow("missing file") << QStringLiteral("missing") << int(Failure::FileNotFound);
    QTest::newRow("not a library") << QStringLiteral("text") << int(EngineLibrary::LoadFailed);
    QTest::newRow("no entry point") << QStringLiteral("no entry point") << int(EngineLibrary::EntryPointMissing);
}

void TestUnzipBridge::libraryFailures()
{
    QFETCH(QString, library);
    QFETCH(int, number);
    TestTree tree;
    // By default, a path in the temporary tree where no file is ever written.
    QString path = tree.path(QStringLiteral("libmissing.so"));
    if (library == QLatin1String("text"))
        path = tree.writeFile(QStringLiteral("libtext.so"), "not a library");
    else if (library == QLatin1String("no entry point"))
        path = StandIn::libraryWithoutEntryPoint();
    EngineLibrary::setPath(path);
    RecordingSink sink;
    try {
        run(sink);
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), number);
        QCOMPARE(failure.source(), QStringLiteral("tst_unzipbridge.VBUnzip"));
        // The description must contain the library's file name; on failure the whole description
        // is shown.
        QVERIFY2(failure.description().contains(QFileInfo(path).fileName()), qPrintable(failure.description()));
    }
}

void TestUnzipBridge::version()
{
    qint32 major = 0, minor = 0, revision = 0;
    QString extra;
    mUnzip::QueryVersion(major, minor, revision, extra);
    QCOMPARE(QList<qint32>({major, minor, revision}), QList<qint32>({3, 14, 15}));
    QCOMPARE(extra, QStringLiteral("b7        "));

    // When the library cannot be found, the query throws a Failure.
    EngineLibrary::setPath(QStringLiteral("/nonexistent/libengine.so"));
    QVERIFY_THROWS_EXCEPTION(Failure, mUnzip::QueryVersion(major, minor, revision, extra));
}

QTEST_GUILESS_MAIN(TestUnzipBridge)
#include "tst_unzipbridge.moc"

// The engine against real archives, built by the tests with libzip or zip.

#include "support/TestTree.h"
#include "unzip/ArchiveBuilder.h"
#include "unzip/EngineCall.h"
#include "unzip/TreeSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <zip.h>
#include <zlib.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

using UnzipEngine::EngineLimits;

// Registered so that these types can be QTest data columns fetched with QFETCH. FileContents maps
// paths relative to the extraction folder to the bytes expected there.
Q_DECLARE_METATYPE(std::optional<EngineLimits>)
Q_DECLARE_METATYPE(ArchiveBuilder::Entry)
Q_DECLARE_METATYPE(ArchiveBuilder::Encryption)
using FileContents = QMap<QString, QByteArray>;

// Runs the call and compares its status, showing the engine's messages on failure.
#define RUN_EXPECTING(call, expected)                                                                          \
    do {                                                                                                       \
        const int32_t status_ = (call).run();                                                                  \
        QVERIFY2(status_ == (expected),                                                                        \
                 qPrintable(QStringLiteral("status %1, expected %2; messages:\n").arg(status_).arg(expected)  \
                            + QString::fromUtf8((call).transcript())));                                        \
    } while (false)

namespace {

// The generator is seeded with seed, so a given seed yields the same bytes in every row and run;
// such bytes barely compress.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

QByteArray text(qsizetype lines)
{
    QByteArray result;
    for (qsizetype i = 0; i < lines; ++i)
        result += "Line " + QByteArray::number(i) + " of a compressible text file.\n";
    return result;
}

// zlib's crc32 started from 0, which is the CRC-32 that zip entries carry.
quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// Sets the access and modification times to the same whole second. A failing utime fails the
// current test through QCOMPARE, though the caller goes on running.
void setModified(const QString &path, const QDateTime &time)
{
    struct utimbuf times {};
    times.actime = time_t(time.toSecsSinceEpoch());
    times.modtime = times.actime;
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Decoding ahead in memory, piece by piece with one worker, and whole by the
// writers: the engine's ways through an entry must agree.
void addLimitColumns()
{
    // Must be called after a data function's other columns, because addLimitRows appends the
    // limits value after the lambda has streamed the row's other values.
    QTest::addColumn<std::optional<EngineLimits>>("limits");
}

// Adds four rows per call, each name suffixed with its variant: default limits (nullopt); nothing
// decoded in memory or held whole, with one worker; nothing in memory only; and one byte and one
// entry ahead with one worker. The suffixes keep row names unique when one data function calls
// this several times.
void addLimitRows(const char *name, const std::function<void(QTestData &)> &columns)
{
    EngineLimits streamed;
    streamed.inMemoryEntrySize = 0;
    streamed.wholeBehindSize = 0;
    streamed.workers = 1;
    EngineLimits behind;
    behind.inMemoryEntrySize = 0;
    EngineLimits tight;
    tight.bytesAhead = 1;
    tight.entriesAhead = 1;
    tight.workers = 1;
    const std::pair<const char *, std::optional<EngineLimits>> variants[] = {{" (in memory)", std::nullopt},
                                                                             {" (piece by piece)", streamed},
                                                                             {" (whole, by the writers)", behind},
                                                                             {" (one entry ahead)", tight}};
    for (const auto &[suffix, limits] : variants) {
        QTestData &row = QTest::newRow(QByteArray(QByteArray(name) + suffix).constData());
        columns(row);
        row << limits;
    }
}

// Makes a tree of files to zip with the zip tool.
void makeSampleTree(TestTree &tree, const QString &base)
{
    tree.writeFile(base + QStringLiteral("/readme.txt"), text(200));
    tree.writeFile(base + QStringLiteral("/empty.txt"), QByteArray());
    tree.writeFile(base + QStringLiteral("/bin/random.dat"), randomBytes(300000, 7));
    tree.writeFile(base + QStringLiteral("/bin/deep/more/text.txt"), text(5000));
    // Non-ASCII folder and file names, with a blank in the folder name.
    tree.writeFile(base + QStringLiteral("/Ünïcödé жук/名前.txt"), "non-ASCII names\n");
    tree.makeFolder(base + QStringLiteral("/empty folder"));
    // bin/tool gets mode 0755, so that extraction can be checked for keeping the execute bits.
    const QString tool = tree.writeFile(base + QStringLiteral("/bin/tool"), "#!/bin/sh\necho tool\n");
    QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
}

// Runs zip -r -q inside base and archives ".", so entry names start below base (readme.txt, not
// src/readme.txt); extra options come first. Returns an empty string when runProgram reports
// failure, which callers check.
QString zipFolder(TestTree &tree, const QString &base, const QString &archiveName, const QStringList &options = {})
{
    const QString archive = tree.path(archiveName);
    if (!runProgram(QStringLiteral("zip"), options + QStringList {QStringLiteral("-r"), QStringLiteral("-q"), archive,
                                                                   QStringLiteral(".")},
                    tree.path(base)))
        return QString();
    return archive;
}

// A wrong password that passes the traditional scheme's one-byte check.
QByteArray passwordPassingCheck(const QString &archivePath, const QByteArray &right)
{
    // Tries "wrong0", "wrong1" and so on against the first entry until libzip opens it. Returns
    // that candidate, or an empty array when the archive will not open or none of the 100000
    // candidates passes.
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray found;
    for (int i = 0; i < 100000 && found.isEmpty(); ++i) {
        const QByteArray candidate = "wrong" + QByteArray::number(i);
        // The right password would open the entry too, so it is skipped.
        if (candidate == right)
            continue;
        if (zip_file_t *file = zip_fopen_index_encrypted(archive, 0, 0, candidate.constData())) {
            // Only whether the entry opened matters, so the file is closed at once.
            zip_fclose(file);
            found = candidate;
        }
    }
    zip_discard(archive);
    return found;
}

// State for zeroSource: how many bytes to produce, and how many have been read since the last
// open.
struct ZeroSource
{
    zip_uint64_t size;
    zip_uint64_t done = 0;
};

// A libzip source callback that produces size zero bytes without holding them in memory, so that
// largeEntry can add an entry over 4 GiB.
zip_int64_t zeroSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<ZeroSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Resetting on each open makes every pass over the source start at its first byte.
        source->done = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Reads stop at size: once done reaches it, n is 0, and the returned 0 ends the data.
        const zip_uint64_t n = qMin(length, source->size - source->done);
        std::memset(data, 0, n);
        source->done += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = source->size;
        // A fixed modification time, so the entry's date does not depend on when the test runs.
        stat->mtime = 1626255000;
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    // Nothing to report: both error codes are zero.
    case ZIP_SOURCE_ERROR: {
        int *codes = static_cast<int *>(data);
        codes[0] = codes[1] = 0;
        return 2 * sizeof(int);
    }
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Lists exactly the commands handled here; any other command gets -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// An Info-ZIP Unicode Path extra field naming the entry whose header name is headerName.
QByteArray unicodePathField(const QByteArray &headerName, const QByteArray &utf8Name)
{
    // The body is version byte 1, then the little-endian CRC-32 of the header name as stored, then
    // the UTF-8 name. The four-byte head holds the field ID and the body length. For "ünï.txt", 9
    // bytes of UTF-8, the field is 4 + 5 + 9 = 18 bytes.
    QByteArray body(5, '\0');
    body[0] = 1;
    // The CRC ties the field to one header name; the stale row in archivesFromOtherTools passes a
    // field computed for another name.
    qToLittleEndian<quint32>(crcOf(headerName), body.data() + 1);
    body += utf8Name;
    QByteArray field(4, '\0');
    qToLittleEndian<quint16>(0x7075, field.data());
    qToLittleEndian<quint16>(quint16(body.size()), field.data() + 2);
    return field + body;
}

// Sets the soft limit on open files for the life of the object.
class OpenFileLimit
{
public:
    // The current limits are saved first so the destructor can restore them, and a limit of 0
    // changes nothing. The new soft limit is capped at the hard limit, and m_changed records
    // whether setrlimit succeeded.
    explicit OpenFileLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        if (limit == 0)
            return;
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = std::min(limit, m_saved.rlim_max);
        m_changed = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    // Restores the limits only if this object changed them.
    ~OpenFileLimit()
    {
        if (m_changed)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }

private:
    struct rlimit m_saved {};
    bool m_changed = false;
};

} // namespace

class TestUnzipEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void listingMatchesZipinfo();
    void listedFields();
    void extractionMatchesUnzip_data();
    void extractionMatchesUnzip();
    void storedAndDeflated_data();
    void storedAndDeflated();
    void folderNames_data();
    void folderNames();
    void emptyArchive();
    void entryNames_data();
    void entryNames();
    void largeEntry();
    void zip64Records();
    void encrypted_data();
    void encrypted();
    void wrongPasswordPassingCheck();
    void aesWithoutCrc_data();
    void aesWithoutCrc();
    void existingFiles_data();
    void existingFiles();
    void sameNameTwice_data();
    void sameNameTwice();
    void fileWhereFolderGoes_data();
    void fileWhereFolderGoes();
    void spaceToUnderScore();
    void lineEnds_data();
    void lineEnds();
    void testZip();
    void nameLists_data();
    void nameLists();
    void serviceCallbackStops();
    void messageLevel();

    void unsafeNames_data();
    void unsafeNames();
    void symbolicLinkEntriesAreNotCreated();
    void existingSymbolicLinks_data();
    void existingSymbolicLinks();
    void damagedEntries_data();
    void damagedEntries();
    void archivesFromOtherTools_data();
    void archivesFromOtherTools();
    void failedReplacementKeepsOldFile();
    void overlappingEntries();
    void damagedArchives_data();
    void damagedArchives();
    void bytesInFront_data();
    void bytesInFront();
    void badParameters_data();
    void badParameters();
    void version();
};

void TestUnzipEngine::initTestCase()
{
    // Permission bits of extracted files follow the umask, as for any new file.
    ::umask(022);
}

// Lists an archive made by zip and compares name, size, packed size and method entry by entry with
// zipinfo -l, in the same order. CRC and date are compared with the source files.
void TestUnzipEngine::listingMatchesZipinfo()
{
    TestTree tree;
    makeSampleTree(tree, QStringLiteral("src"));
    const QDateTime when(QDate(2021, 7, 14), QTime(9, 30));
    // Every file gets the same fixed time, so each listed date can be compared against it.
    QDirIterator it(tree.path(QStringLiteral("src")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        setModified(it.next(), when);
    const QString archive = zipFolder(tree, QStringLiteral("src"), QStringLiteral("a.zip"));
    QVERIFY(!archive.isEmpty());

    EngineCall call;
    call.archivePath = archive;
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    // A clean listing reports no messages; any that appear are shown through the transcript.
    QVERIFY2(call.messages.isEmpty(), call.transcript().constData());

    // zipinfo -l: mode, version, system, size, type, packed size, method, date, time, name
    const QList<QByteArray> lines = programOutput(QStringLiteral("zipinfo"), {QStringLiteral("-l"), archive}).split('\n');
    // Captures the size, the packed size, the method and the rest of the line as the name. Lines
    // that do not match, and the Archive: line, are skipped.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\S+\s+\S+\s+\S+\s+(\d+)\s+\S+\s+(\d+)\s+(\S+)\s+\S+\s+\S+\s(.*)$)"));
    QList<EngineCall::Listed> expected;
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
        if (!match.hasMatch() || line.startsWith("Archive:"))
            continue;
        EngineCall::Listed entry;
        entry.size = match.captured(1).toUInt();
        entry.packedSize = match.captured(2).toUInt();
        entry.method = match.captured(3).toUtf8();
        entry.name = match.captured(4).toUtf8();
        expected.append(entry);
    }
    QCOMPARE(call.listed.size(), expected.size());
    // Guards against zipinfo output the pattern no longer matches, which would leave both lists
    // empty and let the comparison pass.
    QVERIFY(expected.size() >= 9);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const EngineCall::Listed &got = call.listed.at(i);
        QCOMPARE(got.name, expected.at(i).name);
        QCOMPARE(got.size, expected.at(i).size);
        QCOMPARE(got.packedSize, expected.at(i).packedSize);
        // zipinfo shortens method names; "stor" must be Stored, and anything else is expected to
        // be Deflated.
        QCOMPARE(got.method, QByteArray(expected.at(i).method == "stor" ? "Stored" : "Deflated"));
        QCOMPARE(got.encryption, ' ');
        // Folder entries have no file to read a CRC from, so only files are checked for CRC and
        // date.
        if (!got.name.endsWith('/')) {
            QFile original(tree.path(QStringLiteral("src/") + QString::fromUtf8(got.name)));
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(got.crc, crcOf(original.readAll()));
            QCOMPARE(QList<quint32>({got.year, got.month, got.day, got.hour, got.minute}),
                     QList<quint32>({2021, 7, 14, 9, 30}));
        }
    }
    // EntryCount in the callback block must equal the number of entries zipinfo shows.
    QCOMPARE(call.callbacks.EntryCount, quint32(expected.size()));
}

void TestUnzipEngine::listedFields()
{
    TestTree tree;
    const QByteArray data = text(100);
    const QString archive = tree.path(QStringLiteral("a.zip"));
    ArchiveBuilder()
        .modified(QDateTime(QDate(2021, 7, 14), QTime(9, 30)))
        .file("stored.txt", data, ArchiveBuilder::Method::Stored)
        .file("dir/deflated.txt", data)
        .encrypted("secret.txt", data, "pw")
        .folder("dir/")
        .file("empty.txt", QByteArray())
        .write(archive);

    EngineCall call;
    call.archivePath = archive;
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(call.listed.size(), 5);
    // Listing an archive with an encrypted entry asks for no password.
    QCOMPARE(call.passwordRequests, 0);

    const EngineCall::Listed &stored = call.listed.at(0);
    QCOMPARE(stored.name, QByteArray("stored.txt"));
    QCOMPARE(stored.method, QByteArray("Stored"));
    QCOMPARE(stored.size, quint32(data.size()));
    QCOMPARE(stored.packedSize, quint32(data.size()));
    // A stored entry's packed size equals its size, so its ratio is 100.
    QCOMPARE(stored.ratio, 100u);
    QCOMPARE(stored.crc, crcOf(data));
    QCOMPARE(QList<quint32>({stored.month, stored.day, stored.year, stored.hour, stored.minute}),
             QList<quint32>({7, 14, 2021, 9, 30}));

    const EngineCall::Listed &deflated = call.listed.at(1);
    QCOMPARE(deflated.name, QByteArray("dir/deflated.txt"));
    QCOMPARE(deflated.method, QByteArray("Deflated"));
    QVERIFY(deflated.packedSize < deflated.size);
    // The ratio gives the packed size back: size * ratio / 100.
    QVERIFY(qAbs(qint64(deflated.size) * deflated.ratio / 100 - qint64(deflated.packedSize))
            <= qint64(deflated.size) / 100 + 1);
    QCOMPARE(int(uchar(deflated.encryption) & 0x40), 0);

    // The encrypted entry, at index 2, has bit 0x40 of the encryption byte set, and its CRC is
    // still that of the plain data.
    QVERIFY(uchar(call.listed.at(2).encryption) & 0x40);
    QCOMPARE(call.listed.at(2).crc, crcOf(data));
    QCOMPARE(call.listed.at(3).name, QByteArray("dir/"));
    // The empty file gets size 0 and ratio 0.
    QCOMPARE(call.listed.at(4).size, 0u);
    QCOMPARE(call.listed.at(4).ratio, 0u);
}

// No values of its own: one row per limit variant.
void TestUnzipEngine::extractionMatchesUnzip_data()
{
    addLimitColumns();
    addLimitRows("zip archive", [](QTestData &row) { Q_UNUSED(row); });
}

void TestUnzipEngine::extractionMatchesUnzip()
{
    QFETCH(std::optional<EngineLimits>, limits);
    TestTree tree;
    makeSampleTree(tree, QStringLiteral("src"));
    const QString archive = zipFolder(tree, QStringLiteral("src"), QStringLiteral("a.zip"));
    QVERIFY(!archive.isEmpty());

    EngineCall call;
    call.limits = limits;
    call.archivePath = archive;
    // A folder three levels below anything that exists, with blanks in its names; the engine must
    // create it.
    call.extractFolder = tree.path(QStringLiteral("ours/not yet/there"));
    call.options.UseFolderNames = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY2(call.messages.isEmpty(), call.transcript().constData());

    // Info-ZIP unzip extracts the same archive into theirs, which serves as the reference tree.
    QVERIFY(runProgram(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"),
                                                 tree.path(QStringLiteral("theirs"))}));
    const TreeSnapshot ours = TreeSnapshot::of(call.extractFolder);
    const TreeSnapshot theirs = TreeSnapshot::of(tree.path(QStringLiteral("theirs")));
    // On a mismatch, differencesFrom spells out what differs.
    QVERIFY2(ours == theirs, qPrintable(ours.differencesFrom(theirs)));
    QCOMPARE(ours.modes.value(QStringLiteral("bin/tool")), 0755);
    QCOMPARE(ours.modes.value(QStringLiteral("readme.txt")), 0644);
    // One service call per entry, before it is written, with the path written.
    QCOMPARE(quint32(call.servicePaths.size()), call.callbacks.EntryCount);
    // Service paths are full paths inside the extraction folder, in file-system encoding.
    QVERIFY(call.servicePaths.contains(QFile::encodeName(call.extractFolder + QStringLiteral("/bin/random.dat"))));
}

void TestUnzipEngine::storedAndDeflated_data()
{
    addLimitColumns();
    addLimitRows("mixed", [](QTestData &row) { Q_UNUSED(row); });
}

void TestUnzipEngine::storedAndDeflated()
{
    QFETCH(std::optional<EngineLimits>, limits);
    TestTree tree;
    // 1 MiB of random bytes followed by text, so each big entry holds both incompressible and
    // compressible stretches, and the stored one exceeds a mebibyte.
    const QByteArray big = randomBytes(1 << 20, 3) + text(20000);
    // A leap day and an even second, so the time comes back unchanged and lastModified can be
    // compared exactly.
    const QDateTime when(QDate(2020, 2, 29), QTime(23, 58, 4));
    ArchiveBuilder builder;
    builder.modified(when)
        .file("stored.bin", big, ArchiveBuilder::Method::Stored)
        .file("deflated.bin", big)
        .file("empty-stored", QByteArray(), ArchiveBuilder::Method::Stored)
        .file("empty-deflated", QByteArray())
        .file("one", "1");
    builder.write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.limits = limits;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    // Five entries give five files, the empty ones included.
    QCOMPARE(out.files.size(), 5);
    QCOMPARE(out.files.value(QStringLiteral("stored.bin")), big);
    QCOMPARE(out.files.value(QStringLiteral("deflated.bin")), big);
    QCOMPARE(out.files.value(QStringLiteral("empty-stored")), QByteArray());
    QCOMPARE(out.files.value(QStringLiteral("empty-deflated")), QByteArray());
    QCOMPARE(out.files.value(QStringLiteral("one")), QByteArray("1"));
    // Files take the entry's time (archive times have two-second steps).
    QCOMPARE(QFileInfo(tree.path(QStringLiteral("out/deflated.bin"))).lastModified(), when);
}

// Without folder names every file lands directly in the extraction folder, and no folder is made,
// not even for the folder entry empty/.
void TestUnzipEngine::folderNames_data()
{
    QTest::addColumn<bool>("useFolderNames");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("with folder names")
        << true << QStringList {QStringLiteral("a/b/c.txt"), QStringLiteral("top.txt")}
        << QStringList {QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("empty")};
    QTest::newRow("without folder names")
        << false << QStringList {QStringLiteral("c.txt"), QStringLiteral("top.txt")} << QStringList();
}

void TestUnzipEngine::folderNames()
{
    QFETCH(bool, useFolderNames);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    TestTree tree;
    ArchiveBuilder().folder("empty/").file("a/b/c.txt", "c").file("top.txt", "t").write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    // x/y/z does not exist yet; the engine must create it in both rows.
    call.extractFolder = tree.path(QStringLiteral("x/y/z"));
    call.options.UseFolderNames = useFolderNames ? 1 : 0;
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.keys(), files);
    // out.folders lists the folders in the tree, the empty one included.
    QCOMPARE(out.folders, folders);
}

// An archive without entries lists nothing and extracts nothing, reports no messages, and returns
// UNZIP_OK both times.
void TestUnzipEngine::emptyArchive()
{
    TestTree tree;
    const QString archive = tree.writeFile(QStringLiteral("empty.zip"), ArchiveBuilder::emptyArchive());
    EngineCall call;
    call.archivePath = archive;
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY(call.listed.isEmpty());

    call.options.ListOnly = 0;
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY(call.messages.isEmpty());
    QVERIFY(call.servicePaths.isEmpty());
}

void TestUnzipEngine::entryNames_data()
{
    QTest::addColumn<ArchiveBuilder::Entry>("entry");
    QTest::addColumn<QString>("written");
    ArchiveBuilder::Entry utf8;
    utf8.name = QStringLiteral("Ünïcödé/файл 名.txt").toUtf8();
    utf8.data = "x";
    QTest::newRow("UTF-8 name") << utf8 << QStringLiteral("Ünïcödé/файл 名.txt");
    ArchiveBuilder::Entry cp437 = utf8;
    cp437.name = "\x81""ber/gr\x94\xe1""e.txt"; // code page 437: ü, ö, ß
    // rawName keeps the bytes exactly as given; the expected path is their code page 437 reading.
    cp437.rawName = true;
    QTest::newRow("code page 437 name") << cp437 << QStringLiteral("über/größe.txt");
    ArchiveBuilder::Entry backslash = utf8;
    backslash.name = "..\\not-a-folder\\x.txt"; // an ordinary character in Linux names
    QTest::newRow("backslashes") << backslash << QStringLiteral("..\\not-a-folder\\x.txt");
    ArchiveBuilder::Entry dots = utf8;
    // Dot components and the empty ones between double slashes are dropped: "./a//b/./c.txt" is
    // written as a/b/c.txt.
    dots.name = "./a//b/./c.txt";
    QTest::newRow("dot and empty components") << dots << QStringLiteral("a/b/c.txt");
}

void TestUnzipEngine::entryNames()
{
    QFETCH(ArchiveBuilder::Entry, entry);
    QFETCH(QString, written);
    TestTree tree;
    ArchiveBuilder().entry(entry).write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(call.listed.size(), 1);
    // For raw names the listed name is not compared; the others must be listed exactly as stored.
    if (!entry.rawName)
        QCOMPARE(call.listed.first().name, entry.name);

    call.options.ListOnly = 0;
    call.options.UseFolderNames = 1;
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.keys(), QStringList {written});
}

void TestUnzipEngine::largeEntry()
{
    // Larger than 4 GiB: the sizes need the zip64 records, and the entry is
    // decoded piece by piece.
    TestTree tree;
    const QString path = tree.path(QStringLiteral("large.zip"));
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    // 2^32 + 12345 bytes, just past what 32 bits can hold.
    ZeroSource zeros {(zip_uint64_t(1) << 32) + 12345};
    zip_source_t *source = zip_source_function(archive, zeroSource, &zeros);
    const zip_int64_t index = zip_file_add(archive, "zeros.bin", source, 0);
    QVERIFY(index >= 0);
    // Deflated at level 1; runs of zeros compress to a small fraction at any level.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    zip_source_t *small = zip_source_buffer(archive, "after", 5, 0);
    // A second entry after the large one must still be listed and tested.
    QVERIFY(zip_file_add(archive, "after.txt", small, 0) >= 0);
    QVERIFY2(zip_close(archive) == 0, zip_strerror(archive));

    EngineCall call;
    call.archivePath = path;
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(call.listed.size(), 2);
    QCOMPARE(call.listed.first().size, 0x7fffffffu); // does not fit in 32 signed bits
    QCOMPARE(call.listed.last().name, QByteArray("after.txt"));

    call.options.ListOnly = 0;
    // Testing decodes each entry without writing it, and each of the two entries gets a service
    // call.
    call.options.TestZip = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY2(call.messages.isEmpty(), call.transcript().constData());
    QCOMPARE(call.servicePaths.size(), 2);
}

void TestUnzipEngine::zip64Records()
{
    // Small entries in zip64 form, as zip writes for data from a pipe.
    TestTree tree;
    const QString archive = tree.path(QStringLiteral("piped.zip"));
    QProcess zip;
    // -fz forces zip64 records; "-" makes zip read the data from standard input and name the entry
    // "-".
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-fz"), archive, QStringLiteral("-")});
    QVERIFY(zip.waitForStarted());
    zip.write(text(1000));
    zip.closeWriteChannel();
    QVERIFY(zip.waitForFinished());
    QCOMPARE(zip.exitCode(), 0);

    EngineCall call;
    call.archivePath = archive;
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.value(QStringLiteral("-")), text(1000));
}

void TestUnzipEngine::encrypted_data()
{
    QTest::addColumn<ArchiveBuilder::Encryption>("encryption");
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("requests"); // for both encrypted entries
    QTest::addColumn<bool>("written");
    using E = ArchiveBuilder::Encryption;
    const QList<QByteArray> right {"right"};
    // The right password is kept for the second entry; a wrong one is asked for
    // again, three times at most per entry.
    QTest::newRow("traditional, right") << E::Traditional << right << UNZIP_OK << 1 << true;
    QTest::newRow("AES, right") << E::Aes256 << right << UNZIP_OK << 1 << true;
    QTest::newRow("traditional, wrong then right")
        << E::Traditional << QList<QByteArray> {"wrong", "right"} << UNZIP_OK << 2 << true;
    QTest::newRow("AES, wrong then right") << E::Aes256 << QList<QByteArray> {"wrong", "right"} << UNZIP_OK << 2 << true;
    // Declining gives one request per encrypted entry, two in all, and neither entry is written.
    QTest::newRow("declined") << E::Traditional << QList<QByteArray>() << UNZIP_BAD_PASSWORD << 2 << false;
    // The first entry takes a, b and c and gives up after three tries. The second gets d, and a
    // fifth request finds the answers used up, which counts as declined, as in the row above.
    QTest::newRow("wrong every time")
        << E::Aes256 << QList<QByteArray> {"a", "b", "c", "d"} << UNZIP_BAD_PASSWORD << 5 << false;
}

void TestUnzipEngine::encrypted()
{
    QFETCH(ArchiveBuilder::Encryption, encryption);
    QFETCH(QList<QByteArray>, answers);
    QFETCH(int, status);
    QFETCH(int, requests);
    QFETCH(bool, written);
    TestTree tree;
    const QByteArray data = text(3000);
    // Two encrypted entries with the same password, then a plain entry that must be written
    // whatever happens to them.
    ArchiveBuilder()
        .encrypted("one.txt", data, "right", encryption)
        .encrypted("two.txt", "second", "right", encryption)
        .file("plain.txt", "plain")
        .write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.passwordAnswers = answers;
    RUN_EXPECTING(call, status);
    QCOMPARE(call.passwordRequests, requests);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.value(QStringLiteral("plain.txt")), QByteArray("plain"));
    QCOMPARE(out.files.contains(QStringLiteral("one.txt")), written);
    if (written) {
        QCOMPARE(out.files.value(QStringLiteral("one.txt")), data);
        QCOMPARE(out.files.value(QStringLiteral("two.txt")), QByteArray("second"));
    } else {
        QCOMPARE(out.files.size(), 1); // nothing half-written
        // The failure message names the first encrypted entry.
        QVERIFY(call.said("one.txt"));
    }

    // Testing asks the same way and writes nothing.
    EngineCall test;
    test.archivePath = call.archivePath;
    test.options.TestZip = 1;
    test.passwordAnswers = answers;
    RUN_EXPECTING(test, status);
}

void TestUnzipEngine::wrongPasswordPassingCheck()
{
    // About one wrong password in 256 passes the traditional check byte; the
    // data then fails, which must count as a wrong password, not as damage.
    TestTree tree;
    const QByteArray data = randomBytes(20000, 11);
    const QString archive = tree.path(QStringLiteral("a.zip"));
    ArchiveBuilder().encrypted("secret.bin", data, "right").write(archive);
    // The test fails here if no candidate passes the check.
    const QByteArray impostor = passwordPassingCheck(archive, "right");
    QVERIFY(!impostor.isEmpty());

    EngineCall call;
    call.archivePath = archive;
    call.extractFolder = tree.path(QStringLiteral("out"));
    // The impostor passes the check and then fails on the data; the engine must ask again and
    // accept "right".
    call.passwordAnswers = {impostor, "right"};
    RUN_EXPECTING(call, UNZIP_OK);
    QCOMPARE(call.passwordRequests, 2);
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.value(QStringLiteral("secret.bin")), data);

    // The second run gets only the impostor. The first run's file is removed so the result shows
    // whether anything was written.
    call.passwordAnswers = {impostor};
    call.options.OverwriteExisting = 1;
    QFile::remove(tree.path(QStringLiteral("out/secret.bin")));
    RUN_EXPECTING(call, UNZIP_BAD_PASSWORD);
    // The failed entry leaves no file behind.
    QVERIFY(TreeSnapshot::of(call.extractFolder).files.isEmpty());
}

// A changed byte in the AES data fails the authentication and is reported as a bad password.
void TestUnzipEngine::aesWithoutCrc_data()
{
    QTest::addColumn<bool>("tampered");
    QTest::addColumn<int>("status");
    QTest::newRow("intact") << false << UNZIP_OK;
    QTest::newRow("data changed") << true << UNZIP_BAD_PASSWORD;
}

void TestUnzipEngine::aesWithoutCrc()
{
    // WinZip's AE-2 entries carry no CRC (the field is 0): the authentication
    // code checks them instead, and libzip's own CRC check must not fire.
    QFETCH(bool, tampered);
    QFETCH(int, status);
    TestTree tree;
    const QByteArray data = text(4000);
    QByteArray archive = ArchiveBuilder().encrypted("aes.txt", data, "pw", ArchiveBuilder::Encryption::Aes256).bytes();
    QVERIFY(archive.contains(QByteArray("\x01\x99\x07\x00\x02\x00" "AE", 8))); // an AE-2 entry
    // The CRC field is then zeroed in the built archive.
    archive = ArchiveBuilder::withField(archive, "aes.txt", ArchiveBuilder::Field::Crc, 0);
    if (tampered) {
        // Flips the lowest bit of the byte 100 bytes into the entry's data.
        const qsizetype at = ArchiveBuilder::dataOffset(archive, "aes.txt") + 100;
        archive[at] = char(archive.at(at) ^ 1);
    }
    tree.writeFile(QStringLiteral("a.zip"), archive);

    // Testing and extracting must agree. Three answers cover the retries made for the tampered
    // entry.
    for (int testOnly : {0, 1}) {
        EngineCall call;
        call.archivePath = tree.path(QStringLiteral("a.zip"));
        call.extractFolder = tree.path(QStringLiteral("out"));
        call.options.TestZip = testOnly;
        call.passwordAnswers = {"pw", "pw", "pw"};
        RUN_EXPECTING(call, status);
    }
    const TreeSnapshot out = TreeSnapshot::of(tree.path(QStringLiteral("out")));
    if (tampered)
        QVERIFY(out.files.isEmpty());
    else
        QCOMPARE(out.files.value(QStringLiteral("aes.txt")), data);
}

void TestUnzipEngine::existingFiles_data()
{
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<int>("prompt");
    QTest::addColumn<int>("onlyNewer");
    QTest::addColumn<QList<int32_t>>("answers");
    QTest::addColumn<QDateTime>("existingTime");
    QTest::addColumn<QByteArray>("expected"); // what a.txt and b.txt hold afterwards
    QTest::addColumn<int>("prompts");
    const QDateTime older(QDate(2001, 1, 1), QTime(0, 0));
    const QDateTime newer = QDateTime::currentDateTime();
    const QList<int32_t> none;
    // With no option set, existing files are kept without a prompt.
    QTest::newRow("kept without options") << 0 << 0 << 0 << none << older << QByteArray("old,old") << 0;
    QTest::newRow("overwritten") << 1 << 0 << 0 << none << older << QByteArray("new,new") << 0;
    // Going by the row names, answers 100, 102, 103 and 104 mean keep, replace, replace all and
    // keep all. An unknown answer, or none, keeps the file, and after replace all or keep all no
    // second prompt comes.
    QTest::newRow("prompt, keep (100)") << 0 << 1 << 0 << QList<int32_t> {100, 100} << older << QByteArray("old,old") << 2;
    QTest::newRow("prompt, unanswered") << 0 << 1 << 0 << none << older << QByteArray("old,old") << 2;
    QTest::newRow("prompt, replace then keep") << 0 << 1 << 0 << QList<int32_t> {102, 100} << older
                                               << QByteArray("new,old") << 2;
    QTest::newRow("prompt, unknown answer keeps") << 0 << 1 << 0 << QList<int32_t> {7, 0} << older
                                                  << QByteArray("old,old") << 2;
    QTest::newRow("prompt, replace all") << 0 << 1 << 0 << QList<int32_t> {103} << older << QByteArray("new,new") << 1;
    QTest::newRow("prompt, keep all") << 0 << 1 << 0 << QList<int32_t> {104} << older << QByteArray("old,old") << 1;
    // Only-newer replaces a file older than the entry even without the overwrite option. It keeps
    // a newer file without prompting, even with overwrite and prompt set.
    QTest::newRow("only newer, file older") << 0 << 0 << 1 << none << older << QByteArray("new,new") << 0;
    QTest::newRow("only newer, file newer") << 1 << 1 << 1 << none << newer << QByteArray("old,old") << 0;
}

void TestUnzipEngine::existingFiles()
{
    QFETCH(int, overwrite);
    QFETCH(int, prompt);
    QFETCH(int, onlyNewer);
    QFETCH(QList<int32_t>, answers);
    QFETCH(QDateTime, existingTime);
    QFETCH(QByteArray, expected);
    QFETCH(int, prompts);
    TestTree tree;
    ArchiveBuilder()
        .modified(QDateTime(QDate(2021, 7, 14), QTime(9, 30)))
        .file("a.txt", "new")
        .file("b.txt", "new")
        .file("c.txt", "fresh")
        .write(tree.path(QStringLiteral("a.zip")));
    // a.txt and b.txt exist before the run with "old" and the row's time; c.txt does not exist, so
    // it is written in every row.
    for (const QString &name : {QStringLiteral("out/a.txt"), QStringLiteral("out/b.txt")})
        setModified(tree.writeFile(name, "old"), existingTime);

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.OverwriteExisting = overwrite;
    call.options.PromptToOverwrite = prompt;
    call.options.ExtractOnlyNewer = onlyNewer;
    call.replaceAnswers = answers;
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.value(QStringLiteral("a.txt")) + ',' + out.files.value(QStringLiteral("b.txt")), expected);
    QCOMPARE(out.files.value(QStringLiteral("c.txt")), QByteArray("fresh"));
    QCOMPARE(call.replaceNames.size(), prompts);
    // The prompt names the existing file by its full path, in file-system encoding.
    if (prompts > 0)
        QCOMPARE(call.replaceNames.first(), QFile::encodeName(tree.path(QStringLiteral("out/a.txt"))));
    QCOMPARE(out.files.size(), 3); // no temporary files left behind
}

void TestUnzipEngine::sameNameTwice_data()
{
    // The first file may still be being written when the second arrives.
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<QByteArray>("expected");
    addLimitColumns();
    // Without overwrite the first a.txt stays; with overwrite the second one wins.
    addLimitRows("kept", [](QTestData &row) { row << 0 << QByteArray("first"); });
    addLimitRows("replaced", [](QTestData &row) { row << 1 << QByteArray("second"); });
}

void TestUnzipEngine::sameNameTwice()
{
    QFETCH(int, overwrite);
    QFETCH(QByteArray, expected);
    QFETCH(std::optional<EngineLimits>, limits);
    TestTree tree;
    ArchiveBuilder builder;
    // Forty filler entries, f00.txt to f39.txt, come before the two a.txt entries.
    for (int i = 0; i < 40; ++i)
        builder.file("f" + QByteArray::number(i).rightJustified(2, '0') + ".txt", text(i));
    builder.file("a.txt", "first").file("QQQQQ", "second");
    // The second a.txt is built as "QQQQQ" and patched to "a.txt", a name of the same five bytes.
    tree.writeFile(QStringLiteral("a.zip"), ArchiveBuilder::patched(builder.bytes(), "QQQQQ", "a.txt"));
    EngineCall call;
    call.limits = limits;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.OverwriteExisting = overwrite;
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    // The forty fillers plus a single a.txt.
    QCOMPARE(out.files.size(), 41);
    QCOMPARE(out.files.value(QStringLiteral("a.txt")), expected);
    QCOMPARE(out.files.value(QStringLiteral("f39.txt")), text(39));
}

void TestUnzipEngine::fileWhereFolderGoes_data()
{
    // The file may still be waiting to be written when the folder is wanted.
    addLimitColumns();
    addLimitRows("file first", [](QTestData &row) { Q_UNUSED(row); });
}

void TestUnzipEngine::fileWhereFolderGoes()
{
    QFETCH(std::optional<EngineLimits>, limits);
    TestTree tree;
    ArchiveBuilder builder;
    for (int i = 0; i < 40; ++i)
        builder.file("d" + QByteArray::number(i % 4) + "/f" + QByteArray::number(i) + ".txt", text(i));
    // x is a file, then x/inner.txt needs x as a folder; y/after.txt follows to show that the run
    // goes on.
    builder.file("x", "file").file("x/inner.txt", "inner").file("y/after.txt", "after");
    builder.write(tree.path(QStringLiteral("a.zip")));
    EngineCall call;
    call.limits = limits;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    RUN_EXPECTING(call, UNZIP_ERROR);
    // As one after the other: the file is written, the entry below it fails.
    QVERIFY2(call.said("x/inner.txt: cannot open folder " + QFile::encodeName(tree.path(QStringLiteral("out/x")))
                       + ": Not a directory"),
             call.transcript().constData());
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    // 40 fillers, x and y/after.txt; x/inner.txt is absent.
    QCOMPARE(out.files.size(), 42);
    QCOMPARE(out.files.value(QStringLiteral("x")), QByteArray("file"));
    QCOMPARE(out.files.value(QStringLiteral("y/after.txt")), QByteArray("after"));
}

// Each blank in the entry's path becomes one underscore, folder names included, so two blanks give
// two underscores.
void TestUnzipEngine::spaceToUnderScore()
{
    TestTree tree;
    ArchiveBuilder().file("my folder/a b  c.txt", "x").write(tree.path(QStringLiteral("a.zip")));
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out dir"));
    call.options.UseFolderNames = 1;
    call.options.SpaceToUnderScore = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    // The extraction folder is the caller's and keeps its blanks.
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.keys(), QStringList {QStringLiteral("my_folder/a_b__c.txt")});
}

// With conversion, every lone LF and lone CR becomes CRLF and an existing CRLF stays as one:
// "c\rd" gives "c\r\nd", and "\n\n" gives two CRLFs.
void TestUnzipEngine::lineEnds_data()
{
    QTest::addColumn<int>("convert");
    QTest::addColumn<QByteArray>("textAfter");
    QTest::newRow("converted") << 1 << QByteArray("a\r\nb\r\nc\r\nd\r\n\r\ne");
    QTest::newRow("unchanged") << 0 << QByteArray("a\nb\r\nc\rd\n\ne");
}

void TestUnzipEngine::lineEnds()
{
    QFETCH(int, convert);
    QFETCH(QByteArray, textAfter);
    // zip marks text entries as text; binary ones keep their bytes either way.
    TestTree tree;
    tree.writeFile(QStringLiteral("src/note.txt"), "a\nb\r\nc\rd\n\ne");
    // Binary data containing LF and CR bytes, which must come back unchanged in both rows.
    const QByteArray binary = QByteArray("\x00\x01\n\x02\r\x03", 6) + randomBytes(1000, 5);
    tree.writeFile(QStringLiteral("src/data.bin"), binary);
    const QString archive = zipFolder(tree, QStringLiteral("src"), QStringLiteral("a.zip"));
    QVERIFY(!archive.isEmpty());

    EngineCall call;
    call.archivePath = archive;
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.ConvertCRToCRLF = convert;
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.value(QStringLiteral("note.txt")), textAfter);
    QCOMPARE(out.files.value(QStringLiteral("data.bin")), binary);
}

// Testing writes nothing, not even the extraction folder. Its service paths are entry names, not
// disk paths.
void TestUnzipEngine::testZip()
{
    TestTree tree;
    const QByteArray good = ArchiveBuilder().file("a.txt", text(50)).folder("d/").file("d/b.txt", "b").bytes();
    tree.writeFile(QStringLiteral("good.zip"), good);
    // bad.zip is good.zip with d/b.txt's CRC set to 1.
    tree.writeFile(QStringLiteral("bad.zip"), ArchiveBuilder::withField(good, "d/b.txt", ArchiveBuilder::Field::Crc, 1));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("good.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.TestZip = 1;
    call.options.UseFolderNames = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    // Every entry gets a service call, the folder entry d/ included.
    QCOMPARE(call.servicePaths, QList<QByteArray>({"a.txt", "d/", "d/b.txt"}));
    QVERIFY(!QFileInfo::exists(call.extractFolder));

    call.archivePath = tree.path(QStringLiteral("bad.zip"));
    RUN_EXPECTING(call, UNZIP_ERROR);
    QVERIFY2(call.said("d/b.txt: CRC error"), call.transcript().constData());
    QVERIFY(!QFileInfo::exists(call.extractFolder));
}

// Case-insensitive, "a.TXT" selects A.txt; case-sensitive, it matches nothing. Any unmatched
// inclusion name makes the status UNZIP_NO_MATCH, even when other names were extracted.
void TestUnzipEngine::nameLists_data()
{
    QTest::addColumn<QList<QByteArray>>("included");
    QTest::addColumn<QList<QByteArray>>("excluded");
    QTest::addColumn<int>("caseSensitive");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("status");
    const QList<QByteArray> none;
    QTest::newRow("all") << none << none << 0
                         << QStringList {QStringLiteral("A.txt"), QStringLiteral("b.txt"), QStringLiteral("d/c.txt")}
                         << UNZIP_OK;
    QTest::newRow("included, with folders")
        << QList<QByteArray> {"d/c.txt", "b.txt"} << none << 1
        << QStringList {QStringLiteral("b.txt"), QStringLiteral("d/c.txt")} << UNZIP_OK;
    QTest::newRow("excluded") << none << QList<QByteArray> {"b.txt"} << 1
                              << QStringList {QStringLiteral("A.txt"), QStringLiteral("d/c.txt")} << UNZIP_OK;
    QTest::newRow("case-insensitive match") << QList<QByteArray> {"a.TXT", "D/C.txt"} << none << 0
                                            << QStringList {QStringLiteral("A.txt"), QStringLiteral("d/c.txt")}
                                            << UNZIP_OK;
    QTest::newRow("case-sensitive, no match") << QList<QByteArray> {"a.TXT", "b.txt"} << none << 1
                                              << QStringList {QStringLiteral("b.txt")} << UNZIP_NO_MATCH;
    QTest::newRow("unknown name") << QList<QByteArray> {"nothing.txt"} << none << 0 << QStringList() << UNZIP_NO_MATCH;
    QTest::newRow("non-ASCII case-insensitive") << QList<QByteArray> {QStringLiteral("Ü.TXT").toUtf8()} << none << 0
                                                << QStringList {QStringLiteral("ü.txt")} << UNZIP_OK;
}

void TestUnzipEngine::nameLists()
{
    QFETCH(QList<QByteArray>, included);
    QFETCH(QList<QByteArray>, excluded);
    QFETCH(int, caseSensitive);
    QFETCH(QStringList, written);
    QFETCH(int, status);
    TestTree tree;
    ArchiveBuilder builder;
    builder.file("A.txt", "a").file("b.txt", "b").file("d/c.txt", "c");
    // ü.txt exists only in rows whose tag contains "non-ASCII", so that row's name must keep the
    // word.
    if (QByteArray(QTest::currentDataTag()).contains("non-ASCII"))
        builder.file(QStringLiteral("ü.txt").toUtf8(), "u");
    builder.write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    call.options.CaseSensitiveFileNames = caseSensitive;
    call.inclusion = included;
    call.exclusion = excluded;
    RUN_EXPECTING(call, status);
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.keys(), written);
    if (status == UNZIP_NO_MATCH)
        QVERIFY2(call.said("not matched"), call.transcript().constData());
}

// The second service call asks to stop. Its entry, 2.txt, is not written, because the call comes
// before writing, and the run ends with UNZIP_CANCELLED.
void TestUnzipEngine::serviceCallbackStops()
{
    TestTree tree;
    ArchiveBuilder().file("1.txt", "1").file("2.txt", "2").file("3.txt", "3").write(tree.path(QStringLiteral("a.zip")));
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.stopAtService = 2;
    RUN_EXPECTING(call, UNZIP_CANCELLED);
    QCOMPARE(call.servicePaths.size(), 2);
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.keys(), QStringList {QStringLiteral("1.txt")});
}

// At the default message level a clean extraction reports nothing. At level 1 it names the archive
// and each file: "inflating" for deflated entries, "extracting" for stored ones.
void TestUnzipEngine::messageLevel()
{
    TestTree tree;
    ArchiveBuilder().file("a.txt", text(10)).file("s.txt", "s", ArchiveBuilder::Method::Stored).write(tree.path(QStringLiteral("a.zip")));
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY(call.messages.isEmpty());

    call.options.MessageLevel = 1;
    // With overwriting on, the second run writes the files again instead of keeping the first
    // run's.
    call.options.OverwriteExisting = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    QVERIFY2(call.said("Archive:") && call.said("inflating: " + QFile::encodeName(call.extractFolder) + "/a.txt")
                 && call.said("extracting: " + QFile::encodeName(call.extractFolder) + "/s.txt"),
             call.transcript().constData());
}

// Names that leave the extraction folder or consist only of dots. The absolute row's name is built
// in the test from the temporary tree.
void TestUnzipEngine::unsafeNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("parent folder") << QByteArray("../outside/evil.txt") << false;
    QTest::newRow("parent inside a path") << QByteArray("a/../../outside/evil.txt") << false;
    QTest::newRow("parent at the end") << QByteArray("a/..") << false;
    QTest::newRow("absolute path") << QByteArray() << true;
    QTest::newRow("a file named by dots only") << QByteArray("./.") << false;
}

void TestUnzipEngine::unsafeNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, absolute);
    TestTree tree;
    tree.makeFolder(QStringLiteral("outside"));
    if (absolute)
        name = QFile::encodeName(tree.path(QStringLiteral("outside/evil.txt")));
    // libzip keeps names as given; a placeholder of the same length is swapped in afterwards.
    const QByteArray placeholder = QByteArray(name.size(), 'q');
    const QByteArray archive = ArchiveBuilder::patched(
        ArchiveBuilder().file(placeholder, "evil").file("good.txt", "good").bytes(), placeholder, name);
    tree.writeFile(QStringLiteral("a.zip"), archive);

    // Each name must be refused both with and without folder names.
    for (int folders : {1, 0}) {
        EngineCall call;
        call.archivePath = tree.path(QStringLiteral("a.zip"));
        call.extractFolder = tree.path(QStringLiteral("out"));
        call.options.UseFolderNames = folders;
        call.options.OverwriteExisting = 1;
        RUN_EXPECTING(call, UNZIP_WARNING);
        // The message quotes the name as stored.
        QVERIFY2(call.said("refused: " + name), call.transcript().constData());
        QCOMPARE(TreeSnapshot::of(call.extractFolder).files.keys(), QStringList {QStringLiteral("good.txt")});
        // Nothing reaches outside/, and no evil.txt appears at the tree's root.
        QVERIFY(TreeSnapshot::of(tree.path(QStringLiteral("outside"))).files.isEmpty());
        QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("evil.txt"))));
    }
}

// A link entry pointing outside is not created, which gives UNZIP_WARNING; the entry below it then
// goes into an ordinary folder out/link.
void TestUnzipEngine::symbolicLinkEntriesAreNotCreated()
{
    TestTree tree;
    tree.makeFolder(QStringLiteral("outside"));
    ArchiveBuilder()
        .symbolicLink("link", QFile::encodeName(tree.path(QStringLiteral("outside"))))
        .file("link/evil.txt", "evil")
        .file("good.txt", "good")
        .write(tree.path(QStringLiteral("a.zip")));
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    RUN_EXPECTING(call, UNZIP_WARNING);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QVERIFY(out.links.isEmpty());
    // With no link in place, link/ is an ordinary folder inside.
    QCOMPARE(out.files.keys(), QStringList({QStringLiteral("good.txt"), QStringLiteral("link/evil.txt")}));
    QVERIFY(TreeSnapshot::of(tree.path(QStringLiteral("outside"))).files.isEmpty());
}

// A link placed in the extraction folder before the run, pointing outside: either as a folder on
// the entry's path or as the entry's own file.
void TestUnzipEngine::existingSymbolicLinks_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTarget");
    QTest::newRow("folder on the way") << QByteArray("sub/link/evil.txt") << QStringLiteral("out/sub/link")
                                       << QStringLiteral("outside");
    QTest::newRow("the file itself") << QByteArray("sub/target.txt") << QStringLiteral("out/sub/target.txt")
                                     << QStringLiteral("outside/target.txt");
}

void TestUnzipEngine::existingSymbolicLinks()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, link);
    QFETCH(QString, linkTarget);
    TestTree tree;
    tree.writeFile(QStringLiteral("outside/target.txt"), "untouched");
    tree.makeLink(link, tree.path(linkTarget));
    ArchiveBuilder().file(entry, "evil").file("good.txt", "good").write(tree.path(QStringLiteral("a.zip")));

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    call.options.OverwriteExisting = 1;
    RUN_EXPECTING(call, UNZIP_WARNING);
    // Writing through the link is refused, the link stays in place, and outside keeps its one file
    // unchanged.
    QVERIFY2(call.said("refused: " + entry), call.transcript().constData());
    const TreeSnapshot outside = TreeSnapshot::of(tree.path(QStringLiteral("outside")));
    QCOMPARE(outside.files.keys(), QStringList {QStringLiteral("target.txt")});
    QCOMPARE(outside.files.value(QStringLiteral("target.txt")), QByteArray("untouched"));
    QVERIFY(QFileInfo(tree.path(link)).isSymLink());
    QCOMPARE(TreeSnapshot::of(call.extractFolder).files.value(QStringLiteral("good.txt")), QByteArray("good"));
}

// Each case becomes four rows, one per limit variant, and must fail the same way in all of them.
void TestUnzipEngine::damagedEntries_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QByteArray>("message");
    addLimitColumns();
    const QByteArray data = text(2000);
    const QByteArray good = ArchiveBuilder().file("bad.txt", data).file("good.txt", "good").bytes();
    const QByteArray stored = ArchiveBuilder().file("bad.txt", data, ArchiveBuilder::Method::Stored)
                                  .file("good.txt", "good").bytes();
    using F = ArchiveBuilder::Field;
    const quint32 size = quint32(data.size());
    QByteArray corrupt = good;
    // Changes a byte 40 bytes into bad.txt's deflated data.
    const qsizetype damaged = ArchiveBuilder::dataOffset(good, "bad.txt") + 40;
    corrupt[damaged] = char(corrupt.at(damaged) ^ 0x5a);
    // A declared size 100 bytes below the real one must be reported as "longer", and 100 above as
    // "shorter"; for the stored entry, even one byte below is caught.
    const struct
    {
        const char *name;
        QByteArray archive;
        QByteArray message;
    } cases[] = {
        {"CRC mismatch", ArchiveBuilder::withField(good, "bad.txt", F::Crc, 0x12345678), "CRC error"},
        {"longer than declared", ArchiveBuilder::withField(good, "bad.txt", F::Size, size - 100), "longer"},
        {"shorter than declared", ArchiveBuilder::withField(good, "bad.txt", F::Size, size + 100), "shorter"},
        {"stored, longer than declared", ArchiveBuilder::withField(stored, "bad.txt", F::Size, size - 1), "longer"},
        {"corrupt compressed data", corrupt, "bad.txt: "},
    };
    for (const auto &c : cases) {
        // The lambda takes c by reference; it runs before addLimitRows returns, while c still
        // exists.
        addLimitRows(c.name, [&](QTestData &row) { row << c.archive << c.message; });
    }
}

void TestUnzipEngine::damagedEntries()
{
    QFETCH(QByteArray, archive);
    QFETCH(QByteArray, message);
    QFETCH(std::optional<EngineLimits>, limits);
    TestTree tree;
    tree.writeFile(QStringLiteral("a.zip"), archive);
    EngineCall call;
    call.limits = limits;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    RUN_EXPECTING(call, UNZIP_ERROR);
    QVERIFY2(call.said(message), call.transcript().constData());
    // The failed entry is not left behind; the others are written.
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.keys(), QStringList {QStringLiteral("good.txt")});
}

void TestUnzipEngine::archivesFromOtherTools_data()
{
    // Archives of shapes other tools write, or damaged in ways they meet: what
    // is written, the status, and the problems reported: each message must
    // arrive whole, and no other problem may be reported.
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QList<QByteArray>>("passwords");
    QTest::addColumn<int>("openFiles"); // soft limit during the run; 0 leaves it
    QTest::addColumn<int>("status");
    QTest::addColumn<FileContents>("files");
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<QList<QByteArray>>("listed"); // names a listing reports; empty: not listed
    using F = ArchiveBuilder::Field;
    const QList<QByteArray> none;
    const QByteArray data = text(300);
    const FileContents good {{QStringLiteral("good.txt"), "good"}};
    // Adds good.txt for the rows that also write it.
    auto withGood = [&](FileContents files) {
        files.insert(QStringLiteral("good.txt"), "good");
        return files;
    };

    // WinZip AE-2 entries carry no CRC; the stored ones were taken for a wrong password.
    ArchiveBuilder::Entry aes;
    aes.name = "aes.txt";
    aes.data = data;
    aes.method = ArchiveBuilder::Method::Stored;
    aes.encryption = ArchiveBuilder::Encryption::Aes256;
    aes.password = "pw";
    // The stored AES entry with its CRC field zeroed. tamperedAes flips one bit 50 bytes into the
    // entry's data.
    const QByteArray storedAes = ArchiveBuilder::withField(ArchiveBuilder().entry(aes).bytes(), "aes.txt", F::Crc, 0);
    QByteArray tamperedAes = storedAes;
    const qsizetype aesData = ArchiveBuilder::dataOffset(storedAes, "aes.txt") + 50;
    tamperedAes[aesData] = char(tamperedAes.at(aesData) ^ 1);
    QTest::newRow("stored AE-2 entry, right password")
        << storedAes << QList<QByteArray> {"pw"} << 0 << UNZIP_OK << FileContents {{QStringLiteral("aes.txt"), data}}
        << none << none;
    // Three answers of "pw": the tampered entry asks up to three times before failing.
    QTest::newRow("stored AE-2 entry, data changed")
        << tamperedAes << QList<QByteArray> {"pw", "pw", "pw"} << 0 << UNZIP_BAD_PASSWORD << FileContents()
        << QList<QByteArray> {"aes.txt: incorrect password or damaged data"} << none;

    // Deeper than the usual limit of 1,024 open files; the entries after it still work.
    QByteArray deep;
    // 1,100 levels of "d/", which is 2,200 bytes of path before the file name.
    for (int i = 0; i < 1100; ++i)
        deep += "d/";
    const QByteArray deepArchive =
        ArchiveBuilder().file(deep + "first.txt", "1").file(deep + "second.txt", "2").file("good.txt", "good").bytes();
    // This row runs under a soft limit of 1,024 open files, fewer than the folder depth.
    QTest::newRow("entries 1,100 folders deep")
        << deepArchive << none << 1024 << UNZIP_OK
        << withGood({{QString::fromUtf8(deep + "first.txt"), "1"}, {QString::fromUtf8(deep + "second.txt"), "2"}})
        << none << none;

    // A name too long for one message: shortened in its middle, the reason whole.
    const QByteArray longName = QStringLiteral("ж").repeated(700).toUtf8() + "/link";
    // 700 two-byte characters, 1,400 bytes before "/link", which is longer than the 1,023 bytes a
    // message may have. The expected parts are the name's start and end around "..." and the
    // reason in full.
    QTest::newRow("long name, whole reason")
        << ArchiveBuilder().symbolicLink(longName, "target").file("good.txt", "good").bytes() << none << 0
        << UNZIP_WARNING << good << QList<QByteArray> {"skipped: жжж", "ж...ж", "жжж/link: symbolic links are not created"}
        << none;

    // Local header and central directory that disagree.
    const QByteArray pair = ArchiveBuilder().file("a.txt", data).file("good.txt", "good").bytes();
    // When only the CRC or only the name differs, the result is a warning, the central directory
    // is used, and the file is written. A different size, method, or name together with CRC is an
    // error, and the entry is not written.
    QTest::newRow("local CRC differs")
        << ArchiveBuilder::withLocalField(pair, "a.txt", F::Crc, 0x12345678) << none << 0 << UNZIP_WARNING
        << withGood({{QStringLiteral("a.txt"), data}})
        << QList<QByteArray> {"warning: a.txt: the local header's CRC differs from the central directory's"} << none;
    QTest::newRow("local size differs")
        << ArchiveBuilder::withLocalField(pair, "a.txt", F::Size, 5) << none << 0 << UNZIP_ERROR << good
        << QList<QByteArray> {"error: a.txt: the local header disagrees with the central directory (sizes)"} << none;
    QTest::newRow("local method differs")
        << ArchiveBuilder::withLocalMethod(pair, "a.txt", 0) << none << 0 << UNZIP_ERROR << good
        << QList<QByteArray> {"error: a.txt: the local header disagrees with the central directory (method)"} << none;
    // A local header that differs in its name alone describes the same data; in more it may describe others.
    QByteArray otherLocalName = pair;
    // indexOf finds the local header's copy, because it comes before the central directory.
    otherLocalName.replace(otherLocalName.indexOf("a.txt"), 5, "b.txt"); // the first is the local header's
    QTest::newRow("local name differs")
        << otherLocalName << none << 0 << UNZIP_WARNING << withGood({{QStringLiteral("a.txt"), data}})
        << QList<QByteArray> {"warning: a.txt: the local header's name differs from the central directory's, which is used"}
        << QList<QByteArray> {"a.txt", "good.txt"};
    QTest::newRow("local name and CRC differ")
        << ArchiveBuilder::withLocalField(otherLocalName, "b.txt", F::Crc, 0x12345678) << none << 0 << UNZIP_ERROR
        << good << QList<QByteArray> {"error: a.txt: the local header disagrees with the central directory (name, CRC)"}
        << none;

    // Names stored in different encodings in the two headers (code page 437 in
    // the directory, Windows-1252 in the local headers), each with a Unicode
    // Path field. The fourth entry was renamed by a tool that left the
    // directory's field stale: its stored name is the one that counts.
    auto renamed = [](const QByteArray &central, const QByteArray &local, const QString &unicode) {
        const QByteArray utf8 = unicode.toUtf8();
        ArchiveBuilder::RawEntry entry {central, unicodePathField(central, utf8), utf8};
        entry.localName = local;
        entry.localExtra = unicodePathField(local, utf8);
        return entry;
    };
    // renamed builds a raw entry from its directory name, a Unicode Path field for that name, and
    // the Unicode name's UTF-8 as data; the local header gets its own name with a field matching
    // it.
    ArchiveBuilder::RawEntry stale = renamed("File 4 - _.txt", "File 4 - \x80.txt", QStringLiteral("File 4 - €.txt"));
    // The stale field is computed for "File 4 - ?.txt", not the stored name, so the file is
    // written as "File 4 - _.txt", with a warning about the differing local name.
    stale.extra = unicodePathField("File 4 - ?.txt", QStringLiteral("File 4 - €.txt").toUtf8());
    const QString names[] = {QStringLiteral("File 1 - ä.txt"), QStringLiteral("File 2 - ö.txt"),
                             QStringLiteral("File 3 - ü.txt")};
    QTest::newRow("Unicode Path fields, one stale, names stored in other encodings")
        << ArchiveBuilder::handMade({renamed("File 1 - \x84.txt", "File 1 - \xe4.txt", names[0]),
                                     renamed("File 2 - \x94.txt", "File 2 - \xf6.txt", names[1]),
                                     renamed("File 3 - \x81.txt", "File 3 - \xfc.txt", names[2]), stale})
        << none << 0 << UNZIP_WARNING
        << FileContents {{names[0], names[0].toUtf8()},
                         {names[1], names[1].toUtf8()},
                         {names[2], names[2].toUtf8()},
                         {QStringLiteral("File 4 - _.txt"), QStringLiteral("File 4 - €.txt").toUtf8()}}
        << QList<QByteArray> {"warning: File 4 - _.txt: the local header's name differs"}
        << QList<QByteArray> {names[0].toUtf8(), names[1].toUtf8(), names[2].toUtf8(), "File 4 - _.txt"};

    // UTF-8 in the directory, code page 437 in the local header: the same name.
    ArchiveBuilder::RawEntry codePage {QStringLiteral("ö.txt").toUtf8(), "", "ö"};
    codePage.localName = "\x94.txt";
    QTest::newRow("names in UTF-8 and in code page 437")
        << ArchiveBuilder::handMade({codePage, {"good.txt", "", "good"}}) << none << 0 << UNZIP_OK
        << withGood({{QStringLiteral("ö.txt"), "ö"}}) << none << QList<QByteArray> {"ö.txt", "good.txt"};

    // "\" in the directory, "/" in the local header: a folder separator from
    // MS-DOS, so the same name; a character of the name from Unix.
    ArchiveBuilder::RawEntry backslash {"a\\txt", "", "a"};
    backslash.localName = "a/txt";
    backslash.host = 0;
    QTest::newRow("backslash in the directory only, from MS-DOS")
        << ArchiveBuilder::handMade({backslash, {"good.txt", "", "good"}}) << none << 0 << UNZIP_OK
        << withGood({{QStringLiteral("a/txt"), "a"}}) << none << QList<QByteArray> {"a/txt", "good.txt"};
    // From host 3 the two names differ: a warning is given, and "\" stays in the written name.
    backslash.host = 3;
    QTest::newRow("backslash in the directory only, from Unix")
        << ArchiveBuilder::handMade({backslash, {"good.txt", "", "good"}}) << none << 0 << UNZIP_WARNING
        << withGood({{QStringLiteral("a\\txt"), "a"}})
        << QList<QByteArray> {"warning: a\\txt: the local header's name differs"}
        << QList<QByteArray> {"a\\txt", "good.txt"};

    // A method we cannot decode is the cause to name, whatever else is wrong with the entry.
    ArchiveBuilder::RawEntry shrunk {"shrunk.txt", "", "packed with Shrink"};
    // Its local size is also set to 0, yet the only message expected is the one about the method.
    shrunk.method = 1;
    QTest::newRow("Shrink, local sizes differ")
        << ArchiveBuilder::withLocalField(ArchiveBuilder::handMade({shrunk, {"good.txt", "", "good"}}), "shrunk.txt",
                                          F::Size, 0)
        << none << 0 << UNZIP_ERROR << good
        << QList<QByteArray> {"skipped: shrunk.txt: unsupported compression method 1"} << none;

    // Names written on Windows: "\" separates folders there, and drive letters are refused.
    const QByteArray windows = ArchiveBuilder()
                                   .file("QQQQQQQQQQQQQQQQQQQ", "evil")
                                   .file("C:/xt", "evil")
                                   .file("sub\\file.txt", "sub")
                                   .file("good.txt", "good")
                                   .bytes();
    // The 19 "Q" bytes are patched to "..\\..\\Temp\\evil.txt", which is also 19 bytes long.
    QByteArray fromWindows = ArchiveBuilder::patched(windows, "QQQQQQQQQQQQQQQQQQQ", "..\\..\\Temp\\evil.txt");
    // With these host marks, "\" separates folders in these two names, so the listing shows them
    // with "/".
    for (const QByteArray &name : {QByteArray("..\\..\\Temp\\evil.txt"), QByteArray("sub\\file.txt")})
        fromWindows = ArchiveBuilder::withHost(fromWindows, name, 0); // MS-DOS
    fromWindows = ArchiveBuilder::withHost(fromWindows, "C:/xt", 10); // NTFS
    QTest::newRow("names written on Windows")
        << fromWindows << none << 0 << UNZIP_WARNING << withGood({{QStringLiteral("sub/file.txt"), "sub"}})
        << QList<QByteArray> {"refused: ../../Temp/evil.txt: path leaves the extraction folder",
                              "refused: C:/xt: name begins with a drive letter"}
        << QList<QByteArray> {"../../Temp/evil.txt", "C:/xt", "sub/file.txt", "good.txt"};
    // From Unix "\" is an ordinary character: one file inside the folder.
    const QByteArray unixBackslashes = "..\\..\\..\\Temp\\evil.txt";
    QTest::newRow("backslashes from a Unix archiver")
        << ArchiveBuilder().file(unixBackslashes, "evil").file("good.txt", "good").bytes() << none << 0 << UNZIP_OK
        << withGood({{QString::fromUtf8(unixBackslashes), "evil"}}) << none
        << QList<QByteArray> {unixBackslashes, "good.txt"};
    QTest::newRow("drive letter from a Unix archiver")
        << ArchiveBuilder().file("c:x.txt", "evil").file("good.txt", "good").bytes() << none << 0 << UNZIP_WARNING
        << good << QList<QByteArray> {"refused: c:x.txt: name begins with a drive letter"} << none;

    // One entry's data running past the end of the file fails that entry alone.
    const QByteArray three =
        ArchiveBuilder().file("a.txt", "a").file("long.bin", data).file("good.txt", "good").bytes();
    // long.bin's packed size is set far beyond the archive's end, while a.txt before it and
    // good.txt after it are still written.
    QTest::newRow("data past the end of the file")
        << ArchiveBuilder::withField(three, "long.bin", F::PackedSize, 0x7fff0000) << none << 0 << UNZIP_ERROR
        << withGood({{QStringLiteral("a.txt"), "a"}})
        << QList<QByteArray> {"error: long.bin: the entry's data run past the end of the archive"} << none;

    // An empty header name with an Info-ZIP Unicode Path field naming the entry.
    const QByteArray unicodeName = QStringLiteral("ünï.txt").toUtf8();
    QTest::newRow("empty name with a Unicode Path field")
        << ArchiveBuilder::handMade({{"", unicodePathField("", unicodeName), "hello"}, {"good.txt", "", "good"}})
        << none << 0 << UNZIP_OK << withGood({{QString::fromUtf8(unicodeName), "hello"}}) << none
        << QList<QByteArray> {unicodeName, "good.txt"};
    // The same name, given only by the local header's field.
    ArchiveBuilder::RawEntry localField {"", "", "hello"};
    localField.localExtra = unicodePathField("", unicodeName);
    QTest::newRow("empty name with a Unicode Path field in the local header only")
        << ArchiveBuilder::handMade({localField, {"good.txt", "", "good"}}) << none << 0 << UNZIP_OK
        << withGood({{QString::fromUtf8(unicodeName), "hello"}}) << none << QList<QByteArray> {unicodeName, "good.txt"};
}

void TestUnzipEngine::archivesFromOtherTools()
{
    QFETCH(QByteArray, archive);
    QFETCH(QList<QByteArray>, passwords);
    QFETCH(int, openFiles);
    QFETCH(int, status);
    QFETCH(FileContents, files);
    QFETCH(QList<QByteArray>, messages);
    QFETCH(QList<QByteArray>, listed);
    TestTree tree;
    tree.writeFile(QStringLiteral("a.zip"), archive);
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    call.passwordAnswers = passwords;
    {
        // The limit applies only for the run; the checks below run under the old one again.
        const OpenFileLimit limit {rlim_t(openFiles)};
        RUN_EXPECTING(call, status);
    }
    // Each expected text must be found within some message.
    for (const QByteArray &message : messages)
        QVERIFY2(call.said(message), call.transcript().constData());
    static const QRegularExpression problem(QStringLiteral("^(error|warning|refused|skipped|caution):"));
    // Every message fits in 1,023 bytes and is valid UTF-8, surviving a round trip through
    // QString. A message that starts like a problem must contain one of the expected texts.
    for (const QByteArray &message : std::as_const(call.messages)) {
        QVERIFY(message.size() <= 1023);
        QCOMPARE(QString::fromUtf8(message).toUtf8(), message);
        const bool expected = std::any_of(messages.begin(), messages.end(),
                                          [&](const QByteArray &part) { return message.contains(part); });
        QVERIFY2(expected || !problem.match(QString::fromUtf8(message)).hasMatch(), message.constData());
    }
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    // Keys first, for a readable difference, then the full contents.
    QCOMPARE(out.files.keys(), files.keys());
    QVERIFY(out.files == files);
    QVERIFY(out.links.isEmpty());
    // No Temp folder may appear in the tree.
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("Temp"))));

    // Rows with expected names are listed again, and the names are compared in order.
    if (!listed.isEmpty()) {
        EngineCall listing;
        listing.archivePath = call.archivePath;
        listing.options.ListOnly = 1;
        RUN_EXPECTING(listing, UNZIP_OK);
        QList<QByteArray> names;
        for (const EngineCall::Listed &entry : std::as_const(listing.listed))
            names.append(entry.name);
        QCOMPARE(names, listed);
    }
}

// An entry failing its CRC check must leave the existing a.txt with its old content, whether
// decoded in memory, whole by the writers, or piece by piece.
void TestUnzipEngine::failedReplacementKeepsOldFile()
{
    TestTree tree;
    const QByteArray good = ArchiveBuilder().file("a.txt", text(100)).bytes();
    tree.writeFile(QStringLiteral("a.zip"), ArchiveBuilder::withField(good, "a.txt", ArchiveBuilder::Field::Crc, 7));
    tree.writeFile(QStringLiteral("out/a.txt"), "old");
    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.OverwriteExisting = 1;
    // In memory, whole by the writers, piece by piece.
    EngineLimits behind;
    behind.inMemoryEntrySize = 0;
    EngineLimits pieces = behind;
    pieces.wholeBehindSize = 0;
    for (const EngineLimits &limits : {EngineLimits(), behind, pieces}) {
        call.limits = limits;
        RUN_EXPECTING(call, UNZIP_ERROR);
        const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
        QCOMPARE(out.files.keys(), QStringList {QStringLiteral("a.txt")});
        QCOMPARE(out.files.value(QStringLiteral("a.txt")), QByteArray("old"));
    }
}

void TestUnzipEngine::overlappingEntries()
{
    // Two directory records sharing one entry's data: the shape of archives
    // that inflate a few kilobytes to gigabytes.
    TestTree tree;
    // 200,000 identical bytes, which deflate shrinks far; b.bin's directory record is then pointed
    // at a.bin's local header.
    const QByteArray data(200000, 'z');
    QByteArray archive = ArchiveBuilder().file("a.bin", data).file("b.bin", data).bytes();
    const quint32 first = ArchiveBuilder::field(archive, "a.bin", ArchiveBuilder::Field::LocalHeaderOffset);
    archive = ArchiveBuilder::withField(archive, "b.bin", ArchiveBuilder::Field::LocalHeaderOffset, first);
    tree.writeFile(QStringLiteral("a.zip"), archive);

    EngineCall call;
    call.archivePath = tree.path(QStringLiteral("a.zip"));
    call.extractFolder = tree.path(QStringLiteral("out"));
    // The archive is refused as bad before anything is written: the extraction folder is not
    // created, and a listing lists nothing.
    RUN_EXPECTING(call, UNZIP_BAD_ARCHIVE);
    QVERIFY2(call.said("overlap"), call.transcript().constData());
    QVERIFY(!QFileInfo::exists(call.extractFolder));
    call.options.ListOnly = 1;
    RUN_EXPECTING(call, UNZIP_BAD_ARCHIVE);
    QVERIFY(call.listed.isEmpty());
}

void TestUnzipEngine::damagedArchives_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<int>("status");
    const QByteArray good = ArchiveBuilder().file("a.txt", text(300)).file("b.txt", text(10)).bytes();
    // end and directory are the offsets of the end record and of the first central directory
    // record, found by their signatures.
    const qsizetype end = good.lastIndexOf("PK\x05\x06");
    const qsizetype directory = good.indexOf("PK\x01\x02");
    QByteArray wrongCount = good;
    // Both entry-count fields of the end record claim 9 entries, though the archive holds 2.
    wrongCount[int(end + 10)] = 9;
    wrongCount[int(end + 8)] = 9;
    QByteArray wrongOffset = good;
    // The directory offset is set to twice the file's size.
    qToLittleEndian<quint32>(quint32(good.size() * 2), wrongOffset.data() + end + 16);
    QByteArray brokenDirectory = good;
    // Overwrites the signatures of the first directory record and of the first local header.
    brokenDirectory.replace(directory, 4, "XXXX");
    QByteArray wrongLocal = good;
    wrongLocal.replace(0, 4, "XXXX");
    QByteArray multiPart = good;
    // The end record's disk number becomes 1.
    multiPart[int(end + 4)] = 1;
    // A null array means no file is written at all. QByteArray("") is empty but not null, so that
    // row writes an empty file.
    QTest::newRow("missing file") << QByteArray() << UNZIP_NO_ARCHIVE;
    QTest::newRow("empty file") << QByteArray("") << UNZIP_NO_ARCHIVE;
    QTest::newRow("not a ZIP archive") << QByteArray(5000, 'x') << UNZIP_NO_ARCHIVE;
    // Cutting off the end record counts as no archive; an end record with damage behind it counts
    // as a bad archive.
    QTest::newRow("cut in half") << good.left(good.size() / 2) << UNZIP_NO_ARCHIVE;
    QTest::newRow("end record cut") << good.left(good.size() - 5) << UNZIP_NO_ARCHIVE;
    QTest::newRow("entries cut out") << good.left(40) + good.mid(directory) << UNZIP_BAD_ARCHIVE;
    QTest::newRow("wrong entry count") << wrongCount << UNZIP_BAD_ARCHIVE;
    QTest::newRow("directory offset beyond the file") << wrongOffset << UNZIP_BAD_ARCHIVE;
    QTest::newRow("damaged directory") << brokenDirectory << UNZIP_BAD_ARCHIVE;
    QTest::newRow("damaged local header") << wrongLocal << UNZIP_BAD_ARCHIVE;
    QTest::newRow("several parts") << multiPart << UNZIP_BAD_ARCHIVE;
}

void TestUnzipEngine::damagedArchives()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, status);
    TestTree tree;
    const QString path = tree.path(QStringLiteral("a.zip"));
    if (!archive.isNull())
        tree.writeFile(QStringLiteral("a.zip"), archive);
    // Listing, testing and extracting (mode 2) must each fail with the row's status, report
    // something, list nothing and create no folder.
    for (int mode = 0; mode < 3; ++mode) {
        EngineCall call;
        call.archivePath = path;
        call.extractFolder = tree.path(QStringLiteral("out"));
        call.options.ListOnly = mode == 0;
        call.options.TestZip = mode == 1;
        RUN_EXPECTING(call, status);
        QVERIFY(!call.messages.isEmpty());
        QVERIFY(call.listed.isEmpty());
        QVERIFY(!QFileInfo::exists(call.extractFolder));
    }
}

// Archive data behind 4,321 random bytes: once with offsets counted from the archive's own start,
// once after zip -A has adjusted them to the file's start.
void TestUnzipEngine::bytesInFront_data()
{
    QTest::addColumn<bool>("adjusted");
    QTest::newRow("offsets as in the archive alone") << false;
    QTest::newRow("offsets adjusted by zip -A") << true;
}

void TestUnzipEngine::bytesInFront()
{
    QFETCH(bool, adjusted);
    TestTree tree;
    const QByteArray archive = ArchiveBuilder().file("a.txt", text(100)).file("d/b.txt", "b").bytes();
    const QString path = tree.writeFile(QStringLiteral("sfx.zip"), randomBytes(4321, 9) + archive);
    if (adjusted)
        QVERIFY(runProgram(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-A"), path}));

    EngineCall call;
    call.archivePath = path;
    call.extractFolder = tree.path(QStringLiteral("out"));
    call.options.UseFolderNames = 1;
    RUN_EXPECTING(call, UNZIP_OK);
    const TreeSnapshot out = TreeSnapshot::of(call.extractFolder);
    QCOMPARE(out.files.value(QStringLiteral("a.txt")), text(100));
    QCOMPARE(out.files.value(QStringLiteral("d/b.txt")), QByteArray("b"));
}

void TestUnzipEngine::badParameters_data()
{
    QTest::addColumn<int>("inclusionCount");
    QTest::addColumn<bool>("nullName");
    QTest::addColumn<bool>("noArchive");
    QTest::newRow("negative count") << -1 << false << false;
    QTest::newRow("1024 names") << 1024 << false << false;
    QTest::newRow("null name") << 2 << true << false;
    QTest::newRow("no archive path") << 0 << false << true;
}

// Calls the engine's entry point directly with hand-built structures. Each row has one bad value
// and must get UNZIP_BAD_PARAMETER without creating the extraction folder.
void TestUnzipEngine::badParameters()
{
    QFETCH(int, inclusionCount);
    QFETCH(bool, nullName);
    QFETCH(bool, noArchive);
    TestTree tree;
    ArchiveBuilder().file("a.txt", "a").write(tree.path(QStringLiteral("a.zip")));
    NameList names {};
    // Writable static arrays, since Names holds non-const char pointers.
    static char first[] = "a.txt";
    static char empty[] = "";
    // Every slot points at an empty text, so each row differs only in its own change.
    for (char *&slot : names.Names)
        slot = empty;
    names.Names[0] = first;
    if (nullName)
        names.Names[1] = nullptr;
    QByteArray archive = QFile::encodeName(tree.path(QStringLiteral("a.zip")));
    QByteArray folder = QFile::encodeName(tree.path(QStringLiteral("out")));
    UnzipOptions options {};
    options.ArchivePath = noArchive ? nullptr : archive.data();
    options.ExtractFolder = folder.data();
    UnzipCallbacks callbacks {};
    QCOMPARE(Wiz_SingleEntryUnzip(inclusionCount, &names, 0, nullptr, &options, &callbacks), UNZIP_BAD_PARAMETER);
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("out"))));
    // Without names and options the call is refused as well.
    QCOMPARE(Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, nullptr, &callbacks), UNZIP_BAD_PARAMETER);
}

void TestUnzipEngine::version()
{
    // StructLength tells UzpVersion2 how much of the structure it may fill.
    EngineVersion version {};
    version.StructLength = sizeof version;
    UzpVersion2(&version);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(version.VersionBlock4), 3), QByteArray("\x01\x00\x00", 3));
    // LibraryVersion holds the first nine characters of the linked libzip's version text.
    QCOMPARE(QByteArray(version.LibraryVersion), QByteArray(zip_libzip_version()).left(9));

    // With StructLength 10, VersionBlock4 is left at zero.
    EngineVersion tooShort {};
    tooShort.StructLength = 10;
    UzpVersion2(&tooShort);
    QCOMPARE(int(tooShort.VersionBlock4[0]), 0);
}

QTEST_GUILESS_MAIN(TestUnzipEngine)
#include "tst_unzipengine.moc"

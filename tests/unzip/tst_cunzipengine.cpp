// The unzip object through the real engine library, on real archives.

#include "common/Failure.h"
#include "support/TestTree.h"
#include "unzip/ArchiveBuilder.h"
#include "unzip/cUnzip.h"
#include "unzip/EngineLibrary.h"
#include "unzip/TreeSnapshot.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Numbered text lines: easy to compress, and larger as lines grows.
QByteArray text(int lines)
{
    QByteArray result;
    for (int i = 0; i < lines; ++i)
        result += "Text line " + QByteArray::number(i) + "\n";
    return result;
}

// A small tree zipped with the zip tool, as the runtime archive is made.
QString zippedTree(TestTree &tree)
{
    // The script gets mode 0755, so the comparison checks that execute bits survive extraction.
    tree.writeFile(QStringLiteral("src/ebook-convert"), "#!/bin/sh\n");
    QFile::setPermissions(tree.path(QStringLiteral("src/ebook-convert")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
    tree.writeFile(QStringLiteral("src/lib/calibre/__init__.py"), text(400));
    tree.writeFile(QStringLiteral("src/lib/calibre/utils/x.py"), text(30));
    tree.writeFile(QStringLiteral("src/share/resources/images/a.png"), QByteArray(5000, '\x89'));
    // A non-ASCII name checks that stored names are decoded the same way as the reference tool
    // decodes them.
    tree.writeFile(QStringLiteral("src/share/resources/Ünïcödé.txt"), "u");
    const QString archive = tree.path(QStringLiteral("runtime.zip"));
    // Zipping "." from inside src stores names without the src/ prefix. An empty string signals
    // that zip failed.
    if (!runProgram(QStringLiteral("zip"), {QStringLiteral("-r"), QStringLiteral("-q"), archive, QStringLiteral(".")},
                    tree.path(QStringLiteral("src"))))
        return QString();
    return archive;
}

} // namespace

class TestCUnzipEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void extractsLikeTheRuntimeProvisioning();
    void directoryThenSelectedEntries();
    void passwordThroughEvents_data();
    void passwordThroughEvents();
    void overwritePromptAndCancel();
    void damagedArchiveReportsProgress();
    void version();
    void defaultLibraryIsBesideTheProgram();
};

void TestCUnzipEngine::initTestCase()
{
    ::umask(022);
    // The real engine library is taken from the program folder named by the environment. Its path
    // is shown if it is missing.
    const QString library = qEnvironmentVariable("QUORVANE_PROGRAM_DIR") + QStringLiteral("/libquorvaneunzip.so");
    QVERIFY2(QFileInfo::exists(library), qPrintable(library));
    EngineLibrary::setPath(library);
}

void TestCUnzipEngine::extractsLikeTheRuntimeProvisioning()
{
    TestTree tree;
    const QString archive = zippedTree(tree);
    QVERIFY(!archive.isEmpty());
    const QString folder = tree.path(QStringLiteral("temp/calibre"));

    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(folder);
    QVERIFY(unzip.Unzip());

    // The system unzip extracts the same archive as a reference. The snapshots must match in
    // bytes, modes, folders and links.
    QVERIFY(runProgram(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"),
                                                 tree.path(QStringLiteral("reference"))}));
    const TreeSnapshot ours = TreeSnapshot::of(folder);
    const TreeSnapshot theirs = TreeSnapshot::of(tree.path(QStringLiteral("reference")));
    QVERIFY2(ours == theirs, qPrintable(ours.differencesFrom(theirs)));
    QVERIFY(QFileInfo(folder + QStringLiteral("/ebook-convert")).isExecutable());
}

void TestCUnzipEngine::directoryThenSelectedEntries()
{
    TestTree tree;
    const QString archive = zippedTree(tree);
    QVERIFY(!archive.isEmpty());
    cUnzip unzip;
    unzip.setZipFile(archive);
    QCOMPARE(unzip.Directory(), 0);
    // Five files are listed, and their folders are not.
    QCOMPARE(unzip.FileCount(), 5); // folders are not listed

    int python = 0;
    for (qint32 i = 1; i <= unzip.FileCount(); ++i) {
        if (unzip.Filename(i) == QLatin1String("__init__.py")) {
            python = i;
            QCOMPARE(unzip.FileDirectory(i), QStringLiteral("lib/calibre"));
            QCOMPARE(unzip.FileSize(i), int(text(400).size()));
            QCOMPARE(unzip.FileCompressionMethod(i), QStringLiteral("Deflated"));
            QVERIFY(unzip.FilePackedSize(i) < unzip.FileSize(i));
            QVERIFY(unzip.FileDate(i).isValid());
            QCOMPARE(unzip.FileEncrypted(i), false);
        }
        // Selects three of the five entries (everything under share, plus __init__.py), so a list
        // of names is sent.
        unzip.setFileSelected(i, unzip.FileDirectory(i).startsWith(QLatin1String("share"))
                                     || unzip.Filename(i) == QLatin1String("__init__.py"));
    }
    QVERIFY(python > 0);

    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(tree.path(QStringLiteral("out")));
    QVERIFY(unzip.Unzip());
    // QMap keys are sorted by UTF-16 code units, so the name starting with Ü sorts after
    // images/a.png.
    QCOMPARE(TreeSnapshot::of(tree.path(QStringLiteral("out"))).files.keys(),
             QStringList({QStringLiteral("lib/calibre/__init__.py"), QStringLiteral("share/resources/images/a.png"),
                          QStringLiteral("share/resources/Ünïcödé.txt")}));
}

void TestCUnzipEngine::passwordThroughEvents_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("extracted");
    QTest::newRow("answered") << QStringLiteral(" secret ") << true;
    QTest::newRow("no answer") << QString() << false;
}

void TestCUnzipEngine::passwordThroughEvents()
{
    QFETCH(QString, answer);
    QFETCH(bool, extracted);
    TestTree tree;
    // Two entries with the same password, one AES-256 and one with the builder's default
    // encryption. One answer must serve both.
    ArchiveBuilder()
        .encrypted("one.txt", text(100), "secret", ArchiveBuilder::Encryption::Aes256)
        .encrypted("two.txt", "two", "secret")
        .write(tree.path(QStringLiteral("a.zip")));

    cUnzip unzip;
    unzip.setZipFile(tree.path(QStringLiteral("a.zip")));
    unzip.setUnzipFolder(tree.path(QStringLiteral("out")));
    int requests = 0;
    QStringList progress;
    // The answer carries surrounding spaces, which the bridge trims before handing it to the
    // engine.
    connect(&unzip, &cUnzip::PasswordRequest, this, [&](QString &sPassword, bool &) {
        ++requests;
        sPassword = answer;
    }, Qt::DirectConnection);
    connect(&unzip, &cUnzip::Progress, this, [&](qint32, const QString &sMsg) { progress << sMsg; },
            Qt::DirectConnection);
    QCOMPARE(unzip.Unzip(), extracted);
    // A declined password is not asked for again in the same run.
    QCOMPARE(requests, 1);
    const TreeSnapshot out = TreeSnapshot::of(tree.path(QStringLiteral("out")));
    if (extracted) {
        QCOMPARE(out.files.value(QStringLiteral("one.txt")), text(100));
        QCOMPARE(out.files.value(QStringLiteral("two.txt")), QByteArray("two"));
    } else {
        QVERIFY(out.files.isEmpty());
        QCOMPARE(progress.size(), 2);
    }
}

void TestCUnzipEngine::overwritePromptAndCancel()
{
    TestTree tree;
    // Three entries, of which only a.txt already exists in the output folder.
    ArchiveBuilder().file("a.txt", "new a").file("b.txt", "new b").file("c.txt", "new c").write(tree.path(QStringLiteral("a.zip")));
    tree.writeFile(QStringLiteral("out/a.txt"), "old a");

    cUnzip unzip;
    unzip.setZipFile(tree.path(QStringLiteral("a.zip")));
    unzip.setUnzipFolder(tree.path(QStringLiteral("out")));
    unzip.setPromptToOverwrite(true);
    QStringList prompted;
    connect(&unzip, &cUnzip::OverwritePrompt, this, [&](const QString &sFile, qint32 &eResponse) {
        prompted << sFile;
        eResponse = 102;
    }, Qt::DirectConnection);
    connect(&unzip, &cUnzip::Cancel, this, [&](const QString &sMsg, bool &bCancel) {
        // Cancels only when the per-entry message ends in c.txt, so a.txt and b.txt are written
        // and the run stops before c.txt.
        bCancel = sMsg.endsWith(QLatin1String("c.txt"));
    }, Qt::DirectConnection);
    QCOMPARE(unzip.Unzip(), false); // stopped before c.txt
    // Only the file that already existed is prompted for, by its full output path.
    QCOMPARE(prompted, QStringList {tree.path(QStringLiteral("out/a.txt"))});
    const TreeSnapshot out = TreeSnapshot::of(tree.path(QStringLiteral("out")));
    QCOMPARE(out.files.keys(), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    // The answer to the prompt let a.txt be replaced with the archive's content.
    QCOMPARE(out.files.value(QStringLiteral("a.txt")), QByteArray("new a"));
}

void TestCUnzipEngine::damagedArchiveReportsProgress()
{
    TestTree tree;
    // A local header signature followed by plain text, so the data is not a readable archive.
    const QString archive = tree.writeFile(QStringLiteral("bad.zip"), "PK\x03\x04 not really an archive");
    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.setUnzipFolder(tree.path(QStringLiteral("out")));
    QSignalSpy progress(&unzip, &cUnzip::Progress);
    QCOMPARE(unzip.Unzip(), false);
    // A single progress message names the archive, Directory reports UNZIP_NO_ARCHIVE, nothing is
    // listed, and the output folder is never created.
    QCOMPARE(progress.count(), 1);
    QVERIFY(progress.first().at(1).toString().contains(archive));
    QCOMPARE(unzip.Directory(), UNZIP_NO_ARCHIVE);
    QCOMPARE(unzip.FileCount(), 0);
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("out"))));
}

void TestCUnzipEngine::version()
{
    cUnzip unzip;
    qint32 major = -1, minor = -1, revision = -1;
    QDateTime date;
    QString extra;
    unzip.GetVersion(major, minor, revision, date, extra);
    // The real library reports version 1.0.0 with an extra text of ten spaces.
    QCOMPARE(QList<qint32>({major, minor, revision}), QList<qint32>({1, 0, 0}));
    QCOMPARE(extra, QString(10, QLatin1Char(' ')));
}

void TestCUnzipEngine::defaultLibraryIsBesideTheProgram()
{
    // The default library sits beside the running executable, and setting an empty path falls back
    // to that default.
    QCOMPARE(EngineLibrary::defaultPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/libquorvaneunzip.so"));
    EngineLibrary::setPath(QString());
    QCOMPARE(EngineLibrary::path(), EngineLibrary::defaultPath());
}

QTEST_GUILESS_MAIN(TestCUnzipEngine)
#include "tst_cunzipengine.moc"

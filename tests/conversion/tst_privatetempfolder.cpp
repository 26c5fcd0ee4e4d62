/*
 * Tests PrivateTempFolder, which names and prepares a per-user folder, the OwnName prefix plus the
 * effective user id, under the folder in TEMP. When TEMP is empty or unset it falls back to the
 * system temporary path, which paths() points into the fixture through TMPDIR. init points TEMP
 * into a fresh TestTree and cleanup restores both variables, so each test sees only its own
 * fixture. The tests check that a missing folder is created with mode 0700 and that an existing
 * private one is reused untouched. They also check that links, another user's folder, open
 * permissions, a file in its place and a missing base are refused with a Failure naming the
 * folder.
 */
#include "common/Failure.h"
#include "conversion/PrivateTempFolder.h"
#include "support/TestTree.h"

#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The expected folder name: a fixed prefix plus the effective user id, so each user has a folder
// of their own.
const QString OwnName = QStringLiteral("quorvane-") + QString::number(::geteuid());
// Owner given to the folder in the foreign case; the failure text must quote this id.
const uid_t OtherUser = 65534;

// Uses lstat, so a symbolic link is described itself and not its target; on failure st_mode is 0,
// which no S_IS check matches.
struct stat linkInfo(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

void setMode(const QString &path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// The folder's entries, so a test can tell that nothing was written into it.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestPrivateTempFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void paths_data();
    void paths();
    void missingFolderIsCreatedPrivate();
    void privateFolderIsKeptAsItIs();
    void unsafeFolderIsRefused_data();
    void unsafeFolderIsRefused();
    void folderThatCannotBeCreatedIsReported();

private:
    std::unique_ptr<TestTree> m_tree;
    // Values of TEMP and TMPDIR before init, put back in cleanup.
    QByteArray m_savedTemp;
    QByteArray m_savedTmpDir;
};

void TestPrivateTempFolder::init()
{
    // qgetenv gives a null array for an unset variable, which is how cleanup tells unset from set
    // but empty.
    m_savedTemp = qgetenv("TEMP");
    m_savedTmpDir = qgetenv("TMPDIR");
    m_tree = std::make_unique<TestTree>();
    qputenv("TEMP", QFile::encodeName(m_tree->makeFolder(QStringLiteral("temp"))));
}

void TestPrivateTempFolder::cleanup()
{
    // The tree is removed before the variables are restored.
    m_tree.reset();
    if (m_savedTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", m_savedTemp);
    if (m_savedTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmpDir);
}

void TestPrivateTempFolder::paths_data()
{
    QTest::addColumn<bool>("tempSet");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QString>("expectedBase");
    // Relative to the fixture tree; the system's temporary path is pointed at "system".
    QTest::newRow("TEMP set") << true << "user" << "user";
    // Trailing separators in TEMP must not leave a doubled separator before the folder name.
    QTest::newRow("TEMP with trailing separators") << true << "user//" << "user";
    // An empty TEMP is treated like an unset one, and the TMPDIR folder is used.
    QTest::newRow("TEMP empty falls back") << true << "" << "system";
    QTest::newRow("TEMP unset falls back") << false << "" << "system";
}

void TestPrivateTempFolder::paths()
{
    QFETCH(bool, tempSet);
    QFETCH(QString, temp);
    QFETCH(QString, expectedBase);

    m_tree->makeFolder(QStringLiteral("user"));
    m_tree->makeFolder(QStringLiteral("system"));
    qputenv("TMPDIR", QFile::encodeName(m_tree->path(QStringLiteral("system"))));
    if (!tempSet)
        qunsetenv("TEMP");
    else
        qputenv("TEMP", temp.isEmpty() ? QByteArray("") : QFile::encodeName(m_tree->path(temp)));

    const QString folder = m_tree->path(expectedBase) + QLatin1Char('/') + OwnName;
    QCOMPARE(PrivateTempFolder::path(), folder);
    try {
        QCOMPARE(PrivateTempFolder::archiveCopyPath(), folder + QStringLiteral("/calibre.zip"));
        QCOMPARE(PrivateTempFolder::runtimeFolderPath(), folder + QStringLiteral("/calibre"));
    } catch (const Failure &failure) {
        QFAIL(qPrintable(failure.description()));
    }
    // By the time these calls return, the folder exists as a real directory, not a link.
    QVERIFY(S_ISDIR(linkInfo(folder).st_mode));
}

void TestPrivateTempFolder::missingFolderIsCreatedPrivate()
{
    const QString folder = m_tree->path(QStringLiteral("temp/") + OwnName);
    QVERIFY(!QFileInfo::exists(folder));

    // With no umask to lean on, only an explicit mode keeps the folder private.
    const mode_t savedMask = ::umask(0);
    QString returned;
    try {
        returned = PrivateTempFolder::ensure();
    } catch (const Failure &failure) {
        ::umask(savedMask);
        QFAIL(qPrintable(failure.description()));
    }
    ::umask(savedMask);

    QCOMPARE(returned, folder);
    const struct stat info = linkInfo(folder);
    QVERIFY(S_ISDIR(info.st_mode));
    // Only the permission bits are compared: 0700 lets the owner alone read, write or enter.
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
    QCOMPARE(info.st_uid, ::geteuid());
}

void TestPrivateTempFolder::privateFolderIsKeptAsItIs()
{
    const QString folder = m_tree->makeFolder(QStringLiteral("temp/") + OwnName);
    setMode(folder, 0700);
    // A leftover file must survive ensure, showing the folder is kept rather than emptied or
    // remade.
    m_tree->writeFile(QStringLiteral("temp/") + OwnName + QStringLiteral("/calibre.zip"), "left over");

    try {
        QCOMPARE(PrivateTempFolder::ensure(), folder);
        // A second call on an already private folder gives the same path and changes nothing.
        QCOMPARE(PrivateTempFolder::ensure(), folder);
        QCOMPARE(TestTree::readFile(PrivateTempFolder::archiveCopyPath()), QByteArray("left over"));
    } catch (const Failure &failure) {
        QFAIL(qPrintable(failure.description()));
    }
    QCOMPARE(linkInfo(folder).st_mode & 07777, mode_t(0700));
}

void TestPrivateTempFolder::unsafeFolderIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("link to a private folder") << "link" << "is a symbolic link";
    QTest::newRow("link to nowhere") << "dangling link" << "is a symbolic link";
    QTest::newRow("another user's folder") << "foreign" << "belongs to another user (user id 65534)";
    QTest::newRow("open to everyone (755)") << "755" << "can be used by other users (permissions 755";
    QTest::newRow("group may write (770)") << "770" << "can be used by other users (permissions 770";
    QTest::newRow("others may enter (701)") << "701" << "can be used by other users (permissions 701";
    QTest::newRow("a file in its place") << "file" << "is not a folder";
}

void TestPrivateTempFolder::unsafeFolderIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, expectedText);

    const QString folder = m_tree->path(QStringLiteral("temp/") + OwnName);
    // Where a link points: a folder that would pass every check itself.
    const QString target = m_tree->makeFolder(QStringLiteral("elsewhere"));
    setMode(target, 0700);
    const QString missingTarget = m_tree->path(QStringLiteral("nowhere"));

    if (kind == QLatin1String("link")) {
        m_tree->makeLink(QStringLiteral("temp/") + OwnName, target);
    } else if (kind == QLatin1String("dangling link")) {
        m_tree->makeLink(QStringLiteral("temp/") + OwnName, missingTarget);
    } else if (kind == QLatin1String("file")) {
        m_tree->writeFile(QStringLiteral("temp/") + OwnName, "planted");
    } else {
        m_tree->makeFolder(QStringLiteral("temp/") + OwnName);
        if (kind == QLatin1String("foreign")) {
            setMode(folder, 0700);
            // Changing the owner needs root; without it the case is skipped rather than failed.
            if (::chown(QFile::encodeName(folder).constData(), OtherUser, OtherUser) != 0)
                QSKIP("Giving a folder to another user needs root");
        } else {
            // The kind is read as octal, so "755" gives mode 0755.
            setMode(folder, mode_t(kind.toUInt(nullptr, 8)));
        }
    }
    const struct stat before = linkInfo(folder);

    // All three entry points must refuse, so the path helpers check the folder just as ensure
    // does.
    const std::function<QString()> uses[] = {
        &PrivateTempFolder::ensure,
        &PrivateTempFolder::archiveCopyPath,
        &PrivateTempFolder::runtimeFolderPath,
    };
    for (const auto &use : uses) {
        try {
            const QString path = use();
            QFAIL(qPrintable(QStringLiteral("accepted: ") + path));
        } catch (const Failure &failure) {
            // The description must name the folder in double quotes, give the row's reason and
            // mention TEMP.
            QVERIFY2(failure.description().contains(QLatin1Char('"') + folder + QLatin1Char('"')),
                     qPrintable(failure.description()));
            QVERIFY2(failure.description().contains(expectedText), qPrintable(failure.description()));
            QVERIFY2(failure.description().contains(QStringLiteral("TEMP")), qPrintable(failure.description()));
        }
    }

    // Nothing was made, mended or written through it.
    const struct stat after = linkInfo(folder);
    // Mode and owner match the lstat taken before the calls, so the folder was neither repaired
    // nor replaced.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    // The link's target stays empty and a dangling link's target is not created, so nothing was
    // followed through the link.
    QVERIFY(entriesOf(target).isEmpty());
    QVERIFY(!QFileInfo::exists(missingTarget));
    if (S_ISDIR(before.st_mode))
        QVERIFY(entriesOf(folder).isEmpty());
    if (kind == QLatin1String("file"))
        QCOMPARE(TestTree::readFile(folder), QByteArray("planted"));
}

void TestPrivateTempFolder::folderThatCannotBeCreatedIsReported()
{
    const QString base = m_tree->path(QStringLiteral("no such folder"));
    qputenv("TEMP", QFile::encodeName(base));
    try {
        // The base itself does not exist, and ensure must not create missing parents.
        PrivateTempFolder::ensure();
        QFAIL("a folder under a missing base was reported as ready");
    } catch (const Failure &failure) {
        QVERIFY2(failure.description().contains(base + QLatin1Char('/') + OwnName),
                 qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(QStringLiteral("cannot be created")),
                 qPrintable(failure.description()));
        // Reported with the PathNotFound number, and the base is still absent afterwards.
        QCOMPARE(failure.number(), int(Failure::PathNotFound));
    }
    QVERIFY(!QFileInfo::exists(base));
}

QTEST_GUILESS_MAIN(TestPrivateTempFolder)
#include "tst_privatetempfolder.moc"

/*
 * Checks RuntimeArchiveVersion. It reads a version record from a ZIP archive's comment and
 * compares it with the toolkit found in a folder and with the toolkit package listed in a dpkg
 * status file. Each data row builds a fresh tree holding a one-entry archive, an optional
 * constants file under toolkit/ and a status file. The row hands the toolkit folder and status
 * path to the constructor and asks mismatch() about the archive. An empty text means the archive
 * fits; otherwise the text must name the archive and each expected piece.
 */
#include "conversion/RuntimeArchiveVersion.h"
#include "support/TestTree.h"

#include <QtTest>

#include <zip.h>

// The toolkit an archive was made from, held against the installed one: a run must
// refuse an archive from another toolkit and say how to make it again, and take
// an archive that records nothing, or a toolkit it cannot read, as it is.
namespace {

// Toolkit version 6.13.0, the same as the toolkit= value of the shared record; the line before it
// means the version has to be picked out from other assignments.
const QByteArray Constants = "__appname__   = 'calibre'\nnumeric_version = (6, 13, 0)\n";
const QByteArray NewerConstants = "numeric_version = (7, 0, 1)\n";

// Puts the given stanza between two others: an unrelated package whose indented description line
// looks like a Package field, and a package whose name only begins with the toolkit's, at version
// 9.9. The expected texts below hold only if the stanza given here is the one read.
QByteArray statusWith(const QByteArray &toolkitStanza)
{
    return "Package: zip\nStatus: install ok installed\nVersion: 3.0-13\n"
           "Description: Archiver\n Package: calibre\n\n"
           + toolkitStanza
           + "\nPackage: calibre-bin\nStatus: install ok installed\nVersion: 9.9\n";
}

const QByteArray InstalledToolkit = "Package: calibre\nStatus: install ok installed\nPriority: optional\n"
                                    "Version: 6.13.0+repack-2+deb12u10\n";

// Writes a ZIP with a single entry, a shell line named ebook-convert. The comment is set only when
// comment is not null, so a null QByteArray leaves the archive with no comment at all. The
// launcher text is static because libzip reads buffer sources when the archive is closed. The
// comment length is cast to 16 bits, the width of the ZIP comment field.
bool writeArchive(const QString &path, const QByteArray &comment)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    static const char launcher[] = "#!/bin/sh\n";
    zip_source_t *source = zip_source_buffer(archive, launcher, sizeof launcher - 1, 0);
    bool ok = source && zip_file_add(archive, "ebook-convert", source, 0) >= 0;
    if (ok && !comment.isNull())
        ok = zip_set_archive_comment(archive, comment.constData(), zip_uint16_t(comment.size())) == 0;
    return zip_close(archive) == 0 && ok;
}

} // namespace

class TestRuntimeArchiveVersion : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheArchiveAgainstTheInstalledToolkit_data();
    void holdsTheArchiveAgainstTheInstalledToolkit();
    void readsWhatTheArchiveBuildRecords();
};

void TestRuntimeArchiveVersion::holdsTheArchiveAgainstTheInstalledToolkit_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("constants"); // null: no toolkit tree
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QStringList>("mismatchNames"); // empty: the archive fits

    // The record the rows share: its toolkit= and package= values match Constants and
    // InstalledToolkit exactly.
    const QByteArray record = "quorvane-runtime toolkit=6.13.0 package=6.13.0+repack-2+deb12u10\n";
    const QByteArray noToolkit;
    QTest::newRow("same toolkit and package") << record << Constants << statusWith(InstalledToolkit) << QStringList();
    // dpkg still lists 6.13.0 while the tree holds 7.0.1, so the text must give what the archive
    // records, the version found and the reconfigure command.
    QTest::newRow("toolkit replaced outside the package")
        << record << NewerConstants << statusWith(InstalledToolkit)
        << QStringList{QStringLiteral("6.13.0 (package 6.13.0+repack-2+deb12u10)"), QStringLiteral("7.0.1"),
                       QStringLiteral("dpkg-reconfigure quorvane")};
    QTest::newRow("package updated, same toolkit version")
        << record << Constants
        << statusWith("Package: calibre\nStatus: install ok installed\nVersion: 6.13.0+repack-2+deb12u11\n")
        << QStringList{QStringLiteral("deb12u10"), QStringLiteral("deb12u11"), QStringLiteral("rebuild Quorvane")};
    // An empty package= value expects no mismatch, although the installed package has a version.
    QTest::newRow("archive made from a toolkit outside dpkg")
        << QByteArray("quorvane-runtime toolkit=6.13.0 package=") << Constants << statusWith(InstalledToolkit)
        << QStringList();
    // Only configuration files remain, at another revision, yet no mismatch is expected.
    QTest::newRow("toolkit package removed, its tree left")
        << record << Constants
        << statusWith("Package: calibre\nStatus: deinstall ok config-files\nVersion: 6.13.0+repack-2+deb12u9\n")
        << QStringList();
    QTest::newRow("archive records nothing") << QByteArray() << NewerConstants << statusWith(InstalledToolkit)
                                             << QStringList();
    // A comment without the record's leading word is not taken as a record.
    QTest::newRow("comment of another kind") << QByteArray("toolkit=1.0") << NewerConstants
                                             << statusWith(InstalledToolkit) << QStringList();
    QTest::newRow("no toolkit tree found") << record << noToolkit << statusWith(InstalledToolkit) << QStringList();
}

void TestRuntimeArchiveVersion::holdsTheArchiveAgainstTheInstalledToolkit()
{
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, constants);
    QFETCH(QByteArray, status);
    QFETCH(QStringList, mismatchNames);

    TestTree tree;
    const QString archive = tree.path(QStringLiteral("calibre-runtime.zip"));
    QVERIFY(writeArchive(archive, comment));
    if (!constants.isNull())
        tree.writeFile(QStringLiteral("toolkit/calibre/constants.py"), constants);
    tree.writeFile(QStringLiteral("status"), status);

    const QString mismatch = RuntimeArchiveVersion(tree.path(QStringLiteral("toolkit")), tree.path(QStringLiteral("status")))
                                 .mismatch(archive);
    if (mismatchNames.isEmpty())
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // A reported mismatch must contain the archive's full path.
    QVERIFY2(mismatchNames.isEmpty() || mismatch.contains(archive), qPrintable(mismatch));
    for (const QString &name : mismatchNames)
        QVERIFY2(mismatch.contains(name), qPrintable(name + QStringLiteral(" missing from: ") + mismatch));
}

void TestRuntimeArchiveVersion::readsWhatTheArchiveBuildRecords()
{
    const QString archive = qEnvironmentVariable("QUORVANE_RUNTIME_ARCHIVE");
    if (archive.isEmpty())
        QSKIP("no runtime archive was built");
    const RuntimeArchiveVersion::Toolkit recorded = RuntimeArchiveVersion::recordedIn(archive);
    // A default-constructed RuntimeArchiveVersion reads the toolkit on this system, which must
    // have a version for the comparison to mean anything.
    const RuntimeArchiveVersion::Toolkit installed = RuntimeArchiveVersion().installed();
    QVERIFY(!installed.version.isEmpty());
    QCOMPARE(recorded.version, installed.version);
    QCOMPARE(recorded.package, installed.package);
    QCOMPARE(RuntimeArchiveVersion().mismatch(archive), QString());
}

QTEST_MAIN(TestRuntimeArchiveVersion)
#include "tst_runtimearchiveversion.moc"

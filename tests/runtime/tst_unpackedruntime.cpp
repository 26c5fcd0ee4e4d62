/*
 * Runs whole conversion batches through ProvisioningRig with a runtime archive written by
 * StandInRuntimeArchive into the program folder. It checks that each run unpacks the archive into
 * its own run-* folder inside a per-user private folder under TEMP, and leaves nothing there
 * afterwards. init builds a new tree for every test and data row, with two one-page books and a
 * DjVu-stage script that copies its PDF input to the output. Each output file therefore holds the
 * page text of whichever archive was unpacked. Every script appends to one call log, which calls()
 * reads back to show which program ran from where.
 */
#include "conversion/EpubFixture.h"
#include "conversion/PrivateTempFolder.h"
#include "conversion/StandInConverter.h"
#include "runtime/ProvisioningRig.h"
#include "runtime/StandInRuntimeArchive.h"
#include "support/TestTree.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Start Converting runs over the runtime unpacked from a small archive of our own,
// whose stand-in converter copies a page from the unpacked toolkit folder, so every
// result shows which copy of the runtime did the work.
namespace {

// Owner given to the planted folder in the another-user row; the expected reason text quotes the
// same number.
const uid_t OtherUser = 65534;

// Every file and folder below a folder with its size, mode and time, links not followed.
QStringList snapshotOf(const QString &folder)
{
    QStringList entries;
    // Hidden and System entries are included, so dot files, sockets and broken links appear too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat describes a link itself, so a folder swapped for a link shows as a change. The
        // mode is written in octal and the time to the nanosecond, so a rewrite of the same size
        // still differs.
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        entries << path + QLatin1Char(' ') + QString::number(info.st_size) + QLatin1Char(' ')
                       + QString::number(info.st_mode, 8) + QLatin1Char(' ') + QString::number(info.st_mtim.tv_sec)
                       + QLatin1Char('.') + QString::number(info.st_mtim.tv_nsec);
    }
    // Sorted, so two snapshots compare equal whatever order the iterator returned.
    entries.sort();
    return entries;
}

// Turns reports into "step: description" lines, used as failure messages.
QString describe(const QList<ProvisioningRig::Report> &reports)
{
    QStringList lines;
    for (const ProvisioningRig::Report &report : reports)
        lines << QString::number(report.step) + QStringLiteral(": ") + report.description;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestUnpackedRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachRunUnpacksAndRemoves_data();
    void eachRunUnpacksAndRemoves();
    void leftoversOfADeadRunAreRemoved();
    void twoRunsAtOnce();
    void unsafeFolderIsRefused_data();
    void unsafeFolderIsRefused();
    void archiveProblemsAreReported_data();
    void archiveProblemsAreReported();

private:
    // An archive holding the stand-in "ebook-convert" and "toolkit/page.txt".
    QString makeArchive(const QString &path, const QByteArray &page);
    // The per-user folder under TEMP that all runs of this user share; each run works in a run-*
    // folder inside it.
    QString privateFolder() const { return m_temp + QStringLiteral("/quorvane-") + QString::number(::geteuid()); }
    QString outputOf(const QString &book) const;
    // The runtime folder a first-stage call ran from, with its run folder named "run-*".
    static QString runtimeOf(const StandInConverter::Call &call);
    // Every call the scripts logged, in the order they ran.
    QList<StandInConverter::Call> calls() const { return StandInConverter::calls(m_log); }

    // Current folder before any run; a relative TEMP is built from it, and the runs are checked to
    // leave it as it was.
    QString m_startFolder;
    std::unique_ptr<TestTree> m_tree;
    QString m_temp;
    QString m_program;
    QString m_out;
    // One call log shared by every script, the DjVu stage and the archive's converter alike.
    QString m_log;
    // Written by the archive's converter; eachRunUnpacksAndRemoves expects one line per
    // first-stage call.
    QString m_seen;
    QStringList m_books;
};

void TestUnpackedRuntime::initTestCase()
{
    // Before any run makes the program's folder the current one.
    m_startFolder = QDir::currentPath();
    ProvisioningRig::useBuiltEngine();
}

void TestUnpackedRuntime::init()
{
    // A new tree per test function and per data row, so no run sees folders or logs from another.
    m_tree = std::make_unique<TestTree>();
    m_temp = m_tree->makeFolder(QStringLiteral("temp"));
    m_program = m_tree->makeFolder(QStringLiteral("program"));
    m_out = m_tree->makeFolder(QStringLiteral("out"));
    m_log = m_tree->path(QStringLiteral("calls.log"));
    m_seen = m_tree->path(QStringLiteral("seen.txt"));
    m_books = QStringList{m_tree->path(QStringLiteral("books/one.epub")), m_tree->path(QStringLiteral("books/two.epub"))};
    m_tree->makeFolder(QStringLiteral("books"));
    for (const QString &book : std::as_const(m_books))
        QVERIFY(EpubFixture::write(book, QFileInfo(book).completeBaseName(), {QStringLiteral("A page.")}));
    // The DjVu stage copies its PDF input to the output unchanged, so the output holds exactly the
    // page text the first stage wrote.
    StandInConverter::write(m_program + QStringLiteral("/pdf2djvu/pdf2djvu"),
                            StandInConverter::afterOutputOption() + QStringLiteral("cp \"$pdf\" \"$out\""), m_log);
}

void TestUnpackedRuntime::cleanup()
{
    // Dropping the tree after each test and row pairs with the new tree that init makes.
    m_tree.reset();
}

QString TestUnpackedRuntime::makeArchive(const QString &path, const QByteArray &page)
{
    // The stage folder is named after the archive's file name, so a path ending in x.zip stages in
    // stage-x.zip. QVERIFY cannot be used in a function that returns a value, so a failed write
    // ends the test program through qFatal.
    const QString stage = m_tree->makeFolder(QStringLiteral("stage-") + QFileInfo(path).fileName());
    if (!StandInRuntimeArchive::write(path, stage, page, m_log, m_seen))
        qFatal("zip failed for %s", qPrintable(path));
    return path;
}

QString TestUnpackedRuntime::runtimeOf(const StandInConverter::Call &call)
{
    QString folder = QFileInfo(QDir::cleanPath(call.program)).absolutePath();
    static const QRegularExpression runFolder(QStringLiteral("/run-[A-Za-z0-9]+/"));
    return folder.replace(runFolder, QStringLiteral("/run-*/"));
}

QString TestUnpackedRuntime::outputOf(const QString &book) const
{
    // Named after the book without its last suffix: books/one.epub gives out/one.djvu.
    return m_out + QLatin1Char('/') + QFileInfo(book).completeBaseName() + QStringLiteral(".djvu");
}

void TestUnpackedRuntime::eachRunUnpacksAndRemoves_data()
{
    QTest::addColumn<bool>("relativeTemp");
    QTest::newRow("TEMP as a full path") << false;
    // The run makes the program's folder the current one; the second run must
    // still find the same temporary folder.
    QTest::newRow("TEMP relative to where the program started") << true;
}

void TestUnpackedRuntime::eachRunUnpacksAndRemoves()
{
    QFETCH(bool, relativeTemp);
    makeArchive(m_program + QLatin1Char('/') + UnpackedRuntime::archiveName(), "page of the unpacked toolkit");
    // In the relative row, the base is a path from the start folder to the temp folder; it only
    // resolves while the current folder is the start folder.
    const QString base = relativeTemp ? QDir(m_startFolder).relativeFilePath(m_temp) : m_temp;
    QVERIFY(QDir::isRelativePath(base) == relativeTemp);

    for (int round = 1; round <= 2; ++round) {
        // A new rig per round, so the second round has to make and remove a run folder of its own.
        ProvisioningRig rig(base, m_program, m_books, m_out);
        QVERIFY(rig.run());

        QVERIFY2(rig.reports().isEmpty(), qPrintable(describe(rig.reports())));
        QCOMPARE(rig.messages(), QStringList{QStringLiteral("Done.")});
        for (const QString &book : std::as_const(m_books)) {
            QCOMPARE(TestTree::readFile(outputOf(book)), QByteArray("page of the unpacked toolkit"));
            // Removed, so the second round's outputs cannot be mistaken for the first round's.
            QFile::remove(outputOf(book));
        }
        // Checked after each round, so a folder left by round one is caught before round two runs.
        QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder()), QStringList());
    }

    // Every first stage ran the unpacked converter in its run's own folder, while
    // the copy was already gone; the two runs had different folders.
    const QList<StandInConverter::Call> all = calls();
    // 2 rounds × 2 books × 2 stages give 8 calls. The test takes the even indices 0, 2, 4 and 6 as
    // the first stages.
    QCOMPARE(all.size(), 8);
    for (qsizetype i = 0; i < all.size(); i += 2)
        QCOMPARE(runtimeOf(all.at(i)), privateFolder() + QStringLiteral("/run-*/calibre"));
    // Call 0 comes from round one and call 4 from round two; their different program paths show
    // that the rounds used different run folders.
    QVERIFY(all.at(0).program != all.at(4).program);
    // One line per first-stage call, four in all.
    QCOMPARE(TestTree::readFile(m_seen), QByteArray("calibre\n").repeated(4));
    // The program's current folder is where it was.
    QCOMPARE(QDir::currentPath(), m_startFolder);
}

void TestUnpackedRuntime::leftoversOfADeadRunAreRemoved()
{
    // The archive beside the program carries its own page, so the outputs show which archive was
    // unpacked.
    makeArchive(m_program + QLatin1Char('/') + UnpackedRuntime::archiveName(), "page of the archive beside the program");
    // What a run that was killed in the middle leaves behind: its folder, unlocked,
    // with a copy of an archive and a read-only tree.
    QVERIFY(QDir().mkpath(privateFolder()));
    // Mode 0700 lets the left folder pass the checks that refuse folders open to others, so the
    // run goes on instead of reporting it.
    QVERIFY(::chmod(QFile::encodeName(privateFolder()).constData(), 0700) == 0);
    const QString dead = privateFolder() + QStringLiteral("/run-dead01");
    // The left copy has a different page; seeing that page in an output would mean the dead copy
    // was used.
    makeArchive(dead + QStringLiteral("/calibre.zip"), "page of the left copy");
    const QString stale = dead + QStringLiteral("/calibre/old/inner/stale.txt");
    QVERIFY(QDir().mkpath(QFileInfo(stale).absolutePath()));
    QFile staleFile(stale);
    QVERIFY(staleFile.open(QIODevice::WriteOnly));
    staleFile.close();
    // A read-only file in a read-only folder. On POSIX an entry can be deleted only with write
    // permission on its folder, so removing this tree means changing that folder's mode first.
    QVERIFY(::chmod(QFile::encodeName(stale).constData(), 0444) == 0);
    QVERIFY(::chmod(QFile::encodeName(QFileInfo(stale).absolutePath()).constData(), 0555) == 0);

    ProvisioningRig rig(m_temp, m_program, m_books, m_out);
    QVERIFY(rig.run());

    QVERIFY2(rig.reports().isEmpty(), qPrintable(describe(rig.reports())));
    QCOMPARE(rig.messages(), QStringList{QStringLiteral("Done.")});
    // The dead run's copy was never taken for this run's runtime.
    for (const QString &book : std::as_const(m_books))
        QCOMPARE(TestTree::readFile(outputOf(book)), QByteArray("page of the archive beside the program"));
    // Empty means the dead run's folder went too, along with this run's own.
    QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder()), QStringList());
}

void TestUnpackedRuntime::twoRunsAtOnce()
{
    makeArchive(m_program + QLatin1Char('/') + UnpackedRuntime::archiveName(), "page of the unpacked toolkit");
    const QString releaseFirst = m_tree->path(QStringLiteral("release-first"));
    const QString releaseSecond = m_tree->path(QStringLiteral("release-second"));
    // Builds a shell case branch that polls every 0.05 s until the file exists; the trailing ;;
    // closes that branch.
    const auto waitFor = [](const QString &file) -> QString {
        return QStringLiteral("while [ ! -e ") + StandInConverter::quoted(file) + QStringLiteral(" ]; do sleep 0.05; done;;");
    };
    // The DjVu stage of each run's first book waits until the test lets it go.
    StandInConverter::write(m_program + QStringLiteral("/pdf2djvu/pdf2djvu"),
                            StandInConverter::afterOutputOption() + QStringLiteral("case \"$pdf\" in */a1.*) ")
                                + waitFor(releaseFirst) + QStringLiteral(" */b1.*) ") + waitFor(releaseSecond)
                                + QStringLiteral(" esac\ncp \"$pdf\" \"$out\""),
                            m_log);
    const QString books = m_tree->makeFolder(QStringLiteral("shelf"));
    QStringList firstBooks{books + QStringLiteral("/a1.epub")};
    QStringList secondBooks{books + QStringLiteral("/b1.epub"), books + QStringLiteral("/b2.epub")};
    for (const QString &book : firstBooks + secondBooks)
        QVERIFY(EpubFixture::write(book, QFileInfo(book).completeBaseName(), {QStringLiteral("A page.")}));

    // The two rigs share TEMP, the program folder and the output folder, so both runs use the same
    // private folder.
    ProvisioningRig first(m_temp, m_program, firstBooks, m_out);
    ProvisioningRig second(m_temp, m_program, secondBooks, m_out);
    QSignalSpy firstEnded(&first.batch, &StartConvertingCommand::runFinished);
    QSignalSpy secondEnded(&second.batch, &StartConvertingCommand::runFinished);

    // The second run unpacks while the first one's runtime is in use.
    first.batch.start();
    // Read right after start() returns, which must already have unpacked the runtime.
    const QString firstFolder = first.runtime.workFolder();
    QVERIFY(QFileInfo(firstFolder).isDir());
    second.batch.start();
    const QString secondFolder = second.runtime.workFolder();
    QVERIFY(QFileInfo(secondFolder).isDir());
    QVERIFY(firstFolder != secondFolder);
    // The unpacked converter must keep its executable bit.
    QVERIFY(QFileInfo(first.runtime.runtimeFolder() + QStringLiteral("/ebook-convert")).isExecutable());

    // The first run ends while the second still converts: only its own folder goes.
    QFile(releaseFirst).open(QIODevice::WriteOnly);
    QVERIFY(firstEnded.wait(30000));
    QVERIFY(!QFileInfo::exists(firstFolder));
    QVERIFY(QFileInfo(second.runtime.runtimeFolder() + QStringLiteral("/toolkit/page.txt")).isFile());
    // b1 is still waiting for its release file, so the second batch cannot have finished.
    QVERIFY(second.batch.runInProgress());

    // The second run's next book is made with its own runtime, after the first run is gone.
    QFile(releaseSecond).open(QIODevice::WriteOnly);
    QVERIFY(secondEnded.wait(30000));
    QVERIFY(!QFileInfo::exists(secondFolder));

    for (ProvisioningRig *rig : {&first, &second}) {
        QVERIFY2(rig->reports().isEmpty(), qPrintable(describe(rig->reports())));
        QCOMPARE(rig->messages(), QStringList{QStringLiteral("Done.")});
    }
    for (const QString &book : firstBooks + secondBooks)
        QCOMPARE(TestTree::readFile(outputOf(book)), QByteArray("page of the unpacked toolkit"));
    QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder()), QStringList());
}

void TestUnpackedRuntime::unsafeFolderIsRefused_data()
{
    // kind picks how the folder is made unsafe: a link to a folder elsewhere, a folder owned by
    // another user, or the octal mode to set. reason is the text each report and message must
    // contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("symbolic link") << "link" << "is a symbolic link";
    QTest::newRow("another user's folder") << "owner" << "belongs to another user (user id 65534)";
    QTest::newRow("open to others") << "0755" << "can be used by other users (permissions 755, expected 700)";
    QTest::newRow("open to the group") << "0770" << "can be used by other users (permissions 770, expected 700)";
}

void TestUnpackedRuntime::unsafeFolderIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A chown to another user only succeeds as root, so that row is skipped otherwise.
    if (kind == QLatin1String("owner") && ::geteuid() != 0)
        QSKIP("Handing a folder to another user needs root");

    makeArchive(m_program + QLatin1Char('/') + UnpackedRuntime::archiveName(), "page of the unpacked toolkit");
    // Someone else's folder, with an archive and a converter planted where a run would look.
    const QString planted = kind == QLatin1String("link") ? m_tree->makeFolder(QStringLiteral("elsewhere"))
                                                          : privateFolder();
    QVERIFY(QDir().mkpath(planted));
    makeArchive(planted + QStringLiteral("/calibre.zip"), "page of a planted archive");
    // This converter writes "planted" into its second argument, so any use of the planted files
    // would show in the outputs or the call log.
    StandInConverter::write(planted + QStringLiteral("/calibre/ebook-convert"), QStringLiteral("printf planted > \"$2\""),
                            m_log);
    const QByteArray native = QFile::encodeName(planted);
    if (kind == QLatin1String("link")) {
        // Mode 0700 on the target, so only being a link makes the folder unsafe.
        QVERIFY(::chmod(native.constData(), 0700) == 0);
        QVERIFY(QFile::link(planted, privateFolder()));
    } else if (kind == QLatin1String("owner")) {
        // Mode 0700 as well, so only the owner is wrong.
        QVERIFY(::chmod(native.constData(), 0700) == 0);
        QVERIFY(::chown(native.constData(), OtherUser, OtherUser) == 0);
    } else {
        // kind is read as octal, so "0755" sets mode 0755 and "0770" sets mode 0770.
        QVERIFY(::chmod(native.constData(), mode_t(kind.toUInt(nullptr, 8))) == 0);
    }
    // Taken after all changes, so any later write, unpack or removal inside the folder shows as a
    // difference.
    const QStringList before = snapshotOf(planted);

    ProvisioningRig rig(m_temp, m_program, m_books, m_out);
    QVERIFY(rig.run());

    // Said clearly, first where the run would copy the archive, and never about the removal.
    const QList<ProvisioningRig::Report> reports = rig.reports();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().step, 116);
    for (const ProvisioningRig::Report &report : reports) {
        QVERIFY2(report.description.contains(reason), qPrintable(report.description));
        QVERIFY2(report.step != 180, qPrintable(describe(reports)));
    }
    // Nothing ran, nothing was written or unpacked through the folder.
    QCOMPARE(calls().size(), 0);
    QCOMPARE(snapshotOf(planted), before);
    QCOMPARE(ProvisioningRig::entriesOf(m_out), QStringList());
    if (kind == QLatin1String("link"))
        QCOMPARE(QFile::symLinkTarget(privateFolder()), planted);

    const QStringList messages = rig.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("Done.\n\n2 of 2 files could not be converted:\n")),
             qPrintable(messages.first()));
    // Each entry names the cause instead of a converter that could not start.
    QCOMPARE(messages.first().count(reason), 2);
}

void TestUnpackedRuntime::archiveProblemsAreReported_data()
{
    // content is what the archive file holds. "none" leaves no file, and "half" writes a real
    // archive cut to its first half. Any other text is written as it is, and the empty string
    // gives a zero-byte file.
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "none" << 114 << "cannot be read";
    QTest::newRow("empty") << "" << 128 << "could not be unpacked";
    QTest::newRow("no ZIP archive") << "this is no zip archive" << 128 << "could not be unpacked";
    QTest::newRow("cut short") << "half" << 128 << "could not be unpacked";
}

void TestUnpackedRuntime::archiveProblemsAreReported()
{
    QFETCH(QString, content);
    QFETCH(int, step);
    QFETCH(QString, reason);
    const QString archive = m_program + QLatin1Char('/') + UnpackedRuntime::archiveName();
    if (content == QLatin1String("half")) {
        const QByteArray whole = TestTree::readFile(makeArchive(archive, "page of the unpacked toolkit"));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // ZIP keeps its central directory at the end, so the first half lacks it.
        file.write(whole.left(whole.size() / 2));
    } else if (content != QLatin1String("none")) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    }

    ProvisioningRig rig(m_temp, m_program, m_books, m_out);
    QVERIFY(rig.run());

    const QList<ProvisioningRig::Report> reports = rig.reports();
    QVERIFY2(reports.size() == 1 && reports.first().step == step && reports.first().description.contains(reason),
             qPrintable(describe(reports)));
    QCOMPARE(calls().size(), 0);
    const QStringList messages = rig.messages();
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("Done."), QString(),
                                           QStringLiteral("2 of 2 files could not be converted:")}));
    // Three header lines plus one entry per book: 3 + 2 = 5.
    QCOMPARE(lines.size(), 5);
    // Each entry names a program inside a run-* folder of the private folder, where the runtime
    // would have been.
    for (const QString &line : lines.mid(3))
        QVERIFY2(line.contains(QStringLiteral(": could not start ") + privateFolder() + QStringLiteral("/run-")),
                 qPrintable(line));
    // Even after a failed unpack, no run folder is left.
    QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder()), QStringList());
}

QTEST_GUILESS_MAIN(TestUnpackedRuntime)
#include "tst_unpackedruntime.moc"

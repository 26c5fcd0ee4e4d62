/*
 * Checks the archive named by QUORVANE_RUNTIME_ARCHIVE by extracting it twice in initTestCase,
 * then starting its top-level ebook-convert launcher from those copies. One copy keeps file modes
 * and times; the other skips times and loses its execute bits. Every launcher run goes through the
 * run helper with QUORVANE_LAUNCHER_TRACE set, so the trace lines on the merged output show which
 * toolkit and resources folder the launcher chose. archiveEntries inspects the listing itself.
 * converts, findsItsOwnFolder and sandboxSwitchedOffOnlyForRoot are data-driven and share the two
 * extracted folders and the book source under m_work.
 */
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The runtime archive beside the program, extracted the way a run uses it: the
// launcher at its top must run the toolkit copy beside it, whatever the folder,
// however the launcher is started, with every argument passed on unchanged.
namespace {

struct Outcome
{
    // Stays -1 unless the process exited normally, so a crash or kill never compares equal to 0.
    int exitCode = -1;
    QString output;
};

Outcome run(const QString &program, const QStringList &arguments, const QString &workingFolder,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    Outcome outcome;
    // A process that fails to start or runs past 180 s is killed and reported through output with
    // exit code -1, so the QVERIFY2 callers print the reason.
    if (!process.waitForStarted() || !process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        outcome.output = QStringLiteral("did not run to its end: ") + process.errorString();
        return outcome;
    }
    // Standard error is merged into standard output, so this one read gets both, including the
    // launcher's trace lines.
    outcome.output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    return outcome;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorted so that two snapshots of the same tree compare entry by entry.
    files.sort();
    return files;
}

// Each file with its modification time, so rewritten files show as well as new ones.
QStringList snapshotOf(const QString &folder)
{
    QStringList entries;
    for (const QString &file : filesBelow(folder))
        entries << file + QLatin1Char(' ')
                       + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
    return entries;
}

QProcessEnvironment traced(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    // The tests look for the launcher: lines this switch turns on.
    environment.insert(QStringLiteral("QUORVANE_LAUNCHER_TRACE"), QStringLiteral("1"));
    // Removed so that an inherited value cannot decide the sandbox line that
    // sandboxSwitchedOffOnlyForRoot checks.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    return environment;
}

QString toolkitLine(const QString &folder)
{
    // For the folder /w/kept modes this gives launcher: toolkit /w/kept modes/python/calibre and a
    // newline. A launcher using any other copy fails the contains check.
    return QStringLiteral("launcher: toolkit ") + folder + QStringLiteral("/python/calibre\n");
}

} // namespace

class TestRuntimeArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveEntries();
    void converts_data();
    void converts();
    void findsItsOwnFolder_data();
    void findsItsOwnFolder();
    void sandboxSwitchedOffOnlyForRoot_data();
    void sandboxSwitchedOffOnlyForRoot();

private:
    QString makeBook(const QString &path);
    QString m_archive;
    QTemporaryDir m_work;
    QString m_keptModes; // extracted by unzip with modes and times
    QString m_lostModes; // extracted without times, executable bits then removed
};

void TestRuntimeArchive::initTestCase()
{
    // The path comes from the environment. A missing file fails initTestCase, and then no test of
    // the class runs.
    m_archive = qEnvironmentVariable("QUORVANE_RUNTIME_ARCHIVE");
    QVERIFY2(QFileInfo(m_archive).isFile(), qPrintable(QStringLiteral("no archive at ") + m_archive));
    QVERIFY(m_work.isValid());
    // Another user must be able to reach the extracted copy.
    QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                             | QFile::ExeOther);

    m_keptModes = m_work.path() + QStringLiteral("/kept modes");
    // Plain unzip restores the stored modes, so this launcher keeps the -rwxr-xr-x that
    // archiveEntries checks and can be started directly.
    Outcome unzip = run(QStringLiteral("unzip"), {QStringLiteral("-q"), m_archive, QStringLiteral("-d"), m_keptModes},
                        m_work.path());
    QVERIFY2(unzip.exitCode == 0, qPrintable(unzip.output));

    m_lostModes = m_work.path() + QStringLiteral("/lost modes");
    // -DD keeps unzip from restoring timestamps, so the files carry the extraction time instead of
    // the archive's.
    unzip = run(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-DD"), m_archive,
                                          QStringLiteral("-d"), m_lostModes},
                m_work.path());
    QVERIFY2(unzip.exitCode == 0, qPrintable(unzip.output));
    // Mode 0644 on every file removes all execute bits, so this copy's launcher can only be
    // started through /bin/sh.
    for (const QString &file : filesBelow(m_lostModes))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString TestRuntimeArchive::makeBook(const QString &path)
{
    const QString folder = m_work.path() + QStringLiteral("/book-source");
    // The source tree is written once and reused by later calls, and each call zips it to the
    // given path.
    if (!QFileInfo::exists(folder)) {
        writeFile(folder + QStringLiteral("/mimetype"), "application/epub+zip");
        writeFile(folder + QStringLiteral("/META-INF/container.xml"),
                  "<?xml version=\"1.0\"?>\n"
                  "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
                  "<rootfiles><rootfile full-path=\"OEBPS/content.opf\""
                  " media-type=\"application/oebps-package+xml\"/></rootfiles></container>\n");
        writeFile(folder + QStringLiteral("/OEBPS/content.opf"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                  "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Lantern Notes</dc:title>"
                  "<dc:language>en</dc:language><dc:identifier id=\"id\">quorvane-lantern-notes</dc:identifier>"
                  "</metadata><manifest><item id=\"p\" href=\"page.xhtml\" media-type=\"application/xhtml+xml\"/>"
                  "</manifest><spine><itemref idref=\"p\"/></spine></package>\n");
        writeFile(folder + QStringLiteral("/OEBPS/page.xhtml"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Lantern Notes</title></head>"
                  "<body><h1>Lantern Notes</h1><p>The lamp was lit at dusk and put out at dawn.</p></body></html>\n");
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The mimetype entry comes first and stored, as readers expect.
    Outcome zip = run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-X0"), path, QStringLiteral("mimetype")},
                      folder);
    // The second call adds the rest to the same archive with compression, leaving mimetype as the
    // first entry.
    if (zip.exitCode == 0)
        zip = run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-r"), path,
                                          QStringLiteral("META-INF"), QStringLiteral("OEBPS")},
                  folder);
    // An empty string tells the caller that either zip call failed.
    return zip.exitCode == 0 ? path : QString();
}

void TestRuntimeArchive::archiveEntries()
{
    // unzip -Z lists the archive in zipinfo form, one line per entry, with the mode first and the
    // name last.
    const Outcome listing = run(QStringLiteral("unzip"), {QStringLiteral("-Z"), m_archive}, m_work.path());
    QCOMPARE(listing.exitCode, 0);

    // zipinfo lines: mode, version, system, size, flags, method, date, time, name.
    static const QRegularExpression entry(
        QStringLiteral("^([-dl][-rwxsStT]{9})\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+(.+)$"));
    QMap<QString, QString> modeOf;
    for (const QString &line : listing.output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        // Lines that do not match, such as the header and summary, are skipped. The name group
        // takes the rest of the line, spaces included.
        if (match.hasMatch())
            modeOf.insert(match.captured(2), match.captured(1));
    }
    // More than 1000 parsed entries shows the listing was actually parsed, not only that unzip
    // exited with 0.
    QVERIFY2(modeOf.size() > 1000, qPrintable(listing.output.left(2000)));

    // The run starts the launcher at the top; its mode is stored for extractions that restore it.
    QCOMPARE(modeOf.value(QStringLiteral("ebook-convert")), QStringLiteral("-rwxr-xr-x"));
    QVERIFY(modeOf.contains(QStringLiteral("python/calibre/__init__.py")));
    QVERIFY(modeOf.contains(QStringLiteral("python/calibre/ebooks/conversion/cli.py")));
    for (auto it = modeOf.cbegin(); it != modeOf.cend(); ++it) {
        const QString &name = it.key();
        // Neither an absolute name nor a .. component may appear, so every entry extracts inside
        // the target folder.
        QVERIFY2(!name.startsWith(QLatin1Char('/')) && !name.split(QLatin1Char('/')).contains(QStringLiteral("..")),
                 qPrintable(name));
        // A link could point out of the extracted folder.
        QVERIFY2(!it.value().startsWith(QLatin1Char('l')), qPrintable(name));
    }
}

void TestRuntimeArchive::converts_data()
{
    QTest::addColumn<bool>("modesKept");
    QTest::newRow("modes and times kept, started directly") << true;
    QTest::newRow("modes and times lost, started through sh") << false;
}

void TestRuntimeArchive::converts()
{
    QFETCH(bool, modesKept);
    const QString folder = modesKept ? m_keptModes : m_lostModes;
    const QString launcher = folder + QStringLiteral("/ebook-convert");
    const QString tag = modesKept ? QStringLiteral("kept") : QStringLiteral("lost");

    // Names a shell would split, expand or take for options.
    const QString book = makeBook(m_work.path() + QStringLiteral("/in ") + tag
                                  + QStringLiteral("/Ünï 'a' \"b\" $HOME `x` -v.epub"));
    QVERIFY(!book.isEmpty());
    const QString pdf = m_work.path() + QStringLiteral("/out ") + tag + QStringLiteral("/-o ü $(x) *.pdf");
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    // The working folder differs from both the launcher's folder and the book's, so a launcher
    // resolving paths against the current folder would fail.
    const QString elsewhere = m_work.path() + QStringLiteral("/cwd ") + tag;
    QDir().mkpath(elsewhere);
    const QStringList before = snapshotOf(folder);

    const Outcome outcome = modesKept ? run(launcher, {book, pdf}, elsewhere, traced())
                                      : run(QStringLiteral("/bin/sh"), {launcher, book, pdf}, elsewhere, traced());

    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.output));
    // Both trace lines must name this very copy, so the launcher found its folder from its own
    // path.
    QVERIFY2(outcome.output.contains(toolkitLine(folder)), qPrintable(outcome.output));
    QVERIFY2(outcome.output.contains(QStringLiteral("launcher: resources ") + folder + QStringLiteral("/resources\n")),
             qPrintable(outcome.output));
    QFile result(pdf);
    QVERIFY2(result.open(QIODevice::ReadOnly), qPrintable(outcome.output));
    // Only the first five bytes are checked, because a PDF starts with %PDF-.
    QVERIFY(result.read(5) == "%PDF-");
    // The archive's byte-code is used as it is, even when file times were not restored:
    // nothing is compiled into the runtime folder on the way.
    QCOMPARE(snapshotOf(folder), before);
}

void TestRuntimeArchive::findsItsOwnFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("full path") << "full";
    QTest::newRow("relative path from its folder") << "relative";
    QTest::newRow("through sh, relative path") << "sh relative";
    QTest::newRow("through a symbolic link elsewhere") << "link";
}

void TestRuntimeArchive::findsItsOwnFolder()
{
    QFETCH(QString, how);
    const QString folder = m_keptModes;
    QString program = folder + QStringLiteral("/ebook-convert");
    // --version is enough to reach the toolkit. Each row changes only how the launcher is started,
    // while the expected toolkit line always names m_keptModes.
    QStringList arguments{QStringLiteral("--version")};
    QString workingFolder = m_work.path();
    if (how == QLatin1String("relative")) {
        program = QStringLiteral("./ebook-convert");
        workingFolder = folder;
    } else if (how == QLatin1String("sh relative")) {
        program = QStringLiteral("/bin/sh");
        // sh gets the bare name, so it reads the script from the working folder and $0 holds no
        // directory part.
        arguments.prepend(QStringLiteral("ebook-convert"));
        workingFolder = folder;
    } else if (how == QLatin1String("link")) {
        const QString link = m_work.path() + QStringLiteral("/links/ebook-convert");
        QDir().mkpath(QFileInfo(link).absolutePath());
        // A link left by an earlier run would make QFile::link fail, so it is removed first.
        QFile::remove(link);
        // The link lies in another folder, and the expected toolkit line still names the real
        // folder, so the launcher must follow the link.
        QVERIFY(QFile::link(folder + QStringLiteral("/ebook-convert"), link));
        program = link;
    }

    const Outcome outcome = run(program, arguments, workingFolder, traced());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.output));
    QVERIFY2(outcome.output.contains(toolkitLine(folder)), qPrintable(outcome.output));
    // The toolkit's own version answer must come through, not only the trace lines.
    QVERIFY2(outcome.output.contains(QStringLiteral("ebook-convert (calibre ")), qPrintable(outcome.output));
}

void TestRuntimeArchive::sandboxSwitchedOffOnlyForRoot_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root") << true << "launcher: sandbox disabled 1\n";
    QTest::newRow("another user") << false << "launcher: sandbox disabled no\n";
}

void TestRuntimeArchive::sandboxSwitchedOffOnlyForRoot()
{
    QFETCH(bool, asRoot);
    QFETCH(QString, expected);
    const bool root = ::geteuid() == 0;
    // The root row needs an effective uid of 0, while the other row runs for anyone.
    if (asRoot && !root)
        QSKIP("Running as root needs root");

    const QString launcher = m_keptModes + QStringLiteral("/ebook-convert");
    QProcessEnvironment environment = traced();
    QString program = launcher;
    QStringList arguments{QStringLiteral("--version")};
    // When the test runs as root, the other-user row drops to uid and gid 65534 through setpriv,
    // so the launcher sees a user other than root. Otherwise it runs as the current user, who is
    // already not root.
    if (!asRoot && root) {
        const uid_t nobody = 65534;
        const QString home = m_work.path() + QStringLiteral("/home of another user");
        QDir().mkpath(home);
        // The home folder is given to that user, and the home and XDG variables point there, so
        // the dropped user owns the folders it is told to use.
        QVERIFY(::chown(QFile::encodeName(home).constData(), nobody, nobody) == 0);
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QString::fromLatin1(name), home);
        program = QStringLiteral("setpriv");
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), launcher} + arguments;
    }

    const Outcome outcome = run(program, arguments, m_work.path(), environment);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.output));
    // Each row expects its own sandbox trace line, 1 for root and no for another user.
    QVERIFY2(outcome.output.contains(expected), qPrintable(outcome.output));
}

QTEST_GUILESS_MAIN(TestRuntimeArchive)
#include "tst_runtimearchive.moc"

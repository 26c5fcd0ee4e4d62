#include "cli/CommandRig.h"
#include "conversion/EpubFixture.h"
#include "conversion/StandInConverter.h"
#include "support/LivingProcesses.h"
#include "support/TestTree.h"

#include "../filelist/PrivilegeDrop.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <memory>

// quorvane-convert as a user runs it, against stand-in converters: every option,
// every exit code, the JSON, the dry run, stopping by signal and bad input.
namespace {

// Content of output files that exist before a run, so a kept file can be told from a converted one
// ("DJVU").
const QByteArray Old("OLD");

QString stoppable(const QString &pidFile)
{
    // Leaves a partial PDF and a helper in its process group, tells its group, then
    // waits to be stopped.
    return StandInConverter::writesPdf() + QStringLiteral("\nsleep 60 &\necho $$ > ")
        + StandInConverter::quoted(pidFile + QStringLiteral(".tmp")) + QStringLiteral(" && mv ")
        + StandInConverter::quoted(pidFile + QStringLiteral(".tmp")) + QLatin1Char(' ')
        + StandInConverter::quoted(pidFile) + QStringLiteral("\nwait");
}

// Until a file "done" appears in the folder, notes its process id there and runs
// for a minute; the second converter's option probe (--help) is let through.
QString longUntilDone(const QString &folder)
{
    const QString pid = StandInConverter::quoted(folder) + QStringLiteral("/$$");
    return QStringLiteral("if [ \"$1\" != --help ] && [ ! -e ") + StandInConverter::quoted(folder)
        + QStringLiteral("/done ]; then\necho $$ > ") + pid + QStringLiteral(".tmp && mv ") + pid
        + QStringLiteral(".tmp ") + pid + QStringLiteral(".pid\nexec sleep 60\nfi\n");
}

// A JSON summary without what two runs may rightly tell apart: the time each book
// took, and the engine's own words for why a book failed or would be refused,
// which are the user's language. Empty when the text is no JSON object.
QJsonObject comparableSummary(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    QJsonObject root = document.object();
    QJsonArray books;
    for (const QJsonValue &value : root.value(QLatin1String("books")).toArray()) {
        QJsonObject book = value.toObject();
        book.remove(QLatin1String("seconds"));
        const QString status = book.value(QLatin1String("status")).toString();
        // For failed and refused books only, the reason becomes true or false for whether there is
        // one; other statuses keep their reason as it is.
        if (status == QLatin1String("failed") || status == QLatin1String("refused"))
            book.insert(QLatin1String("reason"), !book.value(QLatin1String("reason")).toString().isEmpty());
        books.append(book);
    }
    root.insert(QLatin1String("books"), books);
    return root;
}

// The options --help names, each "--" and the letters after it.
QStringList optionNames(const QByteArray &help)
{
    // Sorted and deduplicated, so two help texts compare equal when they name the same options,
    // whatever their order or how often each appears.
    QStringList names;
    QRegularExpressionMatchIterator match =
        QRegularExpression(QStringLiteral("--[a-z0-9-]+")).globalMatch(QString::fromUtf8(help));
    while (match.hasNext())
        names.append(match.next().captured());
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace

class TestConvertCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandLines_data();
    void commandLines();
    void dpiReachesSecondConverter();
    void jsonSummary();
    void liveLinesOnATerminal();
    void stopBySignal_data();
    void stopBySignal();
    void killedOutrightTakesItsConvertersAlong_data();
    void killedOutrightTakesItsConvertersAlong();
    void skipExistingTakesOnlyARegularFile_data();
    void skipExistingTakesOnlyARegularFile();
    void needsNoDisplayLibraries();
    void thousandsOfNonBooksEndOnce();
    void dryRunListsAFolderInNaturalOrder();
    void sharesPartitionTheLibrary_data();
    void sharesPartitionTheLibrary();
    void listFromStandardInput();
    void otherLanguagesKeepJsonAndExitCodes_data();
    void otherLanguagesKeepJsonAndExitCodes();

private:
    QStringList writeShelf();
    QStringList plannedSources(const QStringList &arguments);

    void writeBooks();

    std::unique_ptr<TestTree> m_tree;
    std::unique_ptr<CommandRig> m_rig;
};

void TestConvertCommand::initTestCase()
{
    // The unwritable output folder means nothing to root.
    DropRootForPermissionTests();
}

void TestConvertCommand::init()
{
    m_tree = std::make_unique<TestTree>();
    // By default the first stage writes a PDF and the second a DjVu file ("DJVU").
    m_rig = std::make_unique<CommandRig>(*m_tree, StandInConverter::writesPdf(), StandInConverter::writesDjvu());
    writeBooks();
}

void TestConvertCommand::cleanup()
{
    // locked was made read-only by writeBooks; write permission is given back so the tree can be
    // removed.
    QFile::setPermissions(m_tree->path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner
                                                                    | QFile::ExeOwner);
    // The rig holds a reference to the tree, so it goes first.
    m_rig.reset();
    m_tree.reset();
}

void TestConvertCommand::writeBooks()
{
    const QStringList paragraphs{QStringLiteral("A short page.")};
    m_tree->makeFolder(QStringLiteral("books/sub"));
    m_tree->makeFolder(QStringLiteral("other"));
    // books holds two books the scan must pass over (~lock and .hidden) and one in a subfolder;
    // other holds d.book, a valid EPUB under another extension.
    for (const char *book : {"books/a.epub", "books/sub/c.epub", "books/~lock.epub", "books/.hidden.epub",
                             "other/b.epub", "other/d.book"})
        QVERIFY(EpubFixture::write(m_tree->path(QLatin1String(book)), QStringLiteral("Title"), paragraphs));
    m_tree->writeFile(QStringLiteral("other/broken.epub"), "not a book at all");
    m_tree->makeFolder(QStringLiteral("empty"));
    // Lists as find and a person write them: paths relative to the folder the command runs in.
    m_tree->writeFile(QStringLiteral("lists/books.txt"), "../other/b.epub\n\n../books/a.epub\n");
    // sizeof − 1 drops the NUL the literal adds itself, leaving exactly two NUL-ended paths.
    static constexpr char NulList[] = "../other/b.epub\0../books/sub\0";
    m_tree->writeFile(QStringLiteral("lists/books.nul"), QByteArray(NulList, sizeof NulList - 1));
    m_tree->makeFolder(QStringLiteral("out"));
    m_tree->makeFolder(QStringLiteral("locked"));
    // Read and search only, with no write, for the unwritable output folder row.
    QFile::setPermissions(m_tree->path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
}

void TestConvertCommand::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("existing"); // DjVu files there before, holding "OLD"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("converted"); // must hold the stand-in's "DJVU"
    QTest::addColumn<QStringList>("kept");      // must still hold "OLD"
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("outHas");
    QTest::addColumn<QStringList>("errHas");
    QTest::addColumn<bool>("convertersRun");

    const QStringList none;
    const QString outB = QStringLiteral("out/b.djvu");
    const QString outA = QStringLiteral("out/a.djvu");

    // Rows use out/ paths for outputs, work/ for the folder the command runs in, and books/ for
    // outputs written beside their books.
    QTest::newRow("a book into the output folder")
        << QStringList{"-o", "../out", "../other/b.epub"} << none << 0 << QStringList{outB} << none << none
        << QStringList{"done ", "b.epub -> ", "b.djvu ("} << none << true;
    QTest::newRow("a folder scanned with the window's admission rules")
        << QStringList{"--output", "../out", "../books/"} << none << 0 << QStringList{outA, "out/c.djvu"} << none
        << QStringList{"out/~lock.djvu", "out/.hidden.djvu"} << none << none << true;
    QTest::newRow("into the current folder by default")
        << QStringList{"../other/b.epub"} << none << 0 << QStringList{"work/b.djvu"} << none << none << none << none
        << true;
    QTest::newRow("beside each book")
        << QStringList{"--beside", "../books"} << none << 0 << QStringList{"books/a.djvu", "books/sub/c.djvu"}
        << none << QStringList{"work/a.djvu"} << none << none << true;
    QTest::newRow("another extension for the scan")
        << QStringList{"--ext", ".book", "-o", "../out", "../other"} << none << 0 << QStringList{"out/d.djvu"}
        << none << QStringList{outB, "out/broken.djvu"} << none << none << true;
    QTest::newRow("books at once")
        << QStringList{"-j", "2", "-o", "../out", "../books", "../other/b.epub"} << none << 0
        << QStringList{outA, "out/c.djvu", outB} << none << none << none << none << true;
    // a.djvu already exists and is kept; only c.djvu is made, and both "skipped " and "done " are
    // printed.
    QTest::newRow("a large library on one machine, started again")
        << QStringList{"-j", "2", "--skip-existing", "-o", "../out", "../books"} << QStringList{outA} << 0
        << QStringList{"out/c.djvu"} << QStringList{outA} << none << QStringList{"skipped ", "done "} << none << true;
    QTest::newRow("replaces by default")
        << QStringList{"-o", "../out", "../other/b.epub"} << QStringList{outB} << 0 << QStringList{outB} << none
        << none << none << none << true;
    QTest::newRow("replace asked for")
        << QStringList{"--replace", "-o", "../out", "../other/b.epub"} << QStringList{outB} << 0 << QStringList{outB}
        << none << none << none << none << true;
    QTest::newRow("skip existing")
        << QStringList{"--skip-existing", "-o", "../out", "../other/b.epub", "../books/a.epub"} << QStringList{outB}
        << 0 << QStringList{outA} << QStringList{outB} << none << QStringList{"skipped ", "b.djvu exists"} << none
        << true;
    QTest::newRow("a book that is not an EPUB fails, the rest go on")
        << QStringList{"-o", "../out", "../other/broken.epub", "../other/b.epub"} << none << 1 << QStringList{outB}
        << none << QStringList{"out/broken.djvu"} << QStringList{"failed "}
        << QStringList{"failed: ", "broken.epub"} << true;
    QTest::newRow("quiet") << QStringList{"-q", "-o", "../out", "../other/b.epub"} << none << 0 << QStringList{outB}
                           << none << none << none << none << true;
    QTest::newRow("verbose") << QStringList{"-v", "-o", "../out", "../other/b.epub"} << none << 0
                             << QStringList{outB} << none << none << QStringList{"start ", "djvu ", "done "} << none
                             << true;
    // Refusing broken.epub gives exit 1 even though nothing is converted; the existing a.djvu is
    // reported as one the run would replace, and is kept.
    QTest::newRow("dry run lists, converts nothing, tells a refusal")
        << QStringList{"-n", "-o", "../out", "../books", "../other/broken.epub"} << QStringList{outA} << 1 << none
        << QStringList{outA} << QStringList{"out/c.djvu"}
        << QStringList{"convert ", "a.djvu (replaces the existing DjVu file)", "c.djvu", "refuse ", "broken.epub"}
        << none << false;
    QTest::newRow("dry run tells a skip")
        << QStringList{"--dry-run", "--skip-existing", "-o", "../out", "../other/b.epub"} << QStringList{outB} << 0
        << none << QStringList{outB} << none << QStringList{"skip ", "b.djvu exists"} << none << false;
    QTest::newRow("help") << QStringList{"--help"} << none << 0 << none << none << none
                          << QStringList{"Usage: quorvane-convert [options] BOOK-OR-FOLDER...", "--dry-run"} << none
                          << false;
    QTest::newRow("version") << QStringList{"--version"} << none << 0 << none << none << none
                             << QStringList{"quorvane-convert 1."} << none << false;
    QTest::newRow("no book given") << QStringList{"-o", "../out"} << none << 2 << none << none << none << none
                                   << QStringList{"no book or folder given"} << false;
    // The unknown option stops the run before any book is converted, so no b.djvu appears in work.
    QTest::newRow("unknown option") << QStringList{"--fast", "../other/b.epub"} << none << 2 << none << none
                                    << QStringList{"work/b.djvu"} << none << QStringList{"fast"} << false;
    QTest::newRow("a missing book stops everything before the start")
        << QStringList{"-o", "../out", "../other/b.epub", "../other/gone.epub"} << none << 2 << none << none
        << QStringList{outB} << none << QStringList{"no such file or folder: ../other/gone.epub"} << false;
    QTest::newRow("a folder without books")
        << QStringList{"-o", "../out", "../empty"} << none << 2 << none << none << none << none
        << QStringList{"no books (*.epub) in folder: ../empty"} << false;
    QTest::newRow("missing output folder")
        << QStringList{"-o", "../nowhere", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"output folder does not exist: ../nowhere"} << false;
    QTest::newRow("output folder is a file")
        << QStringList{"-o", "../other/d.book", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"output folder is not a folder: ../other/d.book"} << false;
    QTest::newRow("unwritable output folder")
        << QStringList{"-o", "../locked", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"output folder is not writable: ../locked"} << false;
    QTest::newRow("output folder and beside together")
        << QStringList{"-o", "../out", "--beside", "../other/b.epub"} << none << 2 << none << none
        << QStringList{outB} << none << QStringList{"--output and --beside"} << false;
    QTest::newRow("jobs not a number") << QStringList{"-j", "0", "../other/b.epub"} << none << 2 << none << none
                                       << none << none << QStringList{"--jobs needs a whole number"} << false;
    QTest::newRow("dpi not a number") << QStringList{"--dpi", "high", "../other/b.epub"} << none << 2 << none
                                      << none << none << none << QStringList{"--dpi needs a whole number"} << false;
    // Books from the list and from the folder operand are converted together.
    QTest::newRow("a list of books from a file, with operands")
        << QStringList{"--files-from", "../lists/books.txt", "-o", "../out", "../books/sub"} << none << 0
        << QStringList{outA, outB, "out/c.djvu"} << none << none << none << none << true;
    // The list names b.epub and the folder books/sub, so a.djvu must not appear.
    QTest::newRow("a list of paths ended by NUL bytes, a folder among them")
        << QStringList{"-0", "--files-from", "../lists/books.nul", "-o", "../out"} << none << 0
        << QStringList{outB, "out/c.djvu"} << none << QStringList{outA} << none << none << true;
    QTest::newRow("a missing list")
        << QStringList{"--files-from", "../lists/none.txt", "-o", "../out", "../other/b.epub"} << none << 2 << none
        << none << QStringList{outB} << none << QStringList{"cannot read the list of books: ../lists/none.txt"}
        << false;
    QTest::newRow("a list that is a folder")
        << QStringList{"--files-from", "../lists", "-o", "../out"} << none << 2 << none << none << none << none
        << QStringList{"list of books is a folder: ../lists"} << false;
    QTest::newRow("NUL-ended lists without a list")
        << QStringList{"--null", "-o", "../out", "../other/b.epub"} << none << 2 << none << none << QStringList{outB}
        << none << QStringList{"--null needs --files-from"} << false;
    // Share 5 of 9 over one book: the book falls in another share, and the run ends with 0 and
    // that message.
    QTest::newRow("an empty share has nothing to do and does it")
        << QStringList{"--shard", "5/9", "-o", "../out", "../other/b.epub"} << none << 0 << none << none
        << QStringList{outB} << QStringList{"share 5/9: 0 books of 1 in the library, nothing to do"} << none
        << false;
    QTest::newRow("a share converts only its books")
        << QStringList{"--shard", "1/2", "-o", "../out", "../other/b.epub", "../books/a.epub"} << none << 0
        << QStringList{outB} << none << QStringList{outA} << none << none << true;
    // Shares are numbered from 0, so 2/2 is past the last share (1/2).
    QTest::newRow("share number past the count") << QStringList{"--shard", "2/2", "../other/b.epub"} << none << 2
                                                 << none << none << none << none << QStringList{"--shard needs K/N"}
                                                 << false;
    QTest::newRow("share count zero") << QStringList{"--shard", "0/0", "../other/b.epub"} << none << 2 << none
                                      << none << none << none << QStringList{"--shard needs K/N"} << false;
    QTest::newRow("share with a sign") << QStringList{"--shard", "+1/4", "../other/b.epub"} << none << 2 << none
                                       << none << none << none << QStringList{"--shard needs K/N"} << false;
    QTest::newRow("watch with a dry run") << QStringList{"--watch", "../books", "-n"} << none << 2 << none << none
                                          << none << none << QStringList{"--watch cannot be used with --dry-run"}
                                          << false;
    QTest::newRow("watch with other books")
        << QStringList{"--watch", "../books", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"--watch takes no other books or folders"} << false;
    QTest::newRow("extension with a wildcard") << QStringList{"--ext", "*", "../other"} << none << 2 << none << none
                                               << none << none << QStringList{"--ext needs a plain extension"}
                                               << false;
    QTest::newRow("limits for a run left alone")
        << QStringList{"--stall-limit", "0", "--book-limit", "120", "-o", "../out", "../other/b.epub"} << none << 0
        << QStringList{outB} << none << none << none << none << true;
    QTest::newRow("stall limit not a number")
        << QStringList{"--stall-limit", "soon", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"--stall-limit needs a whole number of minutes (0: never), not \"soon\""} << false;
    QTest::newRow("book limit below zero")
        << QStringList{"--book-limit=-5", "../other/b.epub"} << none << 2 << none << none << none << none
        << QStringList{"--book-limit needs a whole number of minutes"} << false;
}

// Each row also checks that the converters ran only when expected, that no run folder or runtime
// copy is left under TEMP, and that out holds only visible .djvu files.
void TestConvertCommand::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, existing);
    QFETCH(int, exitCode);
    QFETCH(QStringList, converted);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, outHas);
    QFETCH(QStringList, errHas);
    QFETCH(bool, convertersRun);

    // Skipped when the user can write to the locked folder anyway, so its permissions prove
    // nothing.
    if (arguments.contains(QLatin1String("../locked")) && !TestTree::permissionsAreEnforced())
        QSKIP("folder permissions are not enforced for this user");
    for (const QString &file : existing)
        m_tree->writeFile(file, Old);

    const CommandRig::Outcome outcome = m_rig->run(arguments);
    // Both streams together, shown with any failure.
    const QString said = QString::fromLocal8Bit(outcome.out + "\n--- standard error:\n" + outcome.err);
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QString::number(outcome.exitCode) + QLatin1Char('\n') + said));
    for (const QString &file : converted)
        QVERIFY2(TestTree::readFile(m_tree->path(file)) == "DJVU", qPrintable(file + QLatin1Char('\n') + said));
    for (const QString &file : kept)
        QCOMPARE(TestTree::readFile(m_tree->path(file)), Old);
    for (const QString &file : absent)
        QVERIFY2(!QFileInfo::exists(m_tree->path(file)), qPrintable(file));
    for (const QString &text : outHas)
        QVERIFY2(outcome.out.contains(text.toLocal8Bit()), qPrintable(text + QLatin1Char('\n') + said));
    for (const QString &text : errHas)
        QVERIFY2(outcome.err.contains(text.toLocal8Bit()), qPrintable(text + QLatin1Char('\n') + said));
    // With -q nothing at all goes to standard output.
    if (arguments.contains(QLatin1String("-q")))
        QVERIFY2(outcome.out.isEmpty(), outcome.out.constData());
    // Nothing is started unless books are converted; nothing is left behind either way.
    QCOMPARE(!StandInConverter::calls(m_rig->log()).isEmpty(), convertersRun);
    QCOMPARE(m_rig->privateFolderEntries(), QStringList());
    // A leftover partial or hidden file in out fails here.
    const QStringList outputs = QDir(m_tree->path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : outputs)
        QVERIFY2(name.endsWith(QLatin1String(".djvu")) && !name.startsWith(QLatin1Char('.')), qPrintable(name));
}

void TestConvertCommand::dpiReachesSecondConverter()
{
    const CommandRig::Outcome outcome = m_rig->run({"--dpi", "300", "-o", "../out", "../other/b.epub"});
    QCOMPARE(outcome.exitCode, 0);
    bool seen = false;
    for (const StandInConverter::Call &call : StandInConverter::calls(m_rig->log())) {
        // Its option probe (--help) is not a conversion.
        if (!call.program.endsWith(QLatin1String("/pdf2djvu")) || !call.arguments.contains(QLatin1String("-o")))
            continue;
        seen = true;
        // The second converter must get -d followed by the dpi given.
        const qsizetype at = call.arguments.indexOf(QLatin1String("-d"));
        QVERIFY2(at >= 0 && call.arguments.value(at + 1) == QLatin1String("300"),
                 qPrintable(call.arguments.join(QLatin1Char(' '))));
    }
    // Fails if no conversion call of the second converter was logged at all.
    QVERIFY(seen);
}

void TestConvertCommand::jsonSummary()
{
    const CommandRig::Outcome outcome =
        m_rig->run({"--json", "-o", "../out", "../other/b.epub", "../other/broken.epub"});
    QCOMPARE(outcome.exitCode, 1);
    QJsonParseError error;
    // Standard output holds the document and nothing else; progress went to standard error.
    const QJsonDocument document = QJsonDocument::fromJson(outcome.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, outcome.out.constData());
    const QJsonObject root = document.object();
    QCOMPARE(root.value(QLatin1String("exitCode")).toInt(), 1);
    QCOMPARE(root.value(QLatin1String("dryRun")).toBool(), false);
    QCOMPARE(root.value(QLatin1String("converted")).toInt(), 1);
    QCOMPARE(root.value(QLatin1String("failed")).toInt(), 1);
    const QJsonArray books = root.value(QLatin1String("books")).toArray();
    QCOMPARE(books.size(), 2);
    // QJsonObject::keys is sorted, so every book must carry exactly these six keys, even when a
    // value is empty.
    const QStringList keys{"output", "pages", "reason", "seconds", "source", "status"};
    for (const QJsonValue &book : books)
        QCOMPARE(book.toObject().keys(), keys);
    const QJsonObject first = books.at(0).toObject();
    // Source and output are written as full tree paths, though the arguments were relative to
    // work.
    QCOMPARE(first.value(QLatin1String("source")).toString(), m_tree->path(QStringLiteral("other/b.epub")));
    QCOMPARE(first.value(QLatin1String("output")).toString(), m_tree->path(QStringLiteral("out/b.djvu")));
    QCOMPARE(first.value(QLatin1String("status")).toString(), QStringLiteral("converted"));
    QVERIFY(first.value(QLatin1String("pages")).toInt() >= 1);
    QVERIFY(first.value(QLatin1String("seconds")).isDouble());
    const QJsonObject second = books.at(1).toObject();
    QCOMPARE(second.value(QLatin1String("status")).toString(), QStringLiteral("failed"));
    // It made no PDF: its pages are not known.
    QCOMPARE(second.value(QLatin1String("pages")).toInt(-1), 0);
    QVERIFY(!second.value(QLatin1String("reason")).toString().isEmpty());
    QVERIFY(outcome.err.contains("done "));
}

void TestConvertCommand::liveLinesOnATerminal()
{
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        QSKIP("no script command (util-linux) to give the command a terminal");
    QProcess process;
    QProcessEnvironment environment = m_rig->environment();
    // environment() removes TERM, so it is put back for the terminal run.
    environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_tree->path(QStringLiteral("work")));
    const QString command = StandInConverter::quoted(m_rig->programFolder() + QStringLiteral("/quorvane-convert"))
        + QStringLiteral(" -o ../out ../other/b.epub ../books/a.epub");
    // script gives the command a pseudo-terminal: -q quiet, -e passes on the command's exit code,
    // -c runs the command line, and the typescript goes to /dev/null.
    process.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray screen = process.readAllStandardOutput();
    QVERIFY2(process.exitCode() == 0, screen.constData());
    // Drawn in place: back over the live lines and cleared below them.
    QVERIFY2(screen.contains("\x1b[J") && screen.contains("of 2 books, "), screen.constData());
    QVERIFY2(screen.contains("done ") && screen.contains("2 books converted."), screen.constData());
}

void TestConvertCommand::stopBySignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    // Exit codes are 128 plus the signal number: 128 + 2 = 130 for SIGINT.
    QTest::newRow("Ctrl-C") << int(SIGINT) << 130;
    QTest::newRow("SIGTERM") << int(SIGTERM) << 128 + SIGTERM;
}

void TestConvertCommand::stopBySignal()
{
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    // The rig refers to the tree, so it is dropped before the tree is replaced.
    m_rig.reset();
    m_tree = std::make_unique<TestTree>();
    const QString pidFile = m_tree->path(QStringLiteral("started.pid"));
    m_rig = std::make_unique<CommandRig>(*m_tree, stoppable(pidFile), StandInConverter::writesDjvu());
    writeBooks();

    QProcess process;
    // With one book at a time only b.epub starts; a.epub never does, and both are counted as
    // stopped.
    m_rig->start(process, {"-j", "1", "--json", "-o", "../out", "../other/b.epub", "../books/a.epub"});
    // The pid file appears only after the partial PDF is written and the background helper
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile), 30000);
    const pid_t group = pid_t(TestTree::readFile(pidFile).trimmed().toInt());
    QVERIFY(group > 0);
    QVERIFY(::kill(pid_t(process.processId()), signalNumber) == 0);
    QVERIFY(process.waitForFinished(30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(root.value(QLatin1String("stopped")).toInt(), 2);
    // No partial PDF or DjVu, no run folder with its runtime, no converter or helper.
    QCOMPARE(QDir(m_tree->path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(m_rig->privateFolderEntries(), QStringList());
    // kill with a negative id and signal 0 probes the whole group; ESRCH means no member is left,
    // the background sleep included. It is retried for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(-group, 0) != 0 && errno == ESRCH, 5000);
}

void TestConvertCommand::killedOutrightTakesItsConvertersAlong_data()
{
    QTest::addColumn<bool>("inSecondStage");
    QTest::newRow("first converters running") << false;
    QTest::newRow("second converters running") << true;
}

void TestConvertCommand::killedOutrightTakesItsConvertersAlong()
{
    // The OOM killer, a crash or a scheduler's hard kill: the command can stop
    // nothing itself, yet none of its converters may run on, and the next run
    // still clears what this one left.
    QFETCH(bool, inSecondStage);
    m_rig.reset();
    m_tree = std::make_unique<TestTree>();
    const QString running = m_tree->makeFolder(QStringLiteral("running"));
    const QString first = StandInConverter::writesPdf() + QLatin1Char('\n');
    const QString second = StandInConverter::writesDjvu() + QLatin1Char('\n');
    // Only the stage under test runs long and notes its pids; the other stage keeps its plain
    // body.
    m_rig = std::make_unique<CommandRig>(*m_tree, inSecondStage ? first : first + longUntilDone(running),
                                         inSecondStage ? second + longUntilDone(running) : second);
    writeBooks();
    const QStringList arguments{"-j", "2", "-o", "../out", "../other/b.epub", "../books/a.epub"};

    QProcess process;
    m_rig->start(process, arguments);
    const QDir runningFolder(running);
    // Two books at once, so two converters of the chosen stage are running before the kill.
    QTRY_VERIFY_WITH_TIMEOUT(runningFolder.entryList({QStringLiteral("*.pid")}).size() == 2, 30000);
    QList<pid_t> converters;
    QList<pid_t> groups;
    for (const QString &name : runningFolder.entryList({QStringLiteral("*.pid")})) {
        // The pid is the part of the file name before the dot.
        converters.append(pid_t(name.section(QLatin1Char('.'), 0, 0).toInt()));
        groups.append(LivingProcesses::groupOf(converters.last()));
        QVERIFY(groups.last() > 0);
    }
    const auto leftovers = qScopeGuard([&] {
        for (const pid_t group : groups)
            for (const pid_t member : LivingProcesses::inGroup(group))
                ::kill(member, SIGKILL);
    });
    // QProcess::kill sends SIGKILL, which the command cannot catch.
    process.kill();
    QVERIFY(process.waitForFinished(5000));

    const auto anyAlive = [&] {
        for (const pid_t group : groups)
            if (!LivingProcesses::inGroup(group).isEmpty())
                return true;
        for (const pid_t converter : converters)
            if (LivingProcesses::isAlive(converter))
                return true;
        return false;
    };
    // Both the groups and the noted converters themselves must be gone within 5 s, with no help
    // from the command.
    QTRY_VERIFY_WITH_TIMEOUT(!anyAlive(), 5000);
    // A hard kill leaves its run folder behind for the next run to clear.
    QVERIFY(!m_rig->privateFolderEntries().isEmpty());

    m_tree->writeFile(QStringLiteral("running/done"));
    const CommandRig::Outcome again = m_rig->run(arguments);
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QCOMPARE(m_rig->privateFolderEntries(), QStringList());
    QCOMPARE(QDir(m_tree->path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"a.djvu", "b.djvu"}));
}

void TestConvertCommand::skipExistingTakesOnlyARegularFile_data()
{
    QTest::addColumn<bool>("dryRun");
    QTest::newRow("dry run") << true;
    QTest::newRow("run") << false;
}

void TestConvertCommand::skipExistingTakesOnlyARegularFile()
{
    // The window's run converts over a link at the result's name; the command,
    // and what its dry run foretells, must do the same.
    QFETCH(bool, dryRun);
    const QString target = m_tree->writeFile(QStringLiteral("other/elsewhere.djvu"), Old);
    const QString link = m_tree->path(QStringLiteral("out/b.djvu"));
    // out/b.djvu is a link to a file holding OLD outside out.
    QVERIFY(QFile::link(target, link));
    QStringList arguments{"--skip-existing", "-o", "../out", "../other/b.epub"};
    if (dryRun)
        arguments.prepend(QStringLiteral("-n"));

    const CommandRig::Outcome outcome = m_rig->run(arguments);
    QVERIFY2(outcome.exitCode == 0, outcome.err.constData());
    // A link is not a regular file, so --skip-existing must not skip it.
    QVERIFY2(!outcome.out.contains("skip"), outcome.out.constData());
    QVERIFY2(outcome.out.contains(dryRun ? "convert " : "done "), outcome.out.constData());
    // A real run puts a regular file at the link's place; a dry run leaves the link. The file it
    // pointed to keeps OLD either way.
    QCOMPARE(QFileInfo(link).isSymLink(), dryRun);
    if (!dryRun)
        QCOMPARE(TestTree::readFile(link), QByteArray("DJVU"));
    QCOMPARE(TestTree::readFile(target), Old);
}

void TestConvertCommand::needsNoDisplayLibraries()
{
    QProcess ldd;
    // ldd lists the shared libraries the built command loads: Qt Core, and neither Gui nor
    // Widgets.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(QUORVANE_CONVERT_PATH)});
    QVERIFY(ldd.waitForFinished(30000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    QVERIFY2(libraries.contains("libQt6Core"), libraries.constData());
    QVERIFY2(!libraries.contains("libQt6Gui"), libraries.constData());
    QVERIFY2(!libraries.contains("libQt6Widgets"), libraries.constData());
}

void TestConvertCommand::thousandsOfNonBooksEndOnce()
{
    // Every one ends as it is taken up, without a converter: a library-sized run of
    // them must end with one summary, not a crash.
    constexpr int Files = 20000;
    m_tree->makeFolder(QStringLiteral("library"));
    for (int i = 0; i < Files; ++i)
        m_tree->writeFile(QStringLiteral("library/%1.txt").arg(i), "not a book");

    // --ext without a dot is accepted (unlike "*"), so every .txt file is taken up and fails.
    const CommandRig::Outcome outcome = m_rig->run({"--json", "--quiet", "--ext", "txt", "-o", "../out", "../library"});

    QCOMPARE(outcome.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(outcome.out).object();
    // All 20000 are failures and each appears once in books.
    QCOMPARE(root.value(QLatin1String("failed")).toInt(), Files);
    QCOMPARE(root.value(QLatin1String("converted")).toInt(), 0);
    QCOMPARE(root.value(QLatin1String("books")).toArray().size(), Files);
    // Side by side, the second converter is only asked for its help.
    for (const StandInConverter::Call &call : StandInConverter::calls(m_rig->log()))
        QCOMPARE(call.arguments, QStringList{QStringLiteral("--help")});
    QCOMPARE(m_rig->privateFolderEntries(), QStringList());
}

QStringList TestConvertCommand::writeShelf()
{
    // Made in an order of their own, so neither the making nor the file system's
    // order can pass for the natural one.
    const QStringList paragraphs{QStringLiteral("A short page.")};
    // A file system may return entries in the order they were made, so they are made in neither
    // natural nor plain sorted order.
    const QStringList made{"shelf/Book 10.epub", "shelf/book 2.epub", "shelf/Vol 2/Book 1.epub", "shelf/Book 1.epub",
                           "shelf/vol 10/Book 3.epub", "shelf/Book 12.epub", "shelf/BOOK 3.epub", "shelf/Vol 2/x/y.epub",
                           "shelf/Book 11.epub"};
    for (const QString &book : made) {
        m_tree->makeFolder(book.section(QLatin1Char('/'), 0, -2));
        if (!EpubFixture::write(m_tree->path(book), QStringLiteral("Title"), paragraphs))
            qFatal("cannot write %s", qPrintable(book));
    }
    QStringList natural;
    // Natural order ignores case, compares numbers by value (2 before 10, Vol 2 before vol 10),
    // and lists a folder's books by path.
    for (const char *book : {"shelf/Book 1.epub", "shelf/book 2.epub", "shelf/BOOK 3.epub", "shelf/Book 10.epub",
                             "shelf/Book 11.epub", "shelf/Book 12.epub", "shelf/Vol 2/Book 1.epub",
                             "shelf/Vol 2/x/y.epub", "shelf/vol 10/Book 3.epub"})
        natural.append(m_tree->path(QLatin1String(book)));
    return natural;
}

QStringList TestConvertCommand::plannedSources(const QStringList &arguments)
{
    // The dry run and JSON are put in front of the arguments; the sources come back in the order
    // the command planned them.
    const CommandRig::Outcome outcome = m_rig->run(QStringList{"-n", "--json"} + arguments);
    QStringList sources;
    const QJsonObject root = QJsonDocument::fromJson(outcome.out).object();
    if (outcome.exitCode != 0 || root.isEmpty()) {
        qWarning("%s", outcome.err.constData());
        // On failure, a one-entry list naming the exit code, which the caller's QCOMPARE then
        // shows.
        return {QStringLiteral("exit code %1").arg(outcome.exitCode)};
    }
    for (const QJsonValue &book : root.value(QLatin1String("books")).toArray())
        sources.append(book.toObject().value(QLatin1String("source")).toString());
    return sources;
}

void TestConvertCommand::dryRunListsAFolderInNaturalOrder()
{
    const QStringList natural = writeShelf();
    // --beside, because two books are both named Book 1.epub and would collide in one output
    // folder.
    QCOMPARE(plannedSources({"--beside", "../shelf"}), natural);
    // Books named one by one keep the order they were named in.
    QCOMPARE(plannedSources({"-o", "../out", natural.at(5), natural.at(0)}),
             (QStringList{natural.at(5), natural.at(0)}));
    const CommandRig::Outcome outcome = m_rig->run({"-n", "-o", "../out", "../shelf"});
    // The plain listing comes in the same order.
    const QList<QByteArray> lines = outcome.out.split('\n');
    // Every line of the plain listing names its source followed by " -> ".
    QVERIFY2(lines.size() > 2 && lines.at(0).contains("/shelf/Book 1.epub -> ")
                 && lines.at(1).contains("/shelf/book 2.epub -> ") && lines.at(2).contains("/shelf/BOOK 3.epub -> "),
             outcome.out.constData());
}

void TestConvertCommand::sharesPartitionTheLibrary_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one share") << 1;
    QTest::newRow("two shares") << 2;
    QTest::newRow("four shares") << 4;
    // Twelve shares for nine books, so some shares are empty.
    QTest::newRow("more shares than books") << 12;
}

void TestConvertCommand::sharesPartitionTheLibrary()
{
    QFETCH(int, count);
    const QStringList library = writeShelf();
    QStringList reversed = library;
    std::reverse(reversed.begin(), reversed.end());
    QStringList all;
    // Starts at the whole library, so the first share sets the smallest size.
    qsizetype smallest = library.size();
    qsizetype largest = 0;
    for (int index = 0; index < count; ++index) {
        // Shares are "index/count" with index from 0 to count − 1.
        const QString shard = QStringLiteral("%1/%2").arg(index).arg(count);
        // Beside each book: two books of the shelf share a name.
        const QStringList share = plannedSources({"--shard", shard, "--beside", "../shelf"});
        // The share depends on the books, not on how they were given: a folder, or
        // the same books named in another order, twice over.
        QStringList named = plannedSources(QStringList{"--shard", shard, "--beside"} + reversed + library);
        std::sort(named.begin(), named.end());
        QStringList sortedShare = share;
        std::sort(sortedShare.begin(), sortedShare.end());
        QCOMPARE(named, sortedShare);
        all += share;
        smallest = std::min(smallest, share.size());
        largest = std::max(largest, share.size());
    }
    std::sort(all.begin(), all.end());
    QStringList expected = library;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(all, expected); // each book in exactly one share
    // Share sizes differ by at most one: nine books in four shares give shares of two or three.
    QVERIFY(largest - smallest <= 1);
}

void TestConvertCommand::listFromStandardInput()
{
    QProcess process;
    // As find -print0 | quorvane-convert -0 --files-from - gives it, a name with a line break among them.
    const QString odd = m_tree->path(QStringLiteral("other/two\nlines.epub"));
    QVERIFY(QFile::copy(m_tree->path(QStringLiteral("other/b.epub")), odd));
    m_rig->start(process, {"-q", "-0", "--files-from", "-", "-o", "../out"});
    // encodeName gives the path's bytes as the file system stores them.
    process.write(QByteArray("../books/sub") + '\0' + QFile::encodeName(odd) + '\0');
    // Closing the write channel ends the list the command is reading.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(TestTree::readFile(m_tree->path(QStringLiteral("out/c.djvu"))), QByteArray("DJVU"));
    QCOMPARE(TestTree::readFile(m_tree->path(QStringLiteral("out/two\nlines.djvu"))), QByteArray("DJVU"));
    // a.epub is neither listed nor in books/sub.
    QVERIFY(!QFileInfo::exists(m_tree->path(QStringLiteral("out/a.djvu"))));
}

void TestConvertCommand::otherLanguagesKeepJsonAndExitCodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TestConvertCommand::otherLanguagesKeepJsonAndExitCodes()
{
    QFETCH(QString, language);
    // Each run, English or not, finds the same output folder: a.djvu there before, nothing else.
    const auto runFresh = [this](const QStringList &arguments, const QString &inLanguage) {
        QDir(m_tree->path(QStringLiteral("out"))).removeRecursively();
        m_tree->writeFile(QStringLiteral("out/a.djvu"), Old);
        return m_rig->run(arguments, inLanguage);
    };
    const QStringList books{"-o", "../out", "../other/b.epub", "../books/a.epub", "../other/broken.epub"};

    const CommandRig::Outcome englishHelp = runFresh({"--help"}, QStringLiteral("en"));
    const CommandRig::Outcome help = runFresh({"--help"}, language);
    QCOMPARE(help.exitCode, englishHelp.exitCode);
    // The help must change with the language yet name the same options.
    QVERIFY2(help.out != englishHelp.out, help.out.constData());
    QCOMPARE(optionNames(help.out), optionNames(englishHelp.out));

    const CommandRig::Outcome englishMisuse = runFresh({"--jobs", "x", "../other/b.epub"}, QStringLiteral("en"));
    const CommandRig::Outcome misuse = runFresh({"--jobs", "x", "../other/b.epub"}, language);
    QCOMPARE(misuse.exitCode, 2);
    QCOMPARE(misuse.exitCode, englishMisuse.exitCode);
    // The program name and option name at the start of the error stay as typed; the rest must be
    // translated.
    QVERIFY2(misuse.err != englishMisuse.err && misuse.err.startsWith("quorvane-convert: --jobs "),
             misuse.err.constData());

    // Converted, skipped and failed; then a dry run's planned, replacing and refused.
    for (const QStringList &arguments :
         {QStringList{"--json", "--skip-existing"} + books, QStringList{"--json", "--dry-run"} + books}) {
        const CommandRig::Outcome english = runFresh(arguments, QStringLiteral("en"));
        const CommandRig::Outcome translated = runFresh(arguments, language);
        // Both runs exit 1 because of broken.epub.
        QCOMPARE(translated.exitCode, 1);
        QCOMPARE(translated.exitCode, english.exitCode);
        const QJsonObject englishSummary = comparableSummary(english.out);
        // Three books, so an empty summary (unparsable JSON) cannot pass the comparison.
        QVERIFY2(englishSummary.value(QLatin1String("books")).toArray().size() == 3, english.out.constData());
        QCOMPARE(comparableSummary(translated.out), englishSummary);
        // The lines for a person are in the language asked for.
        QVERIFY2(translated.err != english.err, translated.err.constData());
    }
}

QTEST_GUILESS_MAIN(TestConvertCommand)
#include "tst_convertcommand.moc"

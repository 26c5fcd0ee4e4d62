/*
 * Checks how CommandLineFiles turns program arguments into list entries. Names are resolved
 * against the current folder, option-like names are refused until a "--" has been seen, missing
 * files and non-regular files are refused, and a folder adds the files inside it. All refusals
 * from one call are expected in a single message, and each case runs in a fresh tree that init
 * makes current and cleanup restores.
 */
#include "app/CommandLineFiles.h"
#include "filelist/FileListFakes.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

class TestCommandLineFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void operands_data();
    void operands();

private:
    TestTree *m_tree = nullptr;
    QString m_startFolder;
};

void TestCommandLineFiles::init()
{
    m_tree = new TestTree;
    m_tree->writeFile(QStringLiteral("book.epub"));
    // These names look like options but exist, so whether they are refused depends only on where
    // they stand relative to --.
    m_tree->writeFile(QStringLiteral("-o evil.epub"));
    m_tree->writeFile(QStringLiteral("--help.epub"));
    // A real file named "-", so the case with a lone dash has something to list.
    m_tree->writeFile(QStringLiteral("-"));
    m_tree->writeFile(QStringLiteral("shelf/inside.epub"));
    ::mkfifo(QFile::encodeName(m_tree->path(QStringLiteral("pipe.epub"))).constData(), 0644);
    // Relative operands are taken from the folder the program was started in.
    m_startFolder = QDir::currentPath();
    // The old current folder is saved first; cleanup restores it before deleting the tree.
    QDir::setCurrent(m_tree->root());
}

void TestCommandLineFiles::cleanup()
{
    QDir::setCurrent(m_startFolder);
    delete m_tree;
}

void TestCommandLineFiles::operands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("listed"); // relative to the start folder
    QTest::addColumn<QStringList>("named"); // in the one message; none: no message
    const QStringList none;
    QTest::newRow("no arguments") << QStringList() << none << none;
    QTest::newRow("-- alone is no file") << QStringList{"--"} << none << none;
    QTest::newRow("-- before a name that looks like an option")
        << QStringList{"--", "-o evil.epub"} << QStringList{"-o evil.epub"} << none;
    // Only the first -- ends options; the second is taken as a file name and, not existing, is
    // reported as not found.
    QTest::newRow("after -- everything is a file")
        << QStringList{"--", "--help.epub", "--", "book.epub"} << QStringList{"--help.epub", "book.epub"}
        << QStringList{"\"%1/--\": not found"};
    QTest::newRow("option-like names before -- are refused")
        << QStringList{"-o evil.epub", "--help.epub", "book.epub"} << QStringList{"book.epub"}
        << QStringList{"\"-o evil.epub\": not an option", "\"--help.epub\": not an option"};
    QTest::newRow("a lone - is a file") << QStringList{"-"} << QStringList{"-"} << none;
    // Arguments keep their order in the list, and the folder is expanded in place.
    QTest::newRow("missing file and named pipe refused, the rest kept in order")
        << QStringList{"gone.epub", "pipe.epub", "book.epub", "shelf"}
        << QStringList{"book.epub", "shelf/inside.epub"}
        << QStringList{"\"%1/gone.epub\": not found", "\"%1/pipe.epub\": not a regular file"};
}

void TestCommandLineFiles::operands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, named);
    StringList list;
    ScriptedPrompts prompts;

    CommandLineFiles(list, prompts, QStringLiteral("Form1.ListView1_OLEDragDrop")).add(arguments);

    QStringList expected;
    for (const QString &path : std::as_const(listed))
        expected.append(m_tree->path(path));
    QCOMPARE(list.items, expected);
    const QStringList messages = prompts.messages();
    QCOMPARE(messages.size(), named.isEmpty() ? 0 : 1);
    for (const QString &entry : std::as_const(named)) {
        // %1 stands for the tree root, because refusals name absolute paths; contains leaves room
        // for the wording around each name.
        const QString text = entry.contains(QStringLiteral("%1")) ? entry.arg(m_tree->root()) : entry;
        QVERIFY2(messages.first().contains(text), qPrintable(messages.first()));
    }
}

QTEST_GUILESS_MAIN(TestCommandLineFiles)
#include "tst_commandlinefiles.moc"

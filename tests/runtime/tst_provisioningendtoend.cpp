#include "conversion/EpubFixture.h"
#include "runtime/ProvisioningRig.h"
#include "support/TestTree.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

// The runtime archive beside the program, unpacked by the run and used by it to
// convert two books of our own with the real converters.
namespace {

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The books that a process is converting with the launcher at the given path and
// the toolkit copy beside it: the launcher hands its own path to the toolkit and
// points the toolkit's Python path at its own folder.
QSet<QString> booksConvertedBy(const QString &launcher, const QStringList &books)
{
    const QByteArray self = QFile::encodeName(launcher);
    const QByteArray pythonPath = "CALIBRE_PYTHON_PATH=" + QFile::encodeName(QFileInfo(launcher).path()) + "/python";
    QSet<QString> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        const QString folder = QStringLiteral("/proc/") + pid;
        const QList<QByteArray> arguments = readWhole(folder + QStringLiteral("/cmdline")).split('\0');
        if (!arguments.contains(self) || !readWhole(folder + QStringLiteral("/environ")).split('\0').contains(pythonPath))
            continue;
        for (const QString &book : books) {
            if (arguments.contains(QFile::encodeName(book)))
                found.insert(book);
        }
    }
    return found;
}

} // namespace

class TestProvisioningEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoRunsConvertWithTheUnpackedConverter();

private:
    QString m_program;
};

void TestProvisioningEndToEnd::initTestCase()
{
    m_program = qEnvironmentVariable("QUORVANE_PROGRAM_DIR");
    QVERIFY2(QFileInfo(m_program + QLatin1Char('/') + UnpackedRuntime::archiveName()).isFile(),
             "the build puts the runtime archive beside the program");
    QVERIFY2(QFileInfo(m_program + QStringLiteral("/pdf2djvu/pdf2djvu")).isExecutable(),
             "the build puts pdf2djvu beside the program");
    ProvisioningRig::useBuiltEngine();
}

void TestProvisioningEndToEnd::twoRunsConvertWithTheUnpackedConverter()
{
    TestTree tree;
    const QString temp = tree.makeFolder(QStringLiteral("temp"));
    const QString privateFolder = temp + QStringLiteral("/quorvane-") + QString::number(::geteuid());
    const QString out = tree.makeFolder(QStringLiteral("out"));
    QDir().mkpath(tree.path(QStringLiteral("books")));
    const QStringList books{tree.path(QStringLiteral("books/Lantern Notes.epub")),
                            tree.path(QStringLiteral("books/Harbour Log.epub"))};
    QVERIFY(EpubFixture::write(books.at(0), QStringLiteral("Lantern Notes"),
                               {QStringLiteral("The lamp was lit at dusk and put out at dawn.")}));
    QVERIFY(EpubFixture::write(books.at(1), QStringLiteral("Harbour Log"),
                               {QStringLiteral("Two boats came in before noon; one left again at six.")}));

    for (int round = 1; round <= 2; ++round) {
        ProvisioningRig rig(temp, m_program, books, out);
        QSet<QString> converted;
        QTimer watch;
        // The launcher lies in the run's own folder, known once the run has made it.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!rig.runtime.runtimeFolder().isEmpty())
                converted.unite(booksConvertedBy(rig.runtime.runtimeFolder() + QStringLiteral("/ebook-convert"), books));
        });
        watch.start(50);
        QVERIFY(rig.run(840000));
        watch.stop();

        QVERIFY2(rig.reports().isEmpty(), qPrintable(rig.reports().value(0).description));
        QCOMPARE(rig.messages(), QStringList{QStringLiteral("Done.")});
        // Each book went through the unpacked launcher, running its own toolkit copy.
        QCOMPARE(converted, QSet<QString>(books.cbegin(), books.cend()));
        for (const QString &book : books) {
            const QString djvu = out + QLatin1Char('/') + QFileInfo(book).completeBaseName() + QStringLiteral(".djvu");
            QVERIFY2(readWhole(djvu).startsWith("AT&TFORM"), qPrintable(djvu));
            QVERIFY(QFile::remove(djvu));
        }
        QCOMPARE(ProvisioningRig::entriesOf(out), QStringList());
        // Neither the run's folder with the archive copy and the runtime, nor anything else is left.
        QCOMPARE(ProvisioningRig::leftInPrivateFolder(privateFolder), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestProvisioningEndToEnd)
#include "tst_provisioningendtoend.moc"

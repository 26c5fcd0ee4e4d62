/*
 * Checks BookCheck::of, which gives a path a verdict and a reason string; convertible() is true
 * only for the Epub and DamagedEpub verdicts. Each data row builds its input on disk: a fixture
 * EPUB, a truncated or byte-flipped copy of it, an archive made with the external zip tool, a
 * plain or empty file, a FIFO, a folder, or nothing at all. The archive-bomb rows build EPUBs with
 * ArchiveBuilder and then overwrite each chapter's declared unpacked size, so the verdict depends
 * on declared sizes against packed data.
 */
#include "conversion/BookCheck.h"
#include "conversion/EpubFixture.h"
#include "support/TestTree.h"
#include "unzip/ArchiveBuilder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

// Only e-books reach the first converter; nothing makes the check block.
class TestBookCheck : public QObject
{
    Q_OBJECT

    using Verdict = BookCheck::Verdict;

    // Runs zip from inside folder so that entries get names relative to it; -X leaves out extra
    // file attributes, -r recurses and -q is quiet. It returns false on a failed start, a 30 s
    // timeout or a nonzero exit.
    static bool zipFolder(const QString &folder, const QString &target, const QStringList &names)
    {
        QProcess zip;
        zip.setWorkingDirectory(folder);
        zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-Xrq"), target} + names);
        return zip.waitForFinished(30000) && zip.exitCode() == 0;
    }

    // Flips one byte of the first deflated chapter's data, which leaves the
    // archive's layout whole but fails that entry's CRC.
    static bool corruptChapter(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        // The search finds the first occurrence of the name, which in a ZIP is the entry's local
        // header, ahead of the central directory.
        const qsizetype at = bytes.indexOf("OEBPS/chapter1.xhtml");
        // A missing name returns false, so the row fails rather than corrupting some other byte.
        if (at < 0)
            return false;
        const qsizetype data = at + qsizetype(qstrlen("OEBPS/chapter1.xhtml")) + 8;
        // XOR with 0x55 changes four bits, so the byte always differs from what it was.
        bytes[data] = char(bytes[data] ^ 0x55);
        // The buffer is written back over the file from offset 0; its length is unchanged, so no
        // resize is needed.
        return file.seek(0) && file.write(bytes) == bytes.size();
    }

    // An EPUB's first entries, then chapters of a little real text each, whose
    // declared unpacked sizes are then set as the row asks.
    static QByteArray bookDeclaring(const QList<quint32> &declaredSizes, qsizetype realBytes,
                                    ArchiveBuilder::Method method)
    {
        ArchiveBuilder builder;
        builder.file("mimetype", "application/epub+zip", ArchiveBuilder::Method::Stored);
        builder.file("META-INF/container.xml", "<container/>");
        // Each chapter holds realBytes of zero bytes, which pack down to very little. Names are
        // built from the index: part-a, part-b and so on.
        for (qsizetype i = 0; i < declaredSizes.size(); ++i)
            builder.file("OEBPS/part-" + QByteArray(1, char('a' + i)) + ".xhtml", QByteArray(realBytes, '\0'), method);
        QByteArray archive = builder.bytes();
        // A second pass over the finished archive replaces only each named entry's Size field with
        // the declared value; the packed data stays as it was written.
        for (qsizetype i = 0; i < declaredSizes.size(); ++i)
            archive = ArchiveBuilder::withField(archive, "OEBPS/part-" + QByteArray(1, char('a' + i)) + ".xhtml",
                                                ArchiveBuilder::Field::Size, declaredSizes.at(i));
        return archive;
    }

private slots:
    void verdicts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reasonPart");
        // The verdict is stored as an int so the enum needs no metatype. An empty reasonPart
        // leaves the reason unchecked.
        QTest::newRow("intact EPUB") << "epub" << int(Verdict::Epub) << QString();
        QTest::newRow("ZIP with container only") << "container-zip" << int(Verdict::Epub) << QString();
        QTest::newRow("cut-off EPUB") << "truncated" << int(Verdict::DamagedEpub) << "damaged EPUB";
        QTest::newRow("EPUB failing a CRC") << "bad-crc" << int(Verdict::DamagedEpub) << "1 entry fails";
        QTest::newRow("recipe (Python)") << "recipe" << int(Verdict::NotAnEbook) << "not an e-book";
        QTest::newRow("other ZIP") << "other-zip" << int(Verdict::NotAnEbook) << "not an e-book";
        QTest::newRow("empty file") << "empty" << int(Verdict::NotAnEbook) << "not an e-book";
        QTest::newRow("FIFO") << "fifo" << int(Verdict::NotRegular) << "not a regular file";
        QTest::newRow("folder") << "folder" << int(Verdict::NotRegular) << "a folder";
        QTest::newRow("missing") << "missing" << int(Verdict::Missing) << "cannot be opened";
    }
    void verdicts()
    {
        QFETCH(QString, kind);
        QFETCH(int, verdict);
        QFETCH(QString, reasonPart);

        TestTree tree;
        const QString path = tree.path(QStringLiteral("book.epub"));
        // All three EPUB kinds start from the same 40-chapter fixture, so truncation and the CRC
        // flip damage a book that is otherwise whole.
        if (kind == QLatin1String("epub") || kind == QLatin1String("truncated") || kind == QLatin1String("bad-crc")) {
            QVERIFY(EpubFixture::write(path, QStringLiteral("Title"),
                                       QStringList(40, QStringLiteral("Some text that fills a page of the book."))));
            if (kind == QLatin1String("truncated"))
                QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
            if (kind == QLatin1String("bad-crc"))
                QVERIFY(corruptChapter(path));
        } else if (kind == QLatin1String("container-zip")) {
            tree.writeFile(QStringLiteral("src/META-INF/container.xml"), "<container/>");
            // Only META-INF is zipped, so the archive has container.xml and no mimetype entry; the
            // row still expects an Epub verdict.
            QVERIFY(zipFolder(tree.path(QStringLiteral("src")), path, {QStringLiteral("META-INF")}));
        } else if (kind == QLatin1String("other-zip")) {
            tree.writeFile(QStringLiteral("src/readme.txt"), "hello");
            QVERIFY(zipFolder(tree.path(QStringLiteral("src")), path, {QStringLiteral("readme.txt")}));
        } else if (kind == QLatin1String("recipe")) {
            // The file is written at the book path itself, so a Python recipe carries the .epub
            // extension and must be judged by its content.
            tree.writeFile(QStringLiteral("book.epub"), "from calibre.web.feeds.news import BasicNewsRecipe\n");
        } else if (kind == QLatin1String("empty")) {
            tree.writeFile(QStringLiteral("book.epub"), QByteArray());
        } else if (kind == QLatin1String("fifo")) {
            // This makes a named pipe at the book path. A reader that opened it would wait for a
            // writer, so the verdict has to come from the file type.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            tree.makeFolder(QStringLiteral("book.epub"));
        }

        // For the missing kind no branch matches, so nothing exists at path.
        const BookCheck check = BookCheck::of(path);
        QCOMPARE(int(check.verdict), verdict);
        QVERIFY2(check.reason.contains(reasonPart), qPrintable(check.reason));
        // convertible() must match the verdict: true for Epub and DamagedEpub, false for all the
        // others.
        QCOMPARE(check.convertible(), verdict == int(Verdict::Epub) || verdict == int(Verdict::DamagedEpub));
    }

    // Sizes as the archive declares them: a bomb is refused before anything is unpacked.
    void archiveBombs_data()
    {
        // Each declared value is per entry and stays below 4 GiB, so it fits a quint32. Taken
        // together, the rows expect a refusal for any entry over 1 GiB, for a total over 4 GiB,
        // and for 2.1 GiB packed from a few bytes.
        constexpr quint32 MiB = 1u << 20;
        QTest::addColumn<QList<quint32>>("declared");
        QTest::addColumn<int>("realBytes"); // of each chapter
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("refusal"); // empty: it goes to the converter

        QTest::newRow("sizes as they are") << QList<quint32>{} << 64 * 1024 << false << QString();
        QTest::newRow("one entry of 1.5 GiB from a few bytes")
            << QList<quint32>{1536 * MiB} << 64 * 1024 << false << "unpacks to 1.5 GiB from ";
        QTest::newRow("4.4 GiB in all, no entry over 1 GiB")
            << QList<quint32>(5, 900 * MiB) << 64 * 1024 << false << "unpacks to 4.4 GiB (more than the 4 GiB";
        QTest::newRow("2.1 GiB in all from a few bytes")
            << QList<quint32>(3, 700 * MiB) << 64 * 1024 << false << "unpacks to 2.1 GiB from ";
        QTest::newRow("900 MiB from a few bytes: under a gibibyte")
            << QList<quint32>{900 * MiB} << 64 * 1024 << false << QString();
        // 1126 MiB stored from 12 MiB is about 94 times its packed size, under the 100 times the
        // refusal text names, so the book passes.
        QTest::newRow("1.1 GiB packed less than 100 times smaller")
            << QList<quint32>{1126 * MiB} << 12 * int(MiB) << true << QString();
    }
    void archiveBombs()
    {
        QFETCH(QList<quint32>, declared);
        QFETCH(int, realBytes);
        QFETCH(bool, stored);
        QFETCH(QString, refusal);

        TestTree tree;
        // An empty declared list gives one chapter declared at its real 64 KiB, so the archive
        // tells the truth about its sizes.
        const QList<quint32> sizes = declared.isEmpty() ? QList<quint32>{quint32(realBytes)} : declared;
        const QString path = tree.writeFile(
            QStringLiteral("book.epub"),
            bookDeclaring(sizes, realBytes, stored ? ArchiveBuilder::Method::Stored : ArchiveBuilder::Method::Deflated));

        const BookCheck check = BookCheck::of(path);
        // An empty refusal means the row only requires a convertible book, whatever its verdict.
        if (refusal.isEmpty()) {
            // Declared sizes that do not match the data make a damaged book, still converted.
            QVERIFY2(check.convertible(), qPrintable(check.reason));
            return;
        }
        // The reason must start with the size text and end with the bomb suffix.
        QCOMPARE(int(check.verdict), int(Verdict::TooLarge));
        QVERIFY2(check.reason.startsWith(refusal), qPrintable(check.reason));
        QVERIFY2(check.reason.endsWith(QLatin1String("; refused as an archive bomb")), qPrintable(check.reason));
    }

    // The refusal names the entry as the archive spells it, "%1" in its name included.
    void archiveBombNamesItsEntry()
    {
        ArchiveBuilder builder;
        builder.file("mimetype", "application/epub+zip", ArchiveBuilder::Method::Stored);
        builder.file("META-INF/container.xml", "<container/>");
        // The entry name contains %1, which must come through into the reason literally rather
        // than being treated as a placeholder.
        builder.file("OEBPS/100%1.xhtml", QByteArray(64 * 1024, '\0'));
        const QByteArray archive
            = ArchiveBuilder::withField(builder.bytes(), "OEBPS/100%1.xhtml", ArchiveBuilder::Field::Size, 1536u << 20);
        TestTree tree;

        const BookCheck check = BookCheck::of(tree.writeFile(QStringLiteral("book.epub"), archive));
        QCOMPARE(int(check.verdict), int(Verdict::TooLarge));
        QVERIFY2(check.reason.contains(QLatin1String("(OEBPS/100%1.xhtml, over 100 times its packed size)")),
                 qPrintable(check.reason));
    }
};

QTEST_GUILESS_MAIN(TestBookCheck)
#include "tst_bookcheck.moc"

/*
 * Checks the sample EPUB books in the Samples folder of QUORVANE_PROGRAM_DIR. structure() reads
 * the first ZIP header bytes directly, lists and tests the archive with unzip, and checks that
 * each XML-like entry is well formed. It then follows container.xml to the package file and checks
 * its metadata, manifest, spine and both tables of contents. convertsIntoDjvu() runs the
 * converters in /usr/bin from EPUB to PDF to DjVu inside a temporary folder, then reads back pages
 * and text with djvudump and djvutxt.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <unistd.h>

// The sample books that the build packs beside the program: valid EPUB files that
// the real converters turn into DjVu documents.
class TestSampleBooks : public QObject
{
    Q_OBJECT

private slots:
    void structure_data();
    void structure();
    void convertsIntoDjvu_data();
    void convertsIntoDjvu();
};

namespace {

// exitCode stays -1 when the program did not start, timed out or crashed.
struct Result {
    int exitCode = -1;
    QByteArray output;
};

Result run(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged output lets failure messages show error text as well as normal output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most 240 s; on failure, output holds QProcess's error text instead.
    if (!process.waitForStarted() || !process.waitForFinished(240000))
        return {-1, process.errorString().toUtf8()};
    // A crash gives -1 whatever exitCode() reports.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAll()};
}

QString bookPath(const QString &name)
{
    // With the variable unset, the path starts at /Samples.
    return qEnvironmentVariable("QUORVANE_PROGRAM_DIR") + QStringLiteral("/Samples/") + name;
}

QByteArray entry(const QString &book, const QString &name)
{
    // unzip -p writes the member's bytes to standard output.
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), book, name}).output;
}

QString wellFormedError(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // Reads to the end so that an error anywhere is found; only the first error is reported.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// The part of a reference before any "#fragment", relative to the archive root.
QString resolve(const QString &base, const QString &href)
{
    // Base OEBPS/ and href text/ch1.xhtml#s2 give OEBPS/text/ch1.xhtml. cleanPath folds .. parts,
    // so base OEBPS/nav/ and href ../text/c.xhtml give OEBPS/text/c.xhtml.
    return QDir::cleanPath(base + href.section(QLatin1Char('#'), 0, 0));
}

struct ManifestItem {
    QString href; // relative to the archive root
    QString mediaType;
    QString properties;
};

// manifest is keyed by item id, spine holds the itemref idrefs in reading order, and spineToc is
// the spine's toc attribute, naming the NCX item's id.
struct Package {
    QString title;
    QString creator;
    QString language;
    QHash<QString, ManifestItem> manifest;
    QStringList spine;
    QString spineToc;
};

Package readPackage(const QByteArray &opf, const QString &base)
{
    Package package;
    QXmlStreamReader reader(opf);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // name() is the local name, so dc:title, dc:creator and dc:language match without their
        // prefix.
        const auto name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        // Only the first title is kept, while a later creator or language replaces an earlier one.
        if (name == QLatin1String("title") && package.title.isEmpty())
            package.title = reader.readElementText();
        else if (name == QLatin1String("creator"))
            package.creator = reader.readElementText();
        else if (name == QLatin1String("language"))
            package.language = reader.readElementText();
        else if (name == QLatin1String("item"))
            package.manifest.insert(attributes.value(QLatin1String("id")).toString(),
                                    {resolve(base, attributes.value(QLatin1String("href")).toString()),
                                     attributes.value(QLatin1String("media-type")).toString(),
                                     attributes.value(QLatin1String("properties")).toString()});
        else if (name == QLatin1String("spine"))
            package.spineToc = attributes.value(QLatin1String("toc")).toString();
        else if (name == QLatin1String("itemref"))
            package.spine.append(attributes.value(QLatin1String("idref")).toString());
    }
    return package;
}

// Every value of the attribute in the document, resolved against base.
QStringList references(const QByteArray &xml, const QString &attribute, const QString &base)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Any element carrying the attribute counts, whatever its name.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.attributes().hasAttribute(attribute))
            found.append(resolve(base, reader.attributes().value(attribute).toString()));
    }
    return found;
}

bool hasNonLatinLetters(const QString &text)
{
    // U+024F ends the Latin Extended-B block, so accented Latin letters do not count while
    // Cyrillic ones do.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() > 0x024F; });
}

quint16 littleEndian16(const QByteArray &data, int offset)
{
    // Bytes are taken as unsigned, so values of 0x80 and above are not sign-extended; bytes 08 00
    // give 8.
    return quint16(quint8(data.at(offset)) | (quint8(data.at(offset + 1)) << 8));
}

} // namespace

void TestSampleBooks::structure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<bool>("nonLatin");

    QTest::newRow("fables with a picture") << QStringLiteral("Aesop Fables.epub") << true << false;
    QTest::newRow("poems in Russian") << QStringLiteral("Pushkin Poems.epub") << false << true;
    QTest::newRow("sonnets") << QStringLiteral("Shakespeare Sonnets.epub") << false << false;
}

void TestSampleBooks::structure()
{
    QFETCH(QString, name);
    QFETCH(bool, hasImage);
    QFETCH(bool, nonLatin);
    const QString book = bookPath(name);

    // Readers recognise the format by "mimetype" as the first entry, stored
    // uncompressed and without extra fields, its content at a fixed offset.
    QFile file(book);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(book));
    const QByteArray head = file.read(64);
    // ZIP local file header: the compression method is at offset 8 (0 means stored), the name
    // length at 26 (8 for "mimetype") and the extra field length at 28 (0). So the name sits at 30
    // to 37, and the 20-byte content starts at 38.
    QVERIFY(head.startsWith("PK\x03\x04"));
    QCOMPARE(littleEndian16(head, 8), quint16(0));
    QCOMPARE(littleEndian16(head, 26), quint16(8));
    QCOMPARE(littleEndian16(head, 28), quint16(0));
    QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(head.mid(38, 20), QByteArray("application/epub+zip"));

    const Result listing = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), book});
    QCOMPARE(listing.exitCode, 0);
    const QStringList entries = QString::fromUtf8(listing.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // unzip -Z1 lists one name per line, in archive order.
    QCOMPARE(entries.value(0), QStringLiteral("mimetype"));
    // -tq tests every entry's data and prints only a summary.
    QVERIFY(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), book}).exitCode == 0);

    for (const QString &entryName : entries) {
        if (QRegularExpression(QStringLiteral("\\.(xhtml|opf|ncx|xml|svg)$")).match(entryName).hasMatch()) {
            const QString error = wellFormedError(entry(book, entryName));
            QVERIFY2(error.isEmpty(), qPrintable(entryName + QStringLiteral(": ") + error));
        }
    }

    // Exactly one rootfile path, which is already relative to the archive root, hence the empty
    // base.
    const QStringList roots = references(entry(book, QStringLiteral("META-INF/container.xml")),
                                         QStringLiteral("full-path"), QString());
    QCOMPARE(roots.size(), 1);
    // The package file's folder with its trailing slash: OEBPS/content.opf gives OEBPS/, so
    // manifest hrefs resolve to archive entry names.
    const QString opfBase = roots.first().section(QLatin1Char('/'), 0, -2, QString::SectionIncludeTrailingSep);
    const Package package = readPackage(entry(book, roots.first()), opfBase);
    QVERIFY(!package.title.trimmed().isEmpty());
    QVERIFY(!package.creator.trimmed().isEmpty());
    QVERIFY(!package.language.trimmed().isEmpty());
    QCOMPARE(hasNonLatinLetters(package.title), nonLatin);

    QString navPath;
    bool imageFound = false;
    for (const ManifestItem &item : package.manifest) {
        // Each resolved href must equal an archive entry name exactly.
        QVERIFY2(entries.contains(item.href), qPrintable(item.href + QStringLiteral(" is missing")));
        // properties is space-separated, so nav is found among other values.
        if (item.properties.split(QLatin1Char(' ')).contains(QStringLiteral("nav")))
            navPath = item.href;
        imageFound = imageFound || item.mediaType.startsWith(QLatin1String("image/"));
    }
    QCOMPARE(imageFound, hasImage);
    QVERIFY2(!navPath.isEmpty(), "an EPUB 3 navigation document is required");
    // The spine's toc attribute must name a manifest item, and that item must be the NCX.
    QVERIFY(package.manifest.contains(package.spineToc));
    const ManifestItem ncx = package.manifest.value(package.spineToc);
    QCOMPARE(ncx.mediaType, QStringLiteral("application/x-dtbncx+xml"));

    // Both tables of contents lead to every chapter of the reading order.
    const QString navBase = navPath.section(QLatin1Char('/'), 0, -2, QString::SectionIncludeTrailingSep);
    const QString ncxBase = ncx.href.section(QLatin1Char('/'), 0, -2, QString::SectionIncludeTrailingSep);
    // The nav file links through href and the NCX through src, each resolved against its own
    // file's folder.
    const QStringList navTargets = references(entry(book, navPath), QStringLiteral("href"), navBase);
    const QStringList ncxTargets = references(entry(book, ncx.href), QStringLiteral("src"), ncxBase);
    QVERIFY(package.spine.size() >= 2);
    QString text;
    for (const QString &id : package.spine) {
        QVERIFY2(package.manifest.contains(id), qPrintable(id));
        const QString chapter = package.manifest.value(id).href;
        // resolve() drops fragments, so a link to an anchor inside a chapter still counts as
        // leading to it.
        QVERIFY2(navTargets.contains(chapter), qPrintable(chapter));
        QVERIFY2(ncxTargets.contains(chapter), qPrintable(chapter));
        // Raw chapter XHTML, markup included, gathered for the letter check below.
        text += QString::fromUtf8(entry(book, chapter));
    }
    QCOMPARE(hasNonLatinLetters(text), nonLatin);
}

void TestSampleBooks::convertsIntoDjvu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phrase"); // must survive both conversions as text

    QTest::newRow("fables with a picture") << QStringLiteral("Aesop Fables.epub") << QStringLiteral("Slow but steady");
    QTest::newRow("poems in Russian") << QStringLiteral("Pushkin Poems.epub") << QStringLiteral(u"Мороз и солнце");
    QTest::newRow("sonnets") << QStringLiteral("Shakespeare Sonnets.epub")
                             << QStringLiteral("compare thee to a summer");
}

void TestSampleBooks::convertsIntoDjvu()
{
    QFETCH(QString, name);
    QFETCH(QString, phrase);
    const QString ebookConvert = QStringLiteral("/usr/bin/ebook-convert");
    const QString pdf2djvu = QStringLiteral("/usr/bin/pdf2djvu");
    QVERIFY2(QFile::exists(ebookConvert) && QFile::exists(pdf2djvu), "the converters are not installed");

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString pdf = work.filePath(QStringLiteral("book.pdf"));
    const QString djvu = work.filePath(QStringLiteral("book.djvu"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (::geteuid() == 0) // the toolkit's PDF output refuses root without this
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    const Result toPdf = run(ebookConvert, {bookPath(name), pdf}, environment);
    // On failure, the last 2000 bytes of merged output are shown.
    QVERIFY2(toPdf.exitCode == 0 && QFile::exists(pdf), toPdf.output.right(2000).constData());

    const Result toDjvu = run(pdf2djvu, {QStringLiteral("-o"), djvu, pdf});
    QVERIFY2(toDjvu.exitCode == 0 && QFile::exists(djvu), toDjvu.output.right(2000).constData());

    const Result dump = run(QStringLiteral("djvudump"), {djvu});
    QCOMPARE(dump.exitCode, 0);
    QVERIFY2(dump.output.count("FORM:DJVU") >= 2, dump.output.constData()); // a page per chapter at least

    const Result text = run(QStringLiteral("djvutxt"), {djvu});
    QCOMPARE(text.exitCode, 0);
    // simplified() folds line breaks and runs of spaces into single spaces, so a phrase split over
    // lines in the text layer still matches.
    const QString simplified = QString::fromUtf8(text.output).simplified();
    QVERIFY2(simplified.contains(phrase), qPrintable(simplified.left(500)));
}

QTEST_GUILESS_MAIN(TestSampleBooks)
#include "tst_samplebooks.moc"

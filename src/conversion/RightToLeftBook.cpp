/*
 * Opens the EPUB as a zip archive and first checks the language elements of the package files that
 * container.xml names. Only when none is right-to-left does it scan each HTML chapter's text with
 * LogicalOrder. Every entry is read with a byte cap, so a large entry costs bounded memory. An
 * archive or entry that cannot be read counts as left-to-right rather than raising an error.
 */
#include "conversion/RightToLeftBook.h"

#include "conversion/LogicalOrder.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

constexpr zip_uint64_t MaxPackageBytes = 4 * 1024 * 1024;
constexpr zip_uint64_t MaxChapterBytes = 16 * 1024 * 1024;

QByteArray readEntry(zip_t *archive, zip_int64_t index, zip_uint64_t limit)
{
    QByteArray kept;
    if (index < 0)
        return kept;
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        return kept;
    char buffer[64 * 1024];
    zip_int64_t read = 0;
    // The cap is checked before each read, so the result can pass it by less than one 64 KiB
    // buffer.
    while (zip_uint64_t(kept.size()) < limit && (read = zip_fread(file, buffer, sizeof buffer)) > 0)
        kept.append(buffer, qsizetype(read));
    zip_fclose(file);
    return kept;
}

QByteArray readEntry(zip_t *archive, const QString &name, zip_uint64_t limit)
{
    // A name that is not in the archive locates to -1, which gives an empty array.
    return readEntry(archive, zip_name_locate(archive, name.toUtf8().constData(), 0), limit);
}

// The values of every element of that local name, in any namespace.
QStringList textsOf(const QByteArray &xmlText, QLatin1String element, QLatin1String attribute = {})
{
    QStringList texts;
    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd()) {
        // Only the local name is compared, so "dc:language" matches "language".
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        // A missing attribute yields an empty string, which is still appended.
        texts.append(attribute.size() > 0 ? xml.attributes().value(attribute).toString()
                                          : xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return texts;
}

bool languageIsRightToLeft(zip_t *archive)
{
    const QStringList packages =
        textsOf(readEntry(archive, QStringLiteral("META-INF/container.xml"), MaxPackageBytes),
                QLatin1String("rootfile"), QLatin1String("full-path"));
    // Each rootfile's full-path is a package entry inside the same archive.
    for (const QString &package : packages) {
        const QStringList languages =
            textsOf(readEntry(archive, package, MaxPackageBytes), QLatin1String("language"));
        for (const QString &language : languages) {
            if (RightToLeftBook::isRightToLeftLanguage(language))
                return true;
        }
    }
    return false;
}

bool chaptersHoldRightToLeft(zip_t *archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Lowercased so that ".XHTML" and ".Html" chapters are scanned too.
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0)).toLower();
        if (!name.endsWith(QLatin1String(".xhtml")) && !name.endsWith(QLatin1String(".html"))
            && !name.endsWith(QLatin1String(".htm")))
            continue;
        // Each chapter is decoded as UTF-8 from at most about 16 MiB of bytes; the first chapter
        // with right-to-left text ends the scan.
        if (LogicalOrder::hasRightToLeft(QString::fromUtf8(readEntry(archive, i, MaxChapterBytes))))
            return true;
    }
    return false;
}

} // namespace

bool RightToLeftBook::isRightToLeftLanguage(const QString &tag)
{
    static const QStringList languages = {
        QStringLiteral("ar"),  QStringLiteral("arc"), QStringLiteral("ckb"), QStringLiteral("dv"), QStringLiteral("fa"),
        QStringLiteral("he"),  QStringLiteral("iw"),  QStringLiteral("ji"),  QStringLiteral("ks"),
        QStringLiteral("nqo"), QStringLiteral("ps"),  QStringLiteral("sd"),  QStringLiteral("syr"), QStringLiteral("ug"),
        QStringLiteral("ur"),  QStringLiteral("yi"),  QStringLiteral("ara"), QStringLiteral("heb"), QStringLiteral("per"),
        QStringLiteral("fas"), QStringLiteral("urd"), QStringLiteral("yid"), QStringLiteral("pus"), QStringLiteral("snd"),
        QStringLiteral("uig"), QStringLiteral("div"), QStringLiteral("syc"),
    };
    static const QStringList scripts = {QStringLiteral("arab"), QStringLiteral("hebr"), QStringLiteral("syrc"),
                                        QStringLiteral("thaa"), QStringLiteral("nkoo"), QStringLiteral("adlm"),
                                        QStringLiteral("rohg"), QStringLiteral("mand"), QStringLiteral("samr")};
    // "az_Arab" becomes "az-arab", then ["az", "arab"]; "he-IL" becomes ["he", "il"]. An empty tag
    // splits into one empty part and is refused on the next line.
    const QStringList parts = tag.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    // The first four-letter subtag is taken as the script and decides alone: "az-Arab" is true,
    // while "ar-Latn" is false even though "ar" is listed.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() == 4)
            return scripts.contains(parts.at(i)); // the script says it, whatever the language
    }
    return languages.contains(parts.first());
}

bool RightToLeftBook::of(const QString &epubPath)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(epubPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    // The short-circuit scans the chapters only when no package language is right-to-left.
    const bool rightToLeft = languageIsRightToLeft(archive) || chaptersHoldRightToLeft(archive);
    // The archive was opened read-only, so it is discarded without writing anything back.
    zip_discard(archive);
    return rightToLeft;
}

/*
 * Reads an EPUB's container and package documents directly and sorts its spine into picture pages
 * and other items. packagePath finds the package document through META-INF/container.xml, and
 * parsePackage collects its metadata, manifest and spine. resolveItem follows each spine item's
 * fallback chain to decide its kind, and outlineOf maps navigation or NCX targets onto the
 * resulting page numbers. Namespace processing is off throughout, so elements and attributes are
 * matched by local name whatever prefix they carry.
 */
#include "conversion/PictureBookSpine.h"

#include "conversion/BookOutline.h"
#include "conversion/EpubArchive.h"
#include "conversion/EpubHref.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Package, navigation and NCX documents are small; a larger one is not read.
constexpr qint64 MaxDocumentBytes = qint64(16) << 20;

// A manifest item, with its href already resolved against the package document's entry and its
// media type normalized.
struct Item {
    QString path;
    QString mediaType;
    QString fallback;
    QStringList properties;
};

// linear is false only for an explicit linear="no".
struct ItemRef {
    QString idref;
    bool linear = true;
};

struct Package {
    QString title;
    QStringList creators;
    bool fixedLayout = false;
    bool rightToLeft = false;
    QString ncxId;
    QHash<QString, Item> items;
    QStringList navigation; // ids of items with the "nav" property
    QList<ItemRef> spine;
};

// Drops any prefix: "opf:item" gives "item", and a name without a colon stays as it is.
QStringView localName(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// Returns the first attribute whose local name matches; an absent attribute gives an empty string.
QString attribute(const QXmlStreamReader &xml, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &each : xml.attributes()) {
        if (localName(each.qualifiedName()) == name)
            return each.value().toString();
    }
    return QString();
}

QString mediaTypeOf(const QString &declared)
{
    // Keeps the type before any parameter, trimmed and in lower case: "Image/JPEG; q=1" gives
    // "image/jpeg".
    return declared.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// The types the toolkit lays out as pages of text.
bool isDocumentType(const QString &mediaType)
{
    return mediaType == QLatin1String("application/xhtml+xml") || mediaType == QLatin1String("text/html")
        || mediaType == QLatin1String("application/x-dtbook+xml") || mediaType == QLatin1String("text/x-oeb1-document")
        || mediaType == QLatin1String("text/plain");
}

QString packagePath(const BookEntries &entries)
{
    const auto container = entries.read(QStringLiteral("META-INF/container.xml"), MaxDocumentBytes);
    if (!container)
        return QString();
    QXmlStreamReader xml(*container);
    xml.setNamespaceProcessing(false);
    QString first;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || localName(xml.qualifiedName()) != QLatin1StringView("rootfile"))
            continue;
        const QString path = attribute(xml, QLatin1StringView("full-path"));
        // A rootfile that declares the package media type wins at once; otherwise the first
        // non-empty path is used.
        if (mediaTypeOf(attribute(xml, QLatin1StringView("media-type"))) == QLatin1String("application/oebps-package+xml"))
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first;
}

Package parsePackage(const QByteArray &document, const QString &packageEntry)
{
    Package package;
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    bool inMetadata = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = localName(xml.qualifiedName());
        if (xml.isEndElement() && name == QLatin1StringView("metadata"))
            inMetadata = false;
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1StringView("metadata")) {
            inMetadata = true;
        } else if (inMetadata && name == QLatin1StringView("title")) {
            // An empty title leaves package.title empty, so the first non-empty title is the one
            // kept.
            const QString title = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (package.title.isEmpty())
                package.title = title;
        } else if (inMetadata && name == QLatin1StringView("creator")) {
            const QString creator = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (!creator.isEmpty())
                package.creators.append(creator);
        } else if (inMetadata && name == QLatin1StringView("meta")
                   && attribute(xml, QLatin1StringView("property")) == QLatin1String("rendition:layout")) {
            package.fixedLayout = xml.readElementText().trimmed() == QLatin1String("pre-paginated");
        } else if (name == QLatin1StringView("item")) {
            const QString id = attribute(xml, QLatin1StringView("id"));
            Item item{EpubHref::resolve(packageEntry, attribute(xml, QLatin1StringView("href"))),
                      mediaTypeOf(attribute(xml, QLatin1StringView("media-type"))),
                      attribute(xml, QLatin1StringView("fallback")),
                      attribute(xml, QLatin1StringView("properties")).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
            // The nav id is recorded before the duplicate check, so a repeated id is still tried
            // as navigation, under the first item's path.
            if (item.properties.contains(QLatin1String("nav")))
                package.navigation.append(id);
            // A repeated id keeps its first manifest item; items without an id cannot be
            // referenced and are not stored.
            if (!id.isEmpty() && !package.items.contains(id))
                package.items.insert(id, item);
        } else if (name == QLatin1StringView("spine")) {
            package.ncxId = attribute(xml, QLatin1StringView("toc"));
            package.rightToLeft = attribute(xml, QLatin1StringView("page-progression-direction")) == QLatin1String("rtl");
        } else if (name == QLatin1StringView("itemref")) {
            package.spine.append(ItemRef{attribute(xml, QLatin1StringView("idref")),
                                         attribute(xml, QLatin1StringView("linear")) != QLatin1String("no")});
        }
    }
    return package;
}

enum class Kind { Picture, Other, Missing };

// Follows a spine item's fallback chain as a reading system does: the first file
// that is there and of a type it shows is the page.
Kind resolveItem(const Package &package, const BookEntries &entries, const QString &idref, PicturePage &page)
{
    // seen stops a fallback chain that loops back on itself.
    QSet<QString> seen;
    bool anyFile = false;
    std::optional<Kind> kind;
    // The chain ends at an unknown id, including the empty fallback of its last item, since empty
    // ids are never stored.
    for (QString id = idref; package.items.contains(id) && !seen.contains(id); id = package.items.value(id).fallback) {
        seen.insert(id);
        const Item &item = package.items[id];
        if (item.path.isEmpty())
            continue;
        // Every path of the chain is recorded, also after the kind is decided, so a table of
        // contents that links any of these files finds the page.
        page.chain.append(item.path);
        // A file missing from the archive is passed over, and so is a present file of neither kind
        // below, because it leaves kind unset and the chain goes on.
        if (kind || !entries.contains(item.path))
            continue;
        anyFile = true;
        // The first file that is present and of a shown type decides: an XHTML item falling back
        // to a PNG is Other when the XHTML file exists, and Picture when only the PNG does.
        if (PictureBookSpine::isPictureType(item.mediaType)) {
            page.path = item.path;
            page.mediaType = item.mediaType;
            kind = Kind::Picture;
        } else if (isDocumentType(item.mediaType)) {
            kind = Kind::Other;
        }
    }
    if (kind)
        return *kind;
    // A present file of no shown type still counts as Other; only a chain with no present file at
    // all is Missing.
    return anyFile ? Kind::Other : Kind::Missing;
}

QList<OutlineEntry> outlineOf(const Package &package, const BookEntries &entries, const QList<PicturePage> &pages)
{
    // Maps every file of each page's chain to its page number, counting from 1; a file shared by
    // several pages keeps the first.
    QHash<QString, int> pageOf;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        for (const QString &path : pages[i].chain) {
            if (!pageOf.contains(path))
                pageOf.insert(path, int(i) + 1);
        }
    }
    // Navigation documents are tried in manifest order, and the first one that gives a non-empty
    // outline is used.
    for (const QString &id : package.navigation) {
        const QString path = package.items.value(id).path;
        if (const auto document = entries.read(path, MaxDocumentBytes)) {
            QList<OutlineEntry> outline = BookOutline::fromNavigation(*document, path, pageOf);
            if (!outline.isEmpty())
                return outline;
        }
    }
    // Without the spine's toc id, a manifest item of the NCX media type is taken; the hash order
    // decides which one when there are several.
    QString ncx = package.items.value(package.ncxId).path;
    for (auto it = package.items.cbegin(); ncx.isEmpty() && it != package.items.cend(); ++it) {
        if (it->mediaType == QLatin1String("application/x-dtbncx+xml"))
            ncx = it->path;
    }
    if (const auto document = entries.read(ncx, MaxDocumentBytes))
        return BookOutline::fromNcx(*document, ncx, pageOf);
    return {};
}

} // namespace

// Recurses through the children, because std::equal compares them with this same operator.
bool operator==(const OutlineEntry &a, const OutlineEntry &b)
{
    return a.title == b.title && a.page == b.page
        && std::equal(a.children.cbegin(), a.children.cend(), b.children.cbegin(), b.children.cend());
}

bool PictureBookSpine::isPictureType(const QString &mediaType)
{
    // Matched exactly, so the media type must already be normalized the way mediaTypeOf does it.
    static const QSet<QString> types{QStringLiteral("image/jpeg"), QStringLiteral("image/jpg"), QStringLiteral("image/png"),
                                     QStringLiteral("image/gif"),  QStringLiteral("image/webp"),
                                     QStringLiteral("image/svg+xml")};
    return types.contains(mediaType);
}

PictureBookSpine PictureBookSpine::read(const QString &epubPath)
{
    const EpubArchive archive(epubPath);
    if (!archive.isOpen()) {
        PictureBookSpine spine;
        spine.problem = QStringLiteral("not a readable ZIP archive");
        return spine;
    }
    return read(archive);
}

PictureBookSpine PictureBookSpine::read(const BookEntries &entries)
{
    PictureBookSpine spine;
    const QString packageEntry = packagePath(entries);
    // An empty package path is not looked up at all.
    const auto document = packageEntry.isEmpty() ? std::nullopt : entries.read(packageEntry, MaxDocumentBytes);
    if (!document) {
        spine.problem = QStringLiteral("its package document cannot be found");
        return spine;
    }
    const Package package = parsePackage(*document, packageEntry);
    spine.title = package.title;
    // Two creators "A" and "B" give "A & B"; with no creators the author is empty.
    spine.author = package.creators.join(QStringLiteral(" & "));
    spine.fixedLayout = package.fixedLayout;
    spine.rightToLeft = package.rightToLeft;

    // Items kept out of the reading order come after it, as the toolkit puts them.
    for (const bool linear : {true, false}) {
        // The spine is walked twice: a spine [a, b (non-linear), c] gives the pages a, c, b.
        for (const ItemRef &ref : package.spine) {
            if (ref.linear != linear)
                continue;
            PicturePage page;
            switch (resolveItem(package, entries, ref.idref, page)) {
            case Kind::Picture:
                spine.pages.append(page);
                break;
            case Kind::Other:
                ++spine.otherItems;
                break;
            case Kind::Missing:
                ++spine.missingItems;
                break;
            }
        }
    }
    // The outline is built only after all pages exist, since its page numbers are positions in
    // spine.pages.
    spine.outline = outlineOf(package, entries, spine.pages);
    return spine;
}

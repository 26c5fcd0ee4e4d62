/*
 * Builds a book's outline from either an EPUB 3 navigation document or an EPUB 2 NCX. Both are
 * read with QXmlStreamReader without namespace processing, so elements are matched by their local
 * names. The document first becomes a tree of titles and hrefs. mapped then resolves each href
 * against the document's own entry and looks up its page number. The reader is shared down the
 * recursive calls, and each call leaves it on the end tag it consumed.
 */
#include "conversion/BookOutline.h"

#include "conversion/EpubHref.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

struct Link {
    QString title;
    QString href;
    QList<Link> children;
};

// Namespace processing is off, so prefixes stay in the names: "epub:type" gives "type", and a name
// without a colon comes back whole.
QStringView localName(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

bool isStart(const QXmlStreamReader &xml, QLatin1StringView name)
{
    return xml.isStartElement() && localName(xml.qualifiedName()) == name;
}

bool isEnd(const QXmlStreamReader &xml, QLatin1StringView name)
{
    return xml.isEndElement() && localName(xml.qualifiedName()) == name;
}

// Navigation documents are XHTML and use HTML's named characters without declaring them.
class HtmlEntities : public QXmlStreamEntityResolver
{
public:
    // Only the few named characters listed here are known; any other undeclared entity becomes a
    // single space, so the document can still be read.
    QString resolveUndeclaredEntity(const QString &name) override
    {
        static const QHash<QString, char16_t> known{
            {QStringLiteral("nbsp"), 0x00A0},   {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("mdash"), 0x2014},
            {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("lsquo"), 0x2018}, {QStringLiteral("rsquo"), 0x2019},
            {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("rdquo"), 0x201D}, {QStringLiteral("laquo"), 0x00AB},
            {QStringLiteral("raquo"), 0x00BB},  {QStringLiteral("copy"), 0x00A9},  {QStringLiteral("middot"), 0x00B7},
            {QStringLiteral("shy"), 0x00AD},
        };
        const auto it = known.find(name);
        return it == known.end() ? QStringLiteral(" ") : QString(QChar(*it));
    }
};

// The reader is positioned on an element's start; everything up to its end is passed over.
void skipElement(QXmlStreamReader &xml)
{
    // Depth starts at 1 because the start tag has already been read. The loop stops on the
    // matching end tag, or when the input runs out.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
    }
}

QString textOf(QXmlStreamReader &xml)
{
    // The text of nested elements is included and runs of whitespace become single spaces. The
    // reader is left on the element's end tag.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
}

QList<Link> navList(QXmlStreamReader &xml);

Link navItem(QXmlStreamReader &xml)
{
    Link link;
    bool named = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Nested lists are consumed by their own navList call, so the first li end seen here is
        // this item's own.
        if (isEnd(xml, QLatin1StringView("li")))
            break;
        if (!xml.isStartElement())
            continue;
        // Only the first a or span names the item. textOf has already passed its end tag, so the
        // loop goes on after it.
        if (!named && (isStart(xml, QLatin1StringView("a")) || isStart(xml, QLatin1StringView("span")))) {
            link.href = xml.attributes().value(QLatin1StringView("href")).toString();
            link.title = textOf(xml);
            named = true;
        } else if (isStart(xml, QLatin1StringView("ol"))) {
            link.children = navList(xml);
        } else {
            skipElement(xml);
        }
    }
    return link;
}

QList<Link> navList(QXmlStreamReader &xml)
{
    QList<Link> links;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, QLatin1StringView("ol")))
            break;
        if (isStart(xml, QLatin1StringView("li")))
            links.append(navItem(xml));
        else if (xml.isStartElement())
            skipElement(xml);
    }
    return links;
}

// The type attribute holds tokens separated by spaces, so epub:type="toc landmarks" matches as
// well as a bare "toc".
bool isTocNav(const QXmlStreamReader &xml)
{
    if (!isStart(xml, QLatin1StringView("nav")))
        return false;
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (localName(attribute.qualifiedName()) == QLatin1StringView("type")
            && attribute.value().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1StringView("toc")))
            return true;
    }
    return false;
}

// The first text element gives the title; a content element's src gives the href, and a later one
// replaces it. Nested navPoints become children through recursion, which also consumes their own
// text and content.
Link ncxPoint(QXmlStreamReader &xml)
{
    Link link;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, QLatin1StringView("navPoint")))
            break;
        if (isStart(xml, QLatin1StringView("text")) && link.title.isEmpty()) {
            link.title = textOf(xml);
        } else if (isStart(xml, QLatin1StringView("content"))) {
            link.href = xml.attributes().value(QLatin1StringView("src")).toString();
        } else if (isStart(xml, QLatin1StringView("navPoint"))) {
            link.children.append(ncxPoint(xml));
        }
    }
    return link;
}

// Children are mapped first, so an entry whose href reaches no page can be replaced by its
// children. A link to an unknown file that has children on pages 3 and 5 leaves those two children
// at its own level.
QList<OutlineEntry> mapped(const QList<Link> &links, const QString &documentEntry, const QHash<QString, int> &pageOf)
{
    QList<OutlineEntry> entries;
    for (const Link &link : links) {
        QList<OutlineEntry> children = mapped(link.children, documentEntry, pageOf);
        // A missing key gives 0, and 0 counts as no page.
        const int page = pageOf.value(EpubHref::resolve(documentEntry, link.href), 0);
        if (page > 0)
            entries.append(OutlineEntry{link.title, page, std::move(children)});
        else
            entries.append(children);
    }
    return entries;
}

} // namespace

namespace BookOutline {

QList<OutlineEntry> fromNavigation(const QByteArray &document, const QString &documentEntry,
                                   const QHash<QString, int> &pageOf)
{
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    HtmlEntities entities;
    xml.setEntityResolver(&entities);
    // A toc nav with no list ends at its closing tag, and the search goes on for a later toc nav.
    // Only the first list found is returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!isTocNav(xml))
            continue;
        while (!xml.atEnd()) {
            xml.readNext();
            if (isStart(xml, QLatin1StringView("ol")))
                return mapped(navList(xml), documentEntry, pageOf);
            if (isEnd(xml, QLatin1StringView("nav")))
                break;
        }
    }
    return {};
}

QList<OutlineEntry> fromNcx(const QByteArray &document, const QString &documentEntry,
                            const QHash<QString, int> &pageOf)
{
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    QList<Link> links;
    // Only top-level navPoints are collected here; nested ones are read by ncxPoint. Nothing after
    // the navMap is read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, QLatin1StringView("navPoint")))
            links.append(ncxPoint(xml));
        else if (isEnd(xml, QLatin1StringView("navMap")))
            break;
    }
    return mapped(links, documentEntry, pageOf);
}

} // namespace BookOutline

#pragma once

#include <QString>

// Links inside an EPUB: relative URLs from one entry to another.
namespace EpubHref {

// The archive entry that href, written in the entry fromEntry, names: its fragment
// and query dropped, percent-escapes decoded, "." and ".." taken out. Empty when it
// names no entry of the book (an absolute URL, or a path that leaves the archive).
QString resolve(const QString &fromEntry, const QString &href);

} // namespace EpubHref

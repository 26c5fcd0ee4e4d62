#pragma once

#include "conversion/PictureBookSpine.h"

#include <QByteArray>
#include <QHash>

// A book's table of contents turned into an outline of page numbers: from the
// EPUB 3 navigation document's "toc" nav, or from the EPUB 2 NCX. Entries that
// lead to no page are left out, their own entries taking their place.
namespace BookOutline {

// pageOf: the page number (from 1) of each archive entry a link may name.
QList<OutlineEntry> fromNavigation(const QByteArray &document, const QString &documentEntry,
                                   const QHash<QString, int> &pageOf);
QList<OutlineEntry> fromNcx(const QByteArray &document, const QString &documentEntry,
                            const QHash<QString, int> &pageOf);

} // namespace BookOutline

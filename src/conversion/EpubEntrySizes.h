#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The unpacked bytes an EPUB's entries declare, added up over the entries whose
// name (in lower case) counts; 0 when the book cannot be opened.
namespace EpubEntrySizes {

qint64 total(const QString &epubPath, const std::function<bool(const QByteArray &lowerCaseName)> &counts);

// Whether a lower-case name ends with one of the endings.
bool endsWithAny(const QByteArray &lowerCaseName, std::initializer_list<const char *> endings);

} // namespace EpubEntrySizes

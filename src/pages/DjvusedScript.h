#pragma once

#include "conversion/PictureBookSpine.h"

// The djvused commands that give a DjVu document the book's title, author and
// table of contents (set-meta, set-outline); empty when there is nothing to set.
namespace DjvusedScript {

// A djvused string: in double quotes, with quotes, backslashes and control
// characters escaped; other characters stay as they are (UTF-8).
QString quoted(const QString &text);

QString of(const QString &title, const QString &author, const QList<OutlineEntry> &outline);

} // namespace DjvusedScript

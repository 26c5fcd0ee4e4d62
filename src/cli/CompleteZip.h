#pragma once

#include <QString>

// True when the file opens as a whole ZIP archive: its table of contents is there
// at the end and agrees with the entries it names. A book still being copied has
// no table yet, or one that points past what has arrived.
namespace CompleteZip {

bool check(const QString &path);

} // namespace CompleteZip

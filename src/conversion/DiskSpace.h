#pragma once

#include <QString>

// Free space on the file system that holds a folder, so that a stage failing on a
// full disk is reported as that and not as the converter's own error.
namespace DiskSpace {

// Bytes the current user can still write there; -1 when it cannot be told.
qint64 available(const QString &folder);

// "not enough space on <folder>" when the file system is (nearly) full, else empty.
QString shortage(const QString &folder);

} // namespace DiskSpace

#pragma once

#include <QString>

// What tells one state of a file from another without reading it: a book copied
// again, replaced by another of the same name or still being written differs in
// at least one of these.
struct FileFingerprint {
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;
    quint64 inode = 0;

    // Links followed; an invalid fingerprint for anything but a regular file.
    static FileFingerprint of(const QString &path);

    bool isValid() const { return size >= 0; }
    bool operator==(const FileFingerprint &) const = default;
};

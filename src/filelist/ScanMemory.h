#pragma once

#include "FolderListing.h"

#include <QHash>
#include <QString>

#include <optional>

// What one scan has read so far, so that no folder is read twice: the walk for
// subfolders looks at every folder's attributes several times and reads every
// folder once; the file listing that follows uses that reading again.
class ScanMemory
{
public:
    // The path's attribute value; none when it cannot be read.
    std::optional<int> attributes(const QString &path);

    void keepListing(const QString &folder, FolderListing listing);
    // The listing kept for a folder entry of the collection, or nullptr.
    const FolderListing *listing(const QString &folder) const;

private:
    QHash<QString, std::optional<int>> m_attributes;
    QHash<QString, FolderListing> m_listings;
};

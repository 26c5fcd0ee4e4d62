/*
 * Caches, for one scan, each path's attribute lookup and each folder's listing, keyed by the exact
 * path string.
 */
#include "ScanMemory.h"

#include "Failure.h"
#include "Platform.h"

std::optional<int> ScanMemory::attributes(const QString &path)
{
    const auto known = m_attributes.constFind(path);
    if (known != m_attributes.constEnd())
        return *known;
    std::optional<int> value;
    try {
        value = Platform::FileAttributes(path);
    } catch (const Failure &) {
        // Unreadable attributes make no folder, as IsFolder has it.
    }
    // A failed read is cached too, as an empty value, so that path is not asked again.
    m_attributes.insert(path, value);
    return value;
}

void ScanMemory::keepListing(const QString &folder, FolderListing listing)
{
    m_listings.insert(folder, std::move(listing));
}

const FolderListing *ScanMemory::listing(const QString &folder) const
{
    const auto found = m_listings.constFind(folder);
    return found == m_listings.constEnd() ? nullptr : &*found;
}

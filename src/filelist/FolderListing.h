#pragma once

#include "filelist/DirectoryReader.h"

#include <QByteArray>
#include <QByteArrayView>

// The entries of one folder other than its subfolders, as one reading of the folder
// found them: raw names with the kind each entry told. Kept packed, as a large scan
// holds one of these per folder until the files are added.
class FolderListing
{
public:
    void add(const char *name, DirectoryReader::Kind kind);

    // Calls visit(QByteArrayView name, DirectoryReader::Kind kind) for every entry, in order.
    template<typename Visit>
    void forEach(Visit visit) const
    {
        qsizetype at = 0;
        while (at < m_packed.size()) {
            const auto kind = DirectoryReader::Kind(m_packed.at(at));
            const qsizetype end = m_packed.indexOf('\0', at + 1);
            visit(QByteArrayView(m_packed).sliced(at + 1, end - at - 1), kind);
            at = end + 1;
        }
    }

    // False when the folder lacks the search right: its entries can be named but
    // not opened.
    bool searchable = true;

private:
    QByteArray m_packed; // per entry: its kind in one byte, its name, a NUL
};

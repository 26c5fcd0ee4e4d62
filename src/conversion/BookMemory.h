#pragma once

#include <QString>

// What converting one book is expected to take of the machine's memory at its
// peak, so that a run starts a book beside others only when the memory is there.
namespace BookMemory {

// Measured on the toolkit's converter with its helper processes: about 350 MB for
// any book, growing by about 0.55 MB per page (838 MB for an 883-page book), and
// with the pictures it renders (an 11 MB illustrated book took 1.4 GB).
inline constexpr qint64 BaseBytes = qint64(350) << 20;
inline constexpr qint64 BytesPerPage = qint64(563) << 10;
inline constexpr qint64 BytesPerImageByte = 80;

// From the book's estimated pages and the pictures its EPUB holds.
qint64 estimate(const QString &epubPath, int estimatedPages);

// Whether a book of this estimate may start now beside others: the memory the
// machine has free (MemAvailable; -1 unknown) covers it.
bool fits(qint64 estimate, qint64 availableMemory);

} // namespace BookMemory

#pragma once

#include <QString>

// How many books a run converts side by side.
namespace BooksAtOnce {

// The first converter of one big book peaked at about 840 MB with its helper
// processes; a book is given this much of the free memory.
inline constexpr qint64 MemoryPerBook = qint64(1) << 30;

// The setting's value: 0 (or anything unreadable) means automatic.
int fromSetting(const QString &text);

// Automatic: one more than the cores, because the toolkit's start-up and page
// rendering leave the cores idle part of the time (measured: three books at once
// on two cores took 0.40 of one after another, two took 0.55), but never more than
// the free memory holds, and at least one.
int automatic(int cores, qint64 availableMemory);

// What a run uses: the setting when it is 1 or more, else automatic for this machine.
int forRun(int setting);

// The machine's cores and the memory that can be had without swapping
// (MemAvailable); -1 when unknown.
int cores();
qint64 availableMemory();

} // namespace BooksAtOnce

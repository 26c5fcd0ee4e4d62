#pragma once

#include "unzip/UnzipOptionsRecord.h"

#include <QString>
#include <QStringList>

class UnzipEventSink;

// The bridge between unzip objects and the engine library: converts options
// and name lists to the engine's 8-bit records, runs the engine, and turns
// its callbacks into the object's operations. One run at a time per process.
namespace mUnzip {

// Runs the engine for the object. The counts say how many of the names (the
// lists' first ones) go to the engine; a count of 0 includes every entry.
// Failures (the library or an entry point cannot be loaded, a count outside 0
// to 1023) are raised as Failure with the source FailureSource().
qint32 RunEngine(UnzipEventSink &object, UnzipOptionsRecord &options, qint32 inclusionCount,
                 const QStringList &inclusionNames, qint32 exclusionCount, const QStringList &exclusionNames);

// The engine's version: the first three bytes of its fourth version block and
// its beta-level text padded with blanks to 10 characters.
void QueryVersion(qint32 &major, qint32 &minor, qint32 &revision, QString &extraInfo);

// Replaces, left to right, every from by to; the position (from 1) just after
// the last one replaced, or 1 when there was none.
qsizetype ReplaceSeparators(QString &text, QChar from, QChar to);

// Splits an archive name at its last separator: text keeps the name, folder
// gets what stands before the separator. The text ends at its first NUL.
void SplitEntryName(QString &text, QString &folder);

// The program's executable name without extension, followed by ".VBUnzip".
QString FailureSource();

} // namespace mUnzip

#pragma once

#include <QByteArray>
#include <QString>

// The keyed scrambling that keeps the recorded sample list in the settings store
// from reading as plain paths. It hides nothing from a determined reader; it only
// has to give the same text back on the same system.
//
// Each code c (1 to 255) is shifted by the code k of the key character at the same
// position, the key used cyclically from its start: c + k, less 255 when above 255
// (so no code becomes 0); unscrambling subtracts and adds 255 when below 1. Both
// yield to the event loop once per code. A text longer than MaximumScrambleLength
// codes, or a non-empty text with an empty key, is a Failure.

inline constexpr qsizetype MaximumScrambleLength = 32767;

QByteArray scrambleBytes(const QByteArray &codes, const QByteArray &key);
QByteArray unscrambleBytes(const QByteArray &codes, const QByteArray &key);

// Texts are scrambled as their UTF-8 bytes and the result is kept as a Latin-1
// text, so any path comes back unchanged; the length limit counts those bytes.
// Characters above Latin-1 in a text to unscramble count as "?".
QString scrambleText(const QString &text, const QString &key);
QString unscrambleText(const QString &text, const QString &key);

// The key of the recorded sample list, fixed when the program is built.
QString snapshotKey();

/*
 * Implements the byte shift described in the header. shiftCodes checks the limits, then walks the
 * text once, pairing each byte with the next key byte and applying the scramble or unscramble
 * rule. The text functions convert to bytes on the way in and to Latin-1 text on the way out.
 */
#include "app/samples/TextScrambling.h"

#include "common/Failure.h"
#include "common/Platform.h"

#include <QCoreApplication>

namespace {

constexpr int CodeRange = 255;

void checkArguments(const QByteArray &codes, const QByteArray &key)
{
    // Positions are counted in 16-bit signed numbers; longer texts overflow.
    if (codes.size() > MaximumScrambleLength)
        throw Failure(Failure::Overflow, QCoreApplication::translate("TextScrambling", "Overflow"));
    // An empty text with an empty key passes and yields an empty result, because the loop never
    // reads the key.
    if (!codes.isEmpty() && key.isEmpty())
        throw Failure(Failure::InvalidProcedureCall, QCoreApplication::translate("TextScrambling", "Invalid procedure call or argument"));
}

template<typename Shift>
QByteArray shiftCodes(const QByteArray &codes, const QByteArray &key, Shift shift)
{
    checkArguments(codes, key);
    QByteArray result(codes.size(), Qt::Uninitialized);
    qsizetype keyPosition = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        Platform::yieldToEventLoop();
        const int c = static_cast<unsigned char>(codes.at(i));
        const int k = static_cast<unsigned char>(key.at(keyPosition));
        keyPosition = (keyPosition + 1) % key.size();
        result[i] = static_cast<char>(shift(c, k));
    }
    return result;
}

} // namespace

QByteArray scrambleBytes(const QByteArray &codes, const QByteArray &key)
{
    return shiftCodes(codes, key, [](int c, int k) {
        const int v = c + k;
        // Example: code 200 with key code 100 gives 300, stored as 45. Unscrambling gives 45 - 100
        // = -55, which becomes 200 once 255 is added.
        return v > CodeRange ? v - CodeRange : v;
    });
}

QByteArray unscrambleBytes(const QByteArray &codes, const QByteArray &key)
{
    return shiftCodes(codes, key, [](int c, int k) {
        const int v = c - k;
        return v < 1 ? v + CodeRange : v;
    });
}

QString scrambleText(const QString &text, const QString &key)
{
    return QString::fromLatin1(scrambleBytes(text.toUtf8(), key.toUtf8()));
}

QString unscrambleText(const QString &text, const QString &key)
{
    return QString::fromUtf8(unscrambleBytes(text.toLatin1(), key.toUtf8()));
}

QString snapshotKey()
{
    return QStringLiteral(QUORVANE_SNAPSHOT_KEY);
}

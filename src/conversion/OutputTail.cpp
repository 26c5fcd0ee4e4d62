#include "conversion/OutputTail.h"

namespace {

// A line longer than this is cut; the reason it gives fits in a message anyway.
constexpr qsizetype MaxLineBytes = 2000;

bool isBlank(const QByteArray &line)
{
    return line.trimmed().isEmpty();
}

} // namespace

void OutputTail::append(const QByteArray &bytes)
{
    for (const char c : bytes) {
        // Progress lines end in a carriage return alone; they are lines as well.
        if (c == '\n' || c == '\r') {
            if (!isBlank(m_current))
                m_lastComplete = m_current;
            m_current.clear();
        } else if (m_current.size() < MaxLineBytes) {
            m_current.append(c);
        }
    }
}

QString OutputTail::lastLine() const
{
    const QByteArray &line = isBlank(m_current) ? m_lastComplete : m_current;
    return QString::fromUtf8(line).trimmed();
}

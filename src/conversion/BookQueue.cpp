/*
 * Keeps a queue's waiting entries in order and finds them by key with linear scans.
 */
#include "conversion/BookQueue.h"

#include <QHash>

bool BookQueue::remove(quint64 key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

BookQueue::Entry BookQueue::take(quint64 key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key)
            return m_entries.takeAt(i);
    }
    // When no entry has the key, the first waiting entry is taken instead.
    return m_entries.takeFirst();
}

void BookQueue::keepInOrder(const QList<quint64> &keys)
{
    // Entries whose keys are not named are dropped, and keys with no waiting entry are ignored.
    QHash<quint64, Entry> waiting;
    waiting.reserve(m_entries.size());
    for (const Entry &entry : std::as_const(m_entries))
        waiting.insert(entry.key, entry);
    QList<Entry> kept;
    kept.reserve(qMin(keys.size(), m_entries.size()));
    for (quint64 key : keys) {
        // A key named twice keeps its first place.
        if (const auto found = waiting.constFind(key); found != waiting.constEnd()) {
            kept.append(*found);
            waiting.erase(found);
        }
    }
    m_entries = std::move(kept);
}

QList<BookQueue::Entry> BookQueue::takeAll()
{
    // The queue is left empty.
    return std::exchange(m_entries, {});
}

#pragma once

#include <QList>
#include <QString>

// The books waiting to be converted, in the order they will be taken. Each is
// known by the key its front end gave it, which stays with it while others are
// added, removed or moved.
class BookQueue
{
public:
    struct Entry {
        quint64 key = 0;
        QString source;
    };

    void append(quint64 key, const QString &source) { m_entries.append({key, source}); }
    void prepend(quint64 key, const QString &source) { m_entries.prepend({key, source}); }
    // False when no waiting book has that key.
    bool remove(quint64 key);
    // Keeps only the books named, in the order named; keys of no waiting book are passed over.
    void keepInOrder(const QList<quint64> &keys);
    Entry takeFirst() { return m_entries.takeFirst(); }
    // The waiting book with that key, taken out; the first when none has it.
    Entry take(quint64 key);
    QList<Entry> takeAll();
    void clear() { m_entries.clear(); }

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

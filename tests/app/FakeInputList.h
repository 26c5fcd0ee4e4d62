/*
 * Test implementation of InputList that holds plain texts in items and keys each row by its
 * 1-based position, so itemKey(i) is simply i. Each setItemStatus call is appended to
 * statusChanges and then handed to onStatus, if one is set, so a test can react while a run is
 * still going. outcomes keeps only the latest outcome per key, and setItemConverting keeps the
 * rows marked now. statusesOf and lastDetailsOf read the recorded history afterwards.
 */
#pragma once

#include "common/Failure.h"
#include "common/InputList.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// A list whose rows are keyed by their position when added; it notes every
// status and "being converted" change a run makes, in order.
class FakeInputList : public InputList
{
public:
    struct StatusChange {
        quint64 key = 0;
        QString status;
        QString details;
    };

    FakeInputList() = default;
    explicit FakeInputList(QStringList items) : items(std::move(items)) {}

    int count() const override { return int(items.size()); }
    QString itemText(int i) const override
    {
        // Positions run from 1 to count(), as in the real list; 0 or anything past the end raises
        // SubscriptOutOfRange.
        if (i < 1 || i > items.size())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return items.at(i - 1);
    }
    void append(const QString &text) override { items.append(text); }
    bool contains(const QString &text) const override { return items.contains(text); }
    void removeSelected() override {}
    void clear() override { items.clear(); }

    // The key is the position alone, so a row's key changes if rows before it go away;
    // removeSelected does nothing here.
    quint64 itemKey(int i) const override { return quint64(i); }
    void setItemStatus(quint64 key, const QString &status, const QString &details) override
    {
        statusChanges.append({key, status, details});
        if (onStatus)
            onStatus(statusChanges.last());
    }
    void setItemOutcome(quint64 key, RowOutcome outcome, const QString &resultPath) override
    {
        outcomes.insert(key, {outcome, resultPath});
    }
    void setItemConverting(quint64 key, bool converting) override
    {
        // removeOne drops only the first match, so a row marked twice needs two clears before it
        // leaves beingConverted.
        if (converting)
            m_converting.append(key);
        else
            m_converting.removeOne(key);
    }

    // The statuses one row was given, in order, repeats left out.
    QStringList statusesOf(quint64 key) const
    {
        QStringList found;
        for (const StatusChange &change : statusChanges) {
            // Only consecutive repeats are dropped: statuses A, A, B, A for one key give A, B, A.
            if (change.key == key && (found.isEmpty() || found.last() != change.status))
                found.append(change.status);
        }
        return found;
    }
    QString lastDetailsOf(quint64 key) const
    {
        // Walks backwards so the newest details win; an empty result also comes back when the row
        // never got a status.
        for (qsizetype i = statusChanges.size() - 1; i >= 0; --i) {
            if (statusChanges.at(i).key == key)
                return statusChanges.at(i).details;
        }
        return QString();
    }
    // Rows marked as being converted now.
    const QList<quint64> &beingConverted() const { return m_converting; }

    QStringList items;
    QList<StatusChange> statusChanges;
    // Each row's last outcome and result file.
    QHash<quint64, std::pair<RowOutcome, QString>> outcomes;
    std::function<void(const StatusChange &)> onStatus;

private:
    QList<quint64> m_converting;
};

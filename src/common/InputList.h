#pragma once

#include "common/RowOutcome.h"

#include <QString>

// The ordered list of input file paths, positions counted from 1. The window's
// list control implements it; commands see only this.
class InputList
{
public:
    virtual ~InputList() = default;

    virtual int count() const = 0;
    // The text at position i, 1 <= i <= count(); a Failure (9) outside that range.
    virtual QString itemText(int i) const = 0;
    virtual void append(const QString &text) = 0;
    // Exact, case-sensitive comparison of whole texts.
    virtual bool contains(const QString &text) const = 0;
    virtual void removeSelected() = 0;
    virtual void clear() = 0;

    // A conversion run follows its books by a key that stays with the row when
    // rows above it are removed or moved: 0 for none.
    virtual quint64 itemKey(int i) const
    {
        Q_UNUSED(i);
        return 0;
    }
    // Changes whenever rows are added, removed or moved, so that a run can tell
    // cheaply whether its waiting books need to follow the list; 0 when unknown.
    virtual quint64 orderRevision() const { return 0; }
    // The row's status column ("PDF 40 %", "Failed: ...") and its longer details.
    virtual void setItemStatus(quint64 key, const QString &status, const QString &details)
    {
        Q_UNUSED(key);
        Q_UNUSED(status);
        Q_UNUSED(details);
    }
    // Where the row's book stands in its run, and the DjVu file it gave (Done) or
    // found (Skipped); said when a book is queued and when it ends.
    virtual void setItemOutcome(quint64 key, RowOutcome outcome, const QString &resultPath)
    {
        Q_UNUSED(key);
        Q_UNUSED(outcome);
        Q_UNUSED(resultPath);
    }
    // A row whose book is being converted cannot be removed.
    virtual void setItemConverting(quint64 key, bool converting)
    {
        Q_UNUSED(key);
        Q_UNUSED(converting);
    }
};

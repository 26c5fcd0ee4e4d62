#pragma once

#include "filelist/ListRow.h"

#include <QTreeWidgetItem>

// A row of the input list: the path in the first column, the status in the second,
// and beside them what the list keeps about the row. A screen reader reads the
// path together with its status.
class ListRowItem : public QTreeWidgetItem
{
public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int ConvertingRole = Qt::UserRole + 1;
    static constexpr int OutcomeRole = Qt::UserRole + 2;
    static constexpr int ResultRole = Qt::UserRole + 3;
    // The status the row had before its file was found missing, kept for the next session.
    static constexpr int StatusBeforeMissingRole = Qt::UserRole + 4;
    static constexpr int MissingRole = Qt::UserRole + 5;
    // The whole reason of a failure; the status column's tool tip shows it.
    static constexpr int DetailsRole = Qt::UserRole + 6;

    ListRowItem(const QString &path, quint64 key);

    QVariant data(int column, int role) const override;

    // The row as it is kept; a row shown as "File missing" keeps its earlier status.
    static ListRow rowOf(const QTreeWidgetItem &item);
    static RowOutcome outcomeOf(const QTreeWidgetItem &item);
    static QString missingStatus();
};

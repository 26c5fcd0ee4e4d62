/*
 * Keeps one list row in a tree item: the path in column 0, the status in column 1, and the key,
 * outcome, result, details and missing flag in data roles on column 0. rowOf rebuilds the stored
 * ListRow from those roles, and data adds the text screen readers announce.
 */
#include "filelist/ListRowItem.h"

#include <QCoreApplication>

ListRowItem::ListRowItem(const QString &path, quint64 key)
{
    setText(0, path);
    setData(0, KeyRole, key);
}

QVariant ListRowItem::data(int column, int role) const
{
    if (role == Qt::AccessibleTextRole && column == 0) {
        // For example, "book.epub" with status "Done" is read as "book.epub, Done"; with no status
        // only the path is read.
        const QString status = text(1);
        //: read out by screen readers: %1 the file, %2 its status
        return status.isEmpty() ? text(0) : QCoreApplication::translate("ListRowItem", "%1, %2").arg(text(0), status);
    }
    // The description holds the status tool tip for every column, not only column 1.
    if (role == Qt::AccessibleDescriptionRole)
        return toolTip(1);
    return QTreeWidgetItem::data(column, role);
}

RowOutcome ListRowItem::outcomeOf(const QTreeWidgetItem &item)
{
    return RowOutcome(item.data(0, OutcomeRole).toInt());
}

ListRow ListRowItem::rowOf(const QTreeWidgetItem &item)
{
    const bool missing = item.data(0, MissingRole).toBool();
    ListRow row;
    row.path = item.text(0);
    row.outcome = outcomeOf(item);
    // While the row shows missingStatus in column 1, that text is not kept; the status saved under
    // StatusBeforeMissingRole is kept instead.
    row.status = missing ? item.data(0, StatusBeforeMissingRole).toString() : item.text(1);
    row.details = item.data(0, DetailsRole).toString();
    row.result = item.data(0, ResultRole).toString();
    return row;
}

QString ListRowItem::missingStatus()
{
    //: status column: the row's file is no longer there
    return QCoreApplication::translate("ListRowItem", "File missing");
}

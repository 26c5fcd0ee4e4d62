#include "filelist/ListReorderDrag.h"

#include <QPixmap>
#include <QTreeWidget>

ListReorderDrag::ListReorderDrag(QTreeWidget &list)
    : m_list(list)
{
}

void ListReorderDrag::setCursorFile(const QString &path)
{
    m_cursorFile = path;
    m_cursor.reset();
}

void ListReorderDrag::buttonDown()
{
    m_dragActive = true;
}

void ListReorderDrag::itemClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_list.viewport()->setCursor(dragCursor());
    m_dragItem = m_list.indexFromItem(item);
}

bool ListReorderDrag::pointerMove(const QPoint &pos)
{
    if (!m_dragActive)
        return false;
    QTreeWidgetItem *under = m_list.itemAt(pos);
    QTreeWidgetItem *dragged = m_dragItem.isValid() ? m_list.itemFromIndex(m_dragItem) : nullptr;
    if (!under || !dragged)
        return true;
    if (dragged == under || dragged->text(0) == under->text(0))
        return true;

    // The whole row moves: its path, its status and the key a run follows it by.
    const QTreeWidgetItem draggedRow(*dragged);
    *dragged = *under;
    *under = draggedRow;
    m_list.setCurrentItem(under);
    m_dragItem = m_list.indexFromItem(under);
    scrollNearEdges(pos.y(), m_list.indexOfTopLevelItem(under));
    return true;
}

void ListReorderDrag::buttonUp()
{
    m_dragActive = false;
    m_list.viewport()->unsetCursor();
}

int ListReorderDrag::dragItem() const
{
    return m_dragItem.isValid() ? m_dragItem.row() + 1 : 0;
}

QCursor ListReorderDrag::dragCursor()
{
    if (!m_cursor) {
        // Without a readable icon the drag still works, with a standard pointer.
        const QPixmap image(m_cursorFile);
        m_cursor = image.isNull() ? QCursor(Qt::ClosedHandCursor) : QCursor(image);
    }
    return *m_cursor;
}

// Scrolls one item on when the pointer is within one row of the list's own top or
// bottom edge, so a drag can carry an item past the visible part of the list.
void ListReorderDrag::scrollNearEdges(int pointerY, int newRow)
{
    const int margin = m_list.visualItemRect(m_list.topLevelItem(newRow)).height();
    if (pointerY < margin && newRow > 0)
        m_list.scrollToItem(m_list.topLevelItem(newRow - 1));
    else if (pointerY >= m_list.viewport()->height() - margin && newRow + 1 < m_list.topLevelItemCount())
        m_list.scrollToItem(m_list.topLevelItem(newRow + 1));
}

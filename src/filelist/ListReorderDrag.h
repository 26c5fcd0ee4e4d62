#pragma once

#include <QCursor>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

// The list's own reorder drag: the pressed item follows the pointer by exchanging
// its text with the item under the pointer, one exchange per pointer move.
class ListReorderDrag
{
public:
    explicit ListReorderDrag(QTreeWidget &list);

    // The icon file shown as the list's pointer while an item is dragged.
    void setCursorFile(const QString &path);

    // Any mouse button went down in the list.
    void buttonDown();
    // An item was clicked: it becomes the dragged item.
    void itemClick(QTreeWidgetItem *item);
    // The pointer moved to pos (viewport coordinates); true when the drag handled it.
    bool pointerMove(const QPoint &pos);
    // Any mouse button went up.
    void buttonUp();

    bool isDragActive() const { return m_dragActive; }
    // The dragged item's position (from 1); 0 when there is none, or it is gone.
    int dragItem() const;

private:
    QCursor dragCursor();
    void scrollNearEdges(int pointerY, int newRow);

    QTreeWidget &m_list;
    bool m_dragActive = false;
    // Follows its item when others are removed, and becomes invalid when it goes.
    QPersistentModelIndex m_dragItem;
    QString m_cursorFile;
    std::optional<QCursor> m_cursor;
};

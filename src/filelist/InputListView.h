#pragma once

#include "InputList.h"
#include "ListReorderDrag.h"

#include <QTreeWidget>

#include <memory>

class BusyPointer;
class ListDropHandler;
class Prompts;

// ListView1: the window's list of input files, one column "EPUB File(s)".
// Double-click and Delete remove the selected item, a press-and-move reorders,
// and files and folders dropped from a file manager are added.
class InputListView : public QTreeWidget, public InputList
{
    Q_OBJECT

public:
    static constexpr int ColumnWidth = 487; // 7300 twips

    explicit InputListView(QWidget *parent = nullptr);
    ~InputListView() override;

    static QString hintText();

    // Removal is refused while the pointer is busy; without one it never is.
    void setBusyPointer(BusyPointer *busy);
    // Drops are accepted once the list has prompts to report failures with.
    void setPrompts(Prompts *prompts);
    // The drag pointer's icon file; "drag.ico" in the program's folder unless set.
    void setDragCursorFile(const QString &path);

    int Count() const override;
    QString ItemText(int i) const override;
    void Append(const QString &text) override;
    bool Contains(const QString &text) const override;
    void RemoveSelected() override;
    void Clear() override;

    bool DragActive() const { return m_reorder.DragActive(); }
    int DragItem() const { return m_reorder.DragItem(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isBusy() const;
    void removeUnlessBusy();

    BusyPointer *m_busy = nullptr;
    std::unique_ptr<ListDropHandler> m_dropHandler;
    ListReorderDrag m_reorder;
};

#pragma once

#include "InputList.h"
#include "ListReorderDrag.h"

#include <QTreeWidget>

#include <memory>

class BusyPointer;
class ListDropHandler;
class Prompts;

// The window's list of input files, one column "EPUB File(s)".
// Double-click and Delete remove the selected item, a press-and-move reorders,
// and files and folders dropped from a file manager are added.
class InputListView : public QTreeWidget, public InputList
{
    Q_OBJECT

public:
    // The column keeps this width; the user widens it by dragging the divider.
    static constexpr int ColumnWidth = 487; // 7300 twips at 96 dots per inch

    explicit InputListView(QWidget *parent = nullptr);
    ~InputListView() override;

    static QString hintText();

    // Removal is refused while the pointer is busy; without one it never is.
    void setBusyPointer(BusyPointer *busy);
    // Drops are accepted once the list has prompts to report failures with;
    // dropHandlerTag names the drop in those reports.
    void setPrompts(Prompts *prompts, const QString &dropHandlerTag);
    // The icon file of the pointer while an item is dragged; the window sets "drag.ico"
    // in the program's folder.
    void setDragCursorFile(const QString &path);

    int count() const override;
    QString itemText(int i) const override;
    void append(const QString &text) override;
    bool contains(const QString &text) const override;
    void removeSelected() override;
    void clear() override;

    bool isDragActive() const { return m_reorder.isDragActive(); }
    int dragItem() const { return m_reorder.dragItem(); }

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

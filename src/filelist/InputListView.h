#pragma once

#include "common/InputList.h"
#include "filelist/ListReorderDrag.h"
#include "filelist/ListRow.h"

#include <QTreeWidget>

#include <memory>

class BusyPointer;
class ListDropHandler;
class Prompts;

// The window's list of input files: the column "EPUB File(s)" and, beside it, each
// book's "Status" during and after a run. Double-click and Delete remove the
// selected item, a press-and-move reorders, and files and folders dropped from a
// file manager are added. A row whose book gave a DjVu file opens it on a
// double-click or Enter instead; the rows' menu is left to whoever listens.
class InputListView : public QTreeWidget, public InputList
{
    Q_OBJECT

public:
    // The column keeps this width; the user widens it by dragging the divider.
    static constexpr int ColumnWidth = 487; // 7300 twips at 96 dots per inch
    static constexpr int StatusColumnWidth = 190;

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
    quint64 itemKey(int i) const override;
    quint64 orderRevision() const override { return m_orderRevision; }
    void setItemStatus(quint64 key, const QString &status, const QString &details) override;
    void setItemConverting(quint64 key, bool converting) override;
    void setItemOutcome(quint64 key, RowOutcome outcome, const QString &resultPath) override;

    // The row at position i (1 <= i <= count()) as the list keeps it.
    ListRow row(int i) const;
    // Adds a row kept from an earlier session; one whose file has gone says "File missing".
    void appendRow(const ListRow &row, bool fileMissing);
    bool isConverting(int i) const;
    // Removes the row at i by the rules of the Delete key; true when it went.
    bool removeAt(int i);
    // The current row's position, 0 for none.
    int currentPosition() const;

    // While a conversion run is under way its busy pointer does not stop removal:
    // rows still waiting may go, only rows being converted stay.
    void setConversionRunning(bool running);
    static QString convertingRowMessage();

    bool isDragActive() const { return m_reorder.isDragActive(); }
    int dragItem() const { return m_reorder.dragItem(); }

signals:
    // The paths, their order or a row's outcome changed; a book's progress does not count.
    void contentChanged();
    // Double-click or Enter on a row that has a DjVu file.
    void resultOpenRequested(int position);
    // Right-click, the menu key or Shift+F10 on a row; globalPos is where the menu goes.
    void rowMenuRequested(int position, const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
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
    QTreeWidgetItem *itemWithKey(quint64 key) const;
    bool opensResult(QTreeWidgetItem *item);
    void requestMenuForCurrentRow();

    BusyPointer *m_busy = nullptr;
    Prompts *m_prompts = nullptr;
    quint64 m_lastKey = 0;
    quint64 m_orderRevision = 0;
    mutable int m_lastFoundRow = 0;
    bool m_conversionRunning = false;
    bool m_toldConvertingRow = false;
    std::unique_ptr<ListDropHandler> m_dropHandler;
    ListReorderDrag m_reorder;
};

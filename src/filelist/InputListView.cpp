/*
 * Implements the InputList interface on a QTreeWidget of top-level ListRowItems, with the
 * interface's 1-based positions mapped to the widget's 0-based rows. Each row is given a key from
 * a rising counter when it is created, so a run's status updates find their row by key even after
 * rows are moved. Delete, double-click and removeAt all remove through removeUnlessBusy, which
 * weighs the busy pointer, the conversion-running flag and the row's converting flag. Mouse events
 * feed the ListReorderDrag helper, and drops go to a ListDropHandler that exists only after
 * setPrompts. m_orderRevision counts model changes and drag exchanges so callers can tell that the
 * order moved.
 */
#include "filelist/InputListView.h"

#include "common/ApplicationTitle.h"
#include "common/BusyPointer.h"
#include "common/Failure.h"
#include "common/Prompts.h"
#include "filelist/ListDropHandler.h"
#include "filelist/ListRowItem.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int KeyRole = ListRowItem::KeyRole;
constexpr int ConvertingRole = ListRowItem::ConvertingRole;

} // namespace

InputListView::InputListView(QWidget *parent)
    : QTreeWidget(parent)
    , m_reorder(*this)
{
    setObjectName(QStringLiteral("ListView1"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone); // long paths are cut at the column's edge
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    setToolTip(hintText());

    setColumnCount(2);
    //: list header: the column of the books' files
    setHeaderLabels({tr("EPUB File(s)"),
                     //: list header: the column of each book's conversion status
                     tr("Status")});
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->resizeSection(0, ColumnWidth);
    header()->setSectionResizeMode(1, QHeaderView::Interactive);
    header()->resizeSection(1, StatusColumnWidth);

    // Any structural change bumps the revision; layoutChanged bumps it but, not being connected
    // below, does not emit contentChanged.
    const auto orderChanged = [this] { ++m_orderRevision; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, orderChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, orderChanged);
    connect(model(), &QAbstractItemModel::rowsMoved, this, orderChanged);
    connect(model(), &QAbstractItemModel::layoutChanged, this, orderChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, orderChanged);
    // Changes to a row's data, such as status text, do not emit contentChanged; setItemOutcome and
    // drag exchanges emit it themselves.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &InputListView::contentChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &InputListView::contentChanged);
    connect(model(), &QAbstractItemModel::rowsMoved, this, &InputListView::contentChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, &InputListView::contentChanged);

    // Items never leave the list by dragging; the list only takes file drops.
    setDragEnabled(false);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
}

InputListView::~InputListView()
{
    // The tree widget's own destructor clears the model, which would call back
    // into this part of the object after it is gone.
    disconnect(model(), nullptr, this, nullptr);
}

QString InputListView::hintText()
{
    //: the list's tooltip; "| line" is the divider between the list's two columns
    return tr("Drag and drop files here. Double-click item to remove it. "
              "Move | line to right and out of window to reveal full names.");
}

void InputListView::setBusyPointer(BusyPointer *busy)
{
    m_busy = busy;
}

void InputListView::setPrompts(Prompts *prompts, const QString &dropHandlerTag)
{
    m_prompts = prompts;
    // The handler is rebuilt on every call and dropped for null prompts, so until prompts are set
    // every drag is ignored.
    m_dropHandler = prompts ? std::make_unique<ListDropHandler>(*this, *prompts, dropHandlerTag) : nullptr;
}

void InputListView::setDragCursorFile(const QString &path)
{
    m_reorder.setCursorFile(path);
}

int InputListView::count() const
{
    return topLevelItemCount();
}

QString InputListView::itemText(int i) const
{
    // Positions outside 1..count(), including any position on an empty list, raise
    // SubscriptOutOfRange rather than give empty text.
    if (i < 1 || i > count())
        throw Failure(Failure::SubscriptOutOfRange, QCoreApplication::translate("Failure", "Subscript out of range"));
    return topLevelItem(i - 1)->text(0);
}

void InputListView::append(const QString &text)
{
    // m_lastKey starts at 0 and is incremented first, so keys start at 1 and 0 stays free to mean
    // no row. clear() does not reset the counter, so a key is not handed out twice.
    addTopLevelItem(new ListRowItem(text, ++m_lastKey));
}

bool InputListView::contains(const QString &text) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // The match is exact on the path column's text: case and separators must agree.
        if (topLevelItem(i)->text(0) == text)
            return true;
    }
    return false;
}

void InputListView::removeSelected()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // Single selection leaves at most one item selected. Deleting it takes it out of the tree, and
    // the model's removal signals then bump the revision.
    if (!selected.isEmpty())
        delete selected.first();
}

void InputListView::clear()
{
    QTreeWidget::clear();
}

quint64 InputListView::itemKey(int i) const
{
    // An out-of-range position gives key 0, which itemWithKey treats as no row.
    if (i < 1 || i > count())
        return 0;
    return topLevelItem(i - 1)->data(0, KeyRole).toULongLong();
}

QTreeWidgetItem *InputListView::itemWithKey(quint64 key) const
{
    if (key == 0)
        return nullptr;
    // A run asks for its rows mostly in list order: looking beside the last row
    // found first keeps a list of thousands from being searched for every status.
    const int rows = topLevelItemCount();
    // Example: after the row at index 4 is found, a lookup for the next row's key tries index 4,
    // then index 5, and hits without a scan. m_lastFoundRow is only a hint, since each candidate's
    // key is checked; after rows move or go, the lookup costs one full scan.
    for (int row : {m_lastFoundRow, m_lastFoundRow + 1}) {
        if (row >= 0 && row < rows && topLevelItem(row)->data(0, KeyRole).toULongLong() == key) {
            m_lastFoundRow = row;
            return topLevelItem(row);
        }
    }
    for (int i = 0; i < rows; ++i) {
        if (topLevelItem(i)->data(0, KeyRole).toULongLong() == key) {
            m_lastFoundRow = i;
            return topLevelItem(i);
        }
    }
    return nullptr;
}

void InputListView::setItemStatus(quint64 key, const QString &status, const QString &details)
{
    QTreeWidgetItem *item = itemWithKey(key);
    if (!item)
        return;
    item->setText(1, status);
    // The tooltip shows the details when there are any, or else the status. Clearing MissingRole
    // makes a row once marked missing count as present as soon as a run reports on it.
    item->setToolTip(1, details.isEmpty() ? status : details);
    item->setData(0, ListRowItem::DetailsRole, details);
    item->setData(0, ListRowItem::MissingRole, false);
}

void InputListView::setItemOutcome(quint64 key, RowOutcome outcome, const QString &resultPath)
{
    QTreeWidgetItem *item = itemWithKey(key);
    if (!item)
        return;
    item->setData(0, ListRowItem::OutcomeRole, int(outcome));
    item->setData(0, ListRowItem::ResultRole, resultPath);
    // Role data set here passes through none of the connected model signals, so the outcome change
    // is announced directly.
    emit contentChanged();
}

ListRow InputListView::row(int i) const
{
    if (i < 1 || i > count())
        throw Failure(Failure::SubscriptOutOfRange, QCoreApplication::translate("Failure", "Subscript out of range"));
    return ListRowItem::rowOf(*topLevelItem(i - 1));
}

void InputListView::appendRow(const ListRow &row, bool fileMissing)
{
    auto *item = new ListRowItem(row.path, ++m_lastKey);
    item->setData(0, ListRowItem::OutcomeRole, int(row.outcome));
    item->setData(0, ListRowItem::ResultRole, row.result);
    item->setData(0, ListRowItem::DetailsRole, row.details);
    // A missing file's row shows the missing status but keeps its saved status in
    // StatusBeforeMissingRole. setItemStatus later clears MissingRole without touching that saved
    // value.
    if (fileMissing) {
        item->setData(0, ListRowItem::MissingRole, true);
        item->setData(0, ListRowItem::StatusBeforeMissingRole, row.status);
        item->setText(1, ListRowItem::missingStatus());
        item->setToolTip(1, ListRowItem::missingStatus());
    } else {
        item->setText(1, row.status);
        item->setToolTip(1, row.details.isEmpty() ? row.status : row.details);
    }
    addTopLevelItem(item);
}

bool InputListView::isConverting(int i) const
{
    return i >= 1 && i <= count() && topLevelItem(i - 1)->data(0, ConvertingRole).toBool();
}

bool InputListView::removeAt(int i)
{
    if (i < 1 || i > count())
        return false;
    // Making the row current also selects it under single selection, so the Delete rules apply to
    // it. Because removeUnlessBusy returns nothing, success is judged by whether the count
    // dropped.
    setCurrentItem(topLevelItem(i - 1));
    const int before = count();
    removeUnlessBusy();
    return count() < before;
}

int InputListView::currentPosition() const
{
    QTreeWidgetItem *item = currentItem();
    return item ? indexOfTopLevelItem(item) + 1 : 0;
}

void InputListView::setItemConverting(quint64 key, bool converting)
{
    if (QTreeWidgetItem *item = itemWithKey(key))
        item->setData(0, ConvertingRole, converting);
}

void InputListView::setConversionRunning(bool running)
{
    m_conversionRunning = running;
    // A new run, or its end, allows the converting-row message to be shown once again.
    m_toldConvertingRow = false;
}

QString InputListView::convertingRowMessage()
{
    return tr("This book is being converted and cannot be removed until its conversion ends.");
}

bool InputListView::isBusy() const
{
    return m_busy && m_busy->isBusy();
}

// No rows: nothing happens. No run: the selected row goes unless the busy pointer is busy. During
// a run the busy pointer is ignored: the selected row goes unless it is flagged converting, in
// which case the message is shown at most once.
void InputListView::removeUnlessBusy()
{
    if (count() == 0)
        return;
    if (!m_conversionRunning) {
        if (!isBusy())
            removeSelected();
        return;
    }
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (!selected.first()->data(0, ConvertingRole).toBool()) {
        removeSelected();
        return;
    }
    // Said once a run, so that repeated presses do not pile up boxes.
    if (!m_toldConvertingRow && m_prompts) {
        m_toldConvertingRow = true;
        m_prompts->showMessage(applicationTitle(), convertingRowMessage(), Prompts::Icon::None);
    }
}

void InputListView::mousePressEvent(QMouseEvent *event)
{
    // The helper learns of the press before the base class moves the selection. Only a left press
    // reports the item under the pointer, which may be null.
    m_reorder.buttonDown();
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_reorder.itemClick(itemAt(event->position().toPoint()));
}

void InputListView::mouseMoveEvent(QMouseEvent *event)
{
    // While dragging, the base class would move the selection itself.
    const int draggedFrom = m_reorder.dragItem();
    if (!m_reorder.pointerMove(event->position().toPoint())) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // The drag exchanges rows' contents, which the model does not announce.
    if (m_reorder.dragItem() != draggedFrom) {
        ++m_orderRevision;
        emit contentChanged();
    }
}

void InputListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release ends the helper's press before the base class handles it.
    m_reorder.buttonUp();
    QTreeWidget::mouseReleaseEvent(event);
}

void InputListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like any other.
    m_reorder.buttonDown();
    // A converted row leads to its result; anywhere else the selected item goes.
    if (!opensResult(itemAt(event->position().toPoint())))
        removeUnlessBusy();
    // The base handler is not called, so the widget's own double-click handling never runs.
    event->accept();
}

void InputListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        removeUnlessBusy();
        event->accept();
        return;
    }
    // Enter is taken only when the current row has a result; otherwise the base class gets it.
    // Delete is always taken.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && opensResult(currentItem())) {
        event->accept();
        return;
    }
    // Shift+F10 counts only with Shift alone; other modifiers pass it to the base class.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        requestMenuForCurrentRow();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool InputListView::opensResult(QTreeWidgetItem *item)
{
    if (!item || !ListRowItem::rowOf(*item).hasResult())
        return false;
    emit resultOpenRequested(indexOfTopLevelItem(item) + 1);
    return true;
}

void InputListView::requestMenuForCurrentRow()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    scrollToItem(item);
    const QRect rect = visualItemRect(item);
    // The menu is placed at the row's bottom-left corner after the row is scrolled into view,
    // mapped from viewport coordinates to the screen.
    emit rowMenuRequested(indexOfTopLevelItem(item) + 1, viewport()->mapToGlobal(rect.bottomLeft()));
}

void InputListView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // Keyboard-triggered menus use the current row. A mouse click takes the row under the pointer
    // and makes it current; a click on empty space shows nothing.
    if (event->reason() != QContextMenuEvent::Mouse) {
        requestMenuForCurrentRow();
        return;
    }
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!item)
        return;
    setCurrentItem(item);
    emit rowMenuRequested(indexOfTopLevelItem(item) + 1, event->globalPos());
}

void InputListView::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter and move events both ask the handler, so content it refuses is never offered a drop
    // anywhere in the list.
    if (m_dropHandler && m_dropHandler->accepts(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void InputListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_dropHandler && m_dropHandler->accepts(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void InputListView::dropEvent(QDropEvent *event)
{
    if (!m_dropHandler || !m_dropHandler->accepts(*event->mimeData())) {
        event->ignore();
        return;
    }
    // The drop is accepted before the handler runs, so the source sees it accepted even when
    // adding then fails.
    event->acceptProposedAction();
    m_dropHandler->drop(*event->mimeData());
}

#include "filelist/InputListView.h"

#include "common/ApplicationTitle.h"
#include "common/BusyPointer.h"
#include "common/Failure.h"
#include "common/Prompts.h"
#include "filelist/ListDropHandler.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int ConvertingRole = Qt::UserRole + 1;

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
    setHeaderLabels({QStringLiteral("EPUB File(s)"), QStringLiteral("Status")});
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->resizeSection(0, ColumnWidth);
    header()->setSectionResizeMode(1, QHeaderView::Interactive);
    header()->resizeSection(1, StatusColumnWidth);

    const auto orderChanged = [this] { ++m_orderRevision; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, orderChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, orderChanged);
    connect(model(), &QAbstractItemModel::rowsMoved, this, orderChanged);
    connect(model(), &QAbstractItemModel::layoutChanged, this, orderChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, orderChanged);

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
    return QStringLiteral("Drag and drop files here. Double-click item to remove it. "
                          "Move | line to right and out of window to reveal full names.");
}

void InputListView::setBusyPointer(BusyPointer *busy)
{
    m_busy = busy;
}

void InputListView::setPrompts(Prompts *prompts, const QString &dropHandlerTag)
{
    m_prompts = prompts;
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
    if (i < 1 || i > count())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return topLevelItem(i - 1)->text(0);
}

void InputListView::append(const QString &text)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, KeyRole, ++m_lastKey);
    addTopLevelItem(item);
}

bool InputListView::contains(const QString &text) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(0) == text)
            return true;
    }
    return false;
}

void InputListView::removeSelected()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
}

void InputListView::clear()
{
    QTreeWidget::clear();
}

quint64 InputListView::itemKey(int i) const
{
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
    item->setToolTip(1, details.isEmpty() ? status : details);
}

void InputListView::setItemConverting(quint64 key, bool converting)
{
    if (QTreeWidgetItem *item = itemWithKey(key))
        item->setData(0, ConvertingRole, converting);
}

void InputListView::setConversionRunning(bool running)
{
    m_conversionRunning = running;
    m_toldConvertingRow = false;
}

QString InputListView::convertingRowMessage()
{
    return QStringLiteral("This book is being converted and cannot be removed until its conversion ends.");
}

bool InputListView::isBusy() const
{
    return m_busy && m_busy->isBusy();
}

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
    m_reorder.buttonDown();
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_reorder.itemClick(itemAt(event->position().toPoint()));
}

void InputListView::mouseMoveEvent(QMouseEvent *event)
{
    // While dragging, the base class would move the selection itself.
    if (!m_reorder.pointerMove(event->position().toPoint()))
        QTreeWidget::mouseMoveEvent(event);
}

void InputListView::mouseReleaseEvent(QMouseEvent *event)
{
    m_reorder.buttonUp();
    QTreeWidget::mouseReleaseEvent(event);
}

void InputListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like any other.
    m_reorder.buttonDown();
    removeUnlessBusy();
    event->accept();
}

void InputListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        removeUnlessBusy();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void InputListView::dragEnterEvent(QDragEnterEvent *event)
{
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
    event->acceptProposedAction();
    m_dropHandler->drop(*event->mimeData());
}

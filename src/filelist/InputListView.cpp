#include "InputListView.h"

#include "Failure.h"

InputListView::InputListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("ListView1"));
    setRootIsDecorated(false);
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("EPUB File(s)")});
}

int InputListView::Count() const
{
    return topLevelItemCount();
}

QString InputListView::ItemText(int i) const
{
    if (i < 1 || i > Count())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return topLevelItem(i - 1)->text(0);
}

void InputListView::Append(const QString &text)
{
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, text);
}

bool InputListView::Contains(const QString &text) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(0) == text)
            return true;
    }
    return false;
}

void InputListView::RemoveSelected()
{
    delete currentItem();
}

void InputListView::Clear()
{
    clear();
}

/*
 * A list held in a QStringList with 1-based itemText, for driving BatchConversion without a
 * widget.
 */
#pragma once

#include "Failure.h"
#include "InputList.h"

#include <QStringList>

class FakeInputList : public InputList
{
public:
    FakeInputList() = default;
    explicit FakeInputList(QStringList items) : items(std::move(items)) {}

    int count() const override { return int(items.size()); }
    QString itemText(int i) const override
    {
        /* Valid indexes run from 1 to count(); any other index throws, including every index on an
           empty list. */
        if (i < 1 || i > items.size())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return items.at(i - 1);
    }
    void append(const QString &text) override { items.append(text); }
    bool contains(const QString &text) const override { return items.contains(text); }
    /* Does nothing, since this list has no selection. */
    void removeSelected() override {}
    void clear() override { items.clear(); }

    QStringList items;
};

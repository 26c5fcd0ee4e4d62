/*
 * Implements InputList over a public QStringList that tests set and read directly.
 */
#pragma once

#include "common/Failure.h"
#include "common/InputList.h"

#include <QStringList>

// An input list over a plain list of texts.
class PathList : public InputList
{
public:
    int count() const override { return static_cast<int>(items.size()); }

    // Indices are 1-based: 1 gives the first item, while 0 or count()+1 throws
    // SubscriptOutOfRange.
    QString itemText(int i) const override
    {
        if (i < 1 || i > count())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return items.at(i - 1);
    }

    void append(const QString &text) override { items.append(text); }
    bool contains(const QString &text) const override { return items.contains(text, Qt::CaseSensitive); }
    void removeSelected() override {}
    void clear() override { items.clear(); }

    QStringList items;
};

#pragma once

#include "Failure.h"
#include "InputList.h"

#include <QStringList>

// An input list over a plain list of texts.
class PathList : public InputList
{
public:
    int Count() const override { return static_cast<int>(items.size()); }

    QString ItemText(int i) const override
    {
        if (i < 1 || i > Count())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return items.at(i - 1);
    }

    void Append(const QString &text) override { items.append(text); }
    bool Contains(const QString &text) const override { return items.contains(text, Qt::CaseSensitive); }
    void RemoveSelected() override {}
    void Clear() override { items.clear(); }

    QStringList items;
};

#pragma once

#include "InputList.h"

#include <QTreeWidget>

// ListView1: the window's list of input files, one column "EPUB File(s)".
class InputListView : public QTreeWidget, public InputList
{
    Q_OBJECT

public:
    explicit InputListView(QWidget *parent = nullptr);

    int Count() const override;
    QString ItemText(int i) const override;
    void Append(const QString &text) override;
    bool Contains(const QString &text) const override;
    void RemoveSelected() override;
    void Clear() override;
};

#pragma once

#include "common/InputList.h"

#include <QStringList>

// The command line's list of books: the paths in the order they were found. Each
// row's key is its position, as rows are never removed during a run.
class PathList : public InputList
{
public:
    int count() const override { return int(m_paths.size()); }
    QString itemText(int i) const override;
    void append(const QString &text) override { m_paths.append(text); }
    bool contains(const QString &text) const override { return m_paths.contains(text); }
    void removeSelected() override {}
    void clear() override { m_paths.clear(); }
    quint64 itemKey(int i) const override { return quint64(i); }

    const QStringList &paths() const { return m_paths; }

private:
    QStringList m_paths;
};

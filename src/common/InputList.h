#pragma once

#include <QString>

// The ordered list of input file paths, positions counted from 1. The window's
// list control implements it; commands see only this.
class InputList
{
public:
    virtual ~InputList() = default;

    virtual int count() const = 0;
    // The text at position i, 1 <= i <= count(); a Failure (9) outside that range.
    virtual QString itemText(int i) const = 0;
    virtual void append(const QString &text) = 0;
    // Exact, case-sensitive comparison of whole texts.
    virtual bool contains(const QString &text) const = 0;
    virtual void removeSelected() = 0;
    virtual void clear() = 0;
};

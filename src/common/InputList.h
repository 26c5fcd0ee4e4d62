#pragma once

#include <QString>

// The ordered list of input file paths, positions counted from 1. The window's
// list control implements it; commands see only this.
class InputList
{
public:
    virtual ~InputList() = default;

    virtual int Count() const = 0;
    // The text at position i, 1 <= i <= Count(); a Failure (9) outside that range.
    virtual QString ItemText(int i) const = 0;
    virtual void Append(const QString &text) = 0;
    // Exact, case-sensitive comparison of whole texts.
    virtual bool Contains(const QString &text) const = 0;
    virtual void RemoveSelected() = 0;
    virtual void Clear() = 0;
};

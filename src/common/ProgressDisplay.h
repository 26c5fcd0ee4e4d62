#pragma once

#include <QString>

// A progress bar with one line of text; its idle text is "Progress Bar".
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
};

#pragma once

#include "common/ProgressDisplay.h"

#include <QProgressBar>

// The window's progress bar: a bar from 0 to 100 with one line of text of its own.
class TextProgressBar : public QProgressBar, public ProgressDisplay
{
    Q_OBJECT

public:
    explicit TextProgressBar(QWidget *parent = nullptr);

    // Overrides both QProgressBar's text (what is painted) and ProgressDisplay's.
    QString text() const override;
    void setText(const QString &text) override;
    // The value last set, even outside 0..100; only the display is clamped.
    int value() const override;
    void setValue(int value) override;

    // What is painted: the text on one line, cut in the middle to fit the bar.
    QString shownText() const;

protected:
    void initStyleOption(QStyleOptionProgressBar *option) const override;

private:
    static constexpr int TextMargin = 6;

    QString m_text;
    int m_value = 0;
};

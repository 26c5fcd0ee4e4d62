/*
 * Test implementation of the progress bar that starts at the text "Progress Bar" and value 0, and
 * keeps the current text and value plus separate histories and one combined events list that shows
 * their order.
 */
#pragma once

#include "common/ProgressDisplay.h"

#include <QStringList>

// A bar that remembers every text and value it was given, in order.
class FakeProgressBar : public ProgressDisplay
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override
    {
        m_text = text;
        texts.append(text);
        events.append(QStringLiteral("text:") + text);
    }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        values.append(value);
        events.append(QStringLiteral("value:") + QString::number(value));
    }

    QStringList texts;
    QList<int> values;
    QStringList events;

private:
    QString m_text = QStringLiteral("Progress Bar");
    int m_value = 0;
};

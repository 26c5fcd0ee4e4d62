#include "TextProgressBar.h"

#include <algorithm>

TextProgressBar::TextProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , m_text(QStringLiteral("Progress Bar"))
{
    setObjectName(QStringLiteral("ProgressBar1"));
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

QString TextProgressBar::text() const
{
    return m_text;
}

void TextProgressBar::setText(const QString &text)
{
    m_text = text;
    update();
}

int TextProgressBar::value() const
{
    return m_value;
}

void TextProgressBar::setValue(int value)
{
    m_value = value;
    QProgressBar::setValue(std::clamp(value, minimum(), maximum()));
}

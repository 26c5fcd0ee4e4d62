/*
 * Keeps the bar's text and its unclamped value in fields of its own. QProgressBar receives only
 * the clamped value, and, through initStyleOption, the text cut to fit, so painting always uses
 * this class's text.
 */
#include "app/TextProgressBar.h"

#include <QStyleOptionProgressBar>

#include <algorithm>

TextProgressBar::TextProgressBar(QWidget *parent)
    : QProgressBar(parent)
    //: Text of the idle progress bar
    , m_text(tr("Progress Bar"))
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
    // A repaint is enough, because initStyleOption reads m_text whenever the bar is painted.
    update();
}

int TextProgressBar::value() const
{
    return m_value;
}

void TextProgressBar::setValue(int value)
{
    m_value = value;
    // Callers read back the value they set: 120 is kept in m_value while the bar draws 100.
    QProgressBar::setValue(std::clamp(value, minimum(), maximum()));
}

QString TextProgressBar::shownText() const
{
    // Cut in the middle: the start says what runs, the end holds the count.
    const int room = std::max(0, contentsRect().width() - 2 * TextMargin);
    return fontMetrics().elidedText(m_text, Qt::ElideMiddle, room);
}

void TextProgressBar::initStyleOption(QStyleOptionProgressBar *option) const
{
    QProgressBar::initStyleOption(option);
    option->text = shownText();
}

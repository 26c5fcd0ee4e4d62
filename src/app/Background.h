#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// Fills a widget's own background with one colour.
inline void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// Fills a widget's own background with one colour. Buttons (option buttons among
// them) fill with their button role, other widgets with the window role.
inline void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

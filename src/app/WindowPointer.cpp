/*
 * Sets the window's cursor from one of three states: arrow, hand or busy. Mouse moves over
 * registered areas ask for the hand or the arrow, but neither replaces the busy cursor; only
 * setBusy(false) leaves it, and always to the arrow. The object is a child of the window.
 */
#include "app/WindowPointer.h"

#include <QMouseEvent>

WindowPointer::WindowPointer(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
}

void WindowPointer::addArrowArea(QWidget *widget)
{
    // Mouse tracking makes moves arrive even when no button is pressed.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_arrowAreas.append(widget);
}

void WindowPointer::addHandArea(QWidget *widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_handAreas.append(widget);
}

void WindowPointer::setHandCursor(const QCursor &cursor)
{
    m_hand = cursor;
    m_hasHandImage = true;
    // If the hand is showing, it is applied again so the new image appears at once.
    if (m_state == State::Hand)
        apply(State::Hand);
}

void WindowPointer::showArrow()
{
    if (!isBusy())
        apply(State::Arrow);
}

void WindowPointer::showHand()
{
    if (!isBusy())
        apply(State::Hand);
}

bool WindowPointer::isBusy() const
{
    return m_state == State::Busy;
}

void WindowPointer::setBusy(bool busy)
{
    // Leaving busy always goes to the arrow, even over a hand area, until the next mouse move
    // there.
    apply(busy ? State::Busy : State::Arrow);
}

void WindowPointer::apply(State state)
{
    m_state = state;
    switch (state) {
    case State::Arrow:
        m_window.setCursor(Qt::ArrowCursor);
        break;
    case State::Hand:
        m_window.setCursor(m_hand);
        break;
    case State::Busy:
        m_window.setCursor(Qt::WaitCursor);
        break;
    }
}

bool WindowPointer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    // Hand areas are checked first, so a widget registered as both kinds shows the hand.
    if (m_handAreas.contains(widget)) {
        showHand();
    } else if (m_arrowAreas.contains(widget)) {
        // A move that a child ignored travels up to its parent: only a move over
        // the area's own background counts.
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!widget->childAt(move->position().toPoint()))
            showArrow();
    }
    // Events are never consumed, so the widgets still receive every move.
    return false;
}

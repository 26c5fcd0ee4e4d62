#pragma once

#include "common/BusyPointer.h"

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The main window's pointer: default arrow, hand, or busy (the wait cursor, which
// is BusyState). Pointer movement over the window's background and frames gives
// the arrow, over the push buttons the hand; neither touches the busy pointer.
class WindowPointer : public QObject, public BusyPointer
{
    Q_OBJECT

public:
    enum class State { Arrow, Hand, Busy };

    explicit WindowPointer(QWidget &window);

    // Movement over these widgets' own background (not over a child) gives the arrow.
    void addArrowArea(QWidget *widget);
    // Movement over these widgets gives the hand.
    void addHandArea(QWidget *widget);

    // The image of the hand state; without one the hand state looks like the arrow.
    void setHandCursor(const QCursor &cursor);
    bool hasHandImage() const { return m_hasHandImage; }

    State state() const { return m_state; }
    void showArrow();
    void showHand();

    bool isBusy() const override;
    void setBusy(bool busy) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(State state);

    QWidget &m_window;
    QList<QPointer<QWidget>> m_arrowAreas;
    QList<QPointer<QWidget>> m_handAreas;
    QCursor m_hand{Qt::ArrowCursor};
    bool m_hasHandImage = false;
    State m_state = State::Arrow;
};

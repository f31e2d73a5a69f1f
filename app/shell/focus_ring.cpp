// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/focus_ring.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace orvelis {

TFocusRing::TFocusRing(QWidget& window, const QList<QWidget*>& controls) : QWidget(&window)
{
    setObjectName(QStringLiteral("FocusRing"));
    // Clicks pass through the ring to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled, so only the painted frame covers the window.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hidden until one of the controls gets the focus.
    hide();
    for (QWidget* control : controls) {
        // control.geometry() is in its parent's coordinates, and the ring's parent is the window.
        control->installEventFilter(this);
    }
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        Surround(*static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        hide();
    }
    // The event still goes on to the control.
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::Surround(const QWidget& control)
{
    constexpr int Reach = Gap + Width;
    // Reach is 1 + 2 = 3: a 100×30 control at (10,10) gets a 106×36 ring at (7,7).
    setGeometry(control.geometry().adjusted(-Reach, -Reach, Reach, Reach));
    // Raised so that later siblings do not cover it.
    raise();
    show();
}

void TFocusRing::paintEvent(QPaintEvent*)
{
    // Black on aqua is the strongest contrast the window's colours allow.
    QPainter painter(this);
    // What lies between the ring's rectangle and that rectangle shrunk by Width on each side: a
    // 2-pixel frame whose inner edge is Gap from the control.
    const QRegion ring = QRegion(rect()).subtracted(rect().adjusted(Width, Width, -Width, -Width));
    painter.setClipRegion(ring);
    painter.fillRect(rect(), Qt::black);
}

} // namespace orvelis

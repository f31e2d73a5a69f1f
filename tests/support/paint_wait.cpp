// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/paint_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace {

// Counts the paints of every widget while it lives.
class TPaintCount : public QObject
{
public:
    TPaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
    int Paints = 0;
};

// Notes its arrival.
class TMarker : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        Arrived = true;
        return true;
    }
    bool Arrived = false;
};

// A window draws on an update request, which Qt posts at low priority; an event posted after it at the same
// priority arrives once that drawing is done and flushed.
bool PassTheQueuedPaints()
{
    TMarker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    return QTest::qWaitFor([&marker] { return marker.Arrived; });
}

} // namespace

bool WaitForPaints()
{
    // A drawing may ask for another (the chart brings itself up to date and marks what moved): settled is a
    // pass of the queue in which nothing was drawn.
    constexpr int MostPasses = 20;
    TPaintCount count;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const int before = count.Paints;
        if (!PassTheQueuedPaints())
            return false;
        if (count.Paints == before)
            return true;
    }
    return false;
}

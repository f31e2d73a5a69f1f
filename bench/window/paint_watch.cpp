// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/window/paint_watch.h"

#include <QEvent>

namespace bench {

// Widgets should be distinct: the set holds each one once, so a duplicate keeps AllPainted from
// ever coming true.
TPaintWatch::TPaintWatch(const std::vector<QWidget*>& widgets, QObject* owner)
    : QObject(owner), m_watchedCount(static_cast<qsizetype>(widgets.size()))
{
    for (QWidget* widget : widgets) {
        widget->installEventFilter(this);
    }
}

bool TPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Once all have painted, later paints are ignored until Reset, so allPainted fires once per
    // reset.
    if (event->type() == QEvent::Paint && !AllPainted()) {
        m_painted.insert(watched);
        if (AllPainted()) {
            emit allPainted();
        }
    }
    return false;
}

} // namespace bench

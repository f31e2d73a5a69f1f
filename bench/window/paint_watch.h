// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>
#include <QWidget>

#include <vector>

namespace bench {

// Watches the paint events of a set of widgets. The event filter sees a paint event before the widget
// handles it, so allPainted() comes at the start of the last widget's painting; a queued receiver runs once
// the whole paint pass, the copy to the window system included, has ended.
class TPaintWatch : public QObject
{
    Q_OBJECT

public:
    // Watches `widgets`, which must outlive the watch; the watch belongs to `owner`.
    TPaintWatch(const std::vector<QWidget*>& widgets, QObject* owner);

    // Forgets the paint events seen so far.
    void Reset() { m_painted.clear(); }
    // Whether every widget has had a paint event since the watch was made or last reset.
    bool AllPainted() const { return m_painted.size() == m_watchedCount; }

signals:
    // The last of the widgets has just been sent its paint event.
    void allPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype m_watchedCount;
    QSet<QObject*> m_painted;
};

} // namespace bench

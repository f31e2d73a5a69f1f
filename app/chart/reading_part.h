// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/leaf_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace orvelis::chart {

// A reading of a drawn view as assistive technology meets it: a part of the view that takes the focus, named
// and described by the reading it took the focus with.
class TReadingPart : public TLeafAccessible
{
public:
    using TLeafAccessible::TLeafAccessible;

    void Keep(const QString& name, const QString& description);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // Focused while the view has the focus and holds this reading as its one part.
    QAccessible::State state() const override;

private:
    QString m_name;
    QString m_description;
};

// The two parts of a view's reading, which take turns as the reading changes: a screen reader speaks a part
// that takes the focus only when it is another than the one that had it, and tells two apart by their names,
// so each keeps its own reading. The view's interface holds it and gives Current() as its one child.
class TReadingTurns
{
public:
    explicit TReadingTurns(QWidget& view);
    ~TReadingTurns();
    TReadingTurns(const TReadingTurns&) = delete;
    TReadingTurns& operator=(const TReadingTurns&) = delete;

    // The part that holds the reading now.
    QAccessibleInterface* Current() const;
    // Gives a new reading to the other part, which takes the turn, and tells assistive technology, where the
    // view has the focus, that the focus moved to it; the reading the part now holds is not told again.
    void Take(const QString& name, const QString& description);

private:
    QPointer<QWidget> m_view;
    std::array<QAccessible::Id, 2> m_parts{};
    std::size_t m_turn = 0;
};

// A drawn view as assistive technology meets it, whose one part is its reading, in turns (TReadingTurns).
class TReadingViewAccessible : public QAccessibleWidget
{
public:
    TReadingViewAccessible(QWidget& view, QAccessible::Role role);

    int childCount() const override { return HasReading() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return child(0); }

    TReadingTurns& Turns() { return m_turns; }

protected:
    // Whether the view shows a reading; a view without one has no part.
    virtual bool HasReading() const { return true; }

private:
    TReadingTurns m_turns;
};

} // namespace orvelis::chart

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/reading_part.h"

namespace orvelis::chart {

// Stores the name and description that text() returns. TReadingTurns::Take calls it only on the
// part that has just taken the turn, so the other part keeps the reading it had.
void TReadingPart::Keep(const QString& name, const QString& description)
{
    m_name = name;
    m_description = description;
}

// The Name text gives the kept name and the Description text gives the kept description. Any other
// kind of text is an empty string.
QString TReadingPart::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return m_name;
    }
    return t == QAccessible::Description ? m_description : QString();
}

QAccessible::State TReadingPart::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.readOnly = true;
    // The part is compared with the parent's focus child. So of the two registered parts, only the
    // one the parent gives out counts as focused, and the part out of turn never does.
    state.focused = View().hasFocus() && parent()->focusChild() == this;
    return state;
}

TReadingTurns::TReadingTurns(QWidget& view) : m_view(&view)
{
    // Both parts are registered with Qt's accessibility cache up front, and only their ids are
    // kept. Each use looks the interface up again by id.
    for (QAccessible::Id& part : m_parts) {
        part = QAccessible::registerAccessibleInterface(new TReadingPart(view));
    }
}

// At the program's end the cache may have deleted the parts before the view's interface.
TReadingTurns::~TReadingTurns()
{
    for (const QAccessible::Id part : m_parts) {
        if (QAccessible::accessibleInterface(part) != nullptr) {
            QAccessible::deleteAccessibleInterface(part);
        }
    }
}

QAccessibleInterface* TReadingTurns::Current() const
{
    // m_turn is only ever 0 or 1, because Take flips it with 1 - m_turn, so at() stays in range.
    // The lookup can still give null once the cache has deleted the part.
    return QAccessible::accessibleInterface(m_parts.at(m_turn));
}

void TReadingTurns::Take(const QString& name, const QString& description)
{
    // A screen reader would take the other part saying the same for this one, and say nothing.
    if (const QAccessibleInterface* now = Current();
        now == nullptr ||
        (now->text(QAccessible::Name) == name && now->text(QAccessible::Description) == description)) {
        return;
    }
    // Flips the turn: 0 becomes 1 and 1 becomes 0.
    m_turn = 1 - m_turn;
    // Every id in m_parts was registered from a new TReadingPart, so this downcast matches what
    // was stored.
    auto* part = static_cast<TReadingPart*>(Current());
    part->Keep(name, description);
    // m_view is a QPointer and reads as null once the widget is gone. Without focus or an active
    // client, the reading is only kept, to be read when asked.
    if (m_view != nullptr && m_view->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focused(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

TReadingViewAccessible::TReadingViewAccessible(QWidget& view, QAccessible::Role role)
    : QAccessibleWidget(&view, role), m_turns(view)
{
}

QAccessibleInterface* TReadingViewAccessible::child(int index) const
{
    // Only index 0 has a child, and only while the view shows a reading.
    return index == 0 && HasReading() ? m_turns.Current() : nullptr;
}

int TReadingViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The part out of turn is registered but is no child: it gives -1, just as a null child does.
    return HasReading() && child != nullptr && child == m_turns.Current() ? 0 : -1;
}

} // namespace orvelis::chart

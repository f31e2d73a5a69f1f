// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/readout_accessible.h"

namespace orvelis::chart {

TReadoutAccessible::TReadoutAccessible(QWidget& chart, QStringList lines)
    : TLeafAccessible(chart), m_lines(std::move(lines))
{
}

QString TReadoutAccessible::text(QAccessible::Text t) const
{
    // The Name joins the lines with ", ", so the lines "12:00" and "35°" read "12:00, 35°". Every
    // other text is empty.
    return t == QAccessible::Name ? m_lines.join(QStringLiteral(", ")) : QString();
}

QAccessible::State TReadoutAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    // Focused whenever the chart widget has the focus, with no check of which child the chart
    // gives as focused.
    state.focused = View().hasFocus();
    state.readOnly = true;
    return state;
}

} // namespace orvelis::chart

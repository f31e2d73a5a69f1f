// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/readout_accessible.h"

namespace orvelis::chart {

TReadoutAccessible::TReadoutAccessible(QWidget& chart, QStringList lines)
    : m_chart(&chart), m_lines(std::move(lines))
{
}

QWindow* TReadoutAccessible::window() const
{
    return parent()->window();
}

QAccessibleInterface* TReadoutAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_chart);
}

QString TReadoutAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_lines.join(QStringLiteral(", ")) : QString();
}

QRect TReadoutAccessible::rect() const
{
    return parent()->rect();
}

QAccessible::State TReadoutAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = m_chart->hasFocus();
    state.readOnly = true;
    return state;
}

} // namespace orvelis::chart

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/leaf_accessible.h"

#include <QStringList>
#include <QWidget>

namespace orvelis::chart {

// One reading of a chart's readout as assistive technology meets it: a child of the chart named by the
// readout's lines. A screen reader speaks what takes the focus and drops a changed name of what keeps it, so
// each new reading is a new child that the focus moves to, as it moves from item to item in a list.
class TReadoutAccessible : public TLeafAccessible
{
public:
    TReadoutAccessible(QWidget& chart, QStringList lines);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QStringList m_lines;
};

} // namespace orvelis::chart

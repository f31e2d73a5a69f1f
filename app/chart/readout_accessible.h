// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace orvelis::chart {

// One reading of a chart's readout as assistive technology meets it: a child of the chart named by the
// readout's lines. A screen reader speaks what takes the focus and drops a changed name of what keeps it, so
// each new reading is a new child that the focus moves to, as it moves from item to item in a list.
class TReadoutAccessible : public QAccessibleInterface
{
public:
    TReadoutAccessible(QWidget& chart, QStringList lines);

    bool isValid() const override { return !m_chart.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {} // the readout keys set it, not the client
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> m_chart;
    QStringList m_lines;
};

} // namespace orvelis::chart

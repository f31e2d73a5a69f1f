// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"

#include <QAccessibleWidget>
#include <QStringList>

class TChart;

namespace orvelis::chart {

// The moment a chart's readout shows: its bottom-axis value, the bottom axis's span in view, and the
// readout's lines.
struct TChartReading
{
    double At = 0;
    TAxisSpan View;
    QStringList Text;

    bool operator==(const TChartReading&) const = default;
};

// What assistive technology is told of a chart: a chart by role, with the name and description the widget
// is given, its labels beside it, and no parts of its own (its viewport and overlay are drawing, not
// controls). While a readout is shown, its lines are the chart's value and its moment the numeric value,
// within the span in view. The name then ends with the lines too: Qt's AT-SPI bridge carries a value only as
// a number, and a screen reader there speaks the time, altitude and azimuth from the name's change.
class TChartAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TChartAccessible(TChart& chart);

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The readout's moment in bottom-axis units, within the span in view; none while no readout is shown.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // the readout keys move it, not the client
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return {}; }

private:
    const TChart& Chart() const;
};

// Makes Qt describe every TChart with TChartAccessible; safe to call again.
void InstallChartAccessibility();

// Tells assistive technology that the chart's reading changed: its name and its value.
void AnnounceReading(TChart& chart);

} // namespace orvelis::chart

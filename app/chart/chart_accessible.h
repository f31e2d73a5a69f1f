// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"

#include <QAccessibleWidget>
#include <QStringList>

#include <optional>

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
// is given, and no parts of its own (its viewport and overlay are drawing, not controls). No label: a screen
// reader speaks a label in place of the name, and the name says which chart it is; the description carries
// the day's key numbers. While a readout is shown, its lines are the chart's value and its moment the numeric
// value, within the span in view, and the name ends with the lines too. Its one child then is the reading
// itself (TReadoutAccessible), which takes the focus at each step: that is what a screen reader speaks.
class TChartAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TChartAccessible(TChart& chart);
    ~TChartAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The readout's moment in bottom-axis units, within the span in view; none while no readout is shown.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // the readout keys move it, not the client
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return {}; }

private:
    const TChart& Chart() const;
    // The child for the reading shown now, made anew when the reading changed; none while none is shown.
    QAccessibleInterface* Readout() const;
    void DropReadout() const;

    // The child is the cache's, as every interface without an object of its own is; it is made when asked
    // for.
    mutable QAccessible::Id m_readoutId = 0;
    mutable std::optional<TChartReading> m_readoutOf;
};

// Makes Qt describe every TChart with TChartAccessible and every other readable view as a chart; safe to
// call again.
void InstallChartAccessibility();

// Tells assistive technology that the chart's reading changed: its name and its value, and, while the chart
// has the focus, that the focus moved to the new reading, or back to the chart once none is shown.
void AnnounceReading(TChart& chart);

} // namespace orvelis::chart

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/reading_part.h"

#include <QString>

namespace orvelis {

// What assistive technology is told of a chart of the energy window: a chart by role, its name ending with
// the reading shown and the reading's place (a day number or a latitude) as its numeric value; the reading
// itself is its one part (chart::TReadingTurns), which takes the focus as the reading moves, as an item
// view's entry does. Qt 6.4's AT-SPI bridge hands a screen reader a changed name as an object, which Orca
// cannot speak, and Orca speaks no value of a chart; it speaks the part that takes the focus.
class TReadingAccessible : public chart::TReadingViewAccessible, public QAccessibleValueInterface
{
public:
    explicit TReadingAccessible(QWidget& chart);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // the keys move the reading, not the client
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

protected:
    bool HasReading() const override;
};

// Describes the chart with TReadingAccessible; before assistive technology first asks for it.
void MakeReadable(QWidget& chart);
// Tells assistive technology that the chart, made readable, reads `reading` at `at`, its value within `low`
// .. `high`: its name becomes `name`, a colon and the reading.
void AnnounceReading(QWidget& chart, const QString& name, const QString& reading, double at, double low,
                     double high);

} // namespace orvelis

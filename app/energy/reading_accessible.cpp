// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/reading_accessible.h"

#include <QWidget>

namespace orvelis {
namespace {

// The widget's own properties carry the reading, so that any kind of chart can be told with one interface.
constexpr char Readable[] = "orvelisReadable";
// Property names under which AnnounceReading stores the reading's place, range and text on the
// chart widget, and from which the interface reads them back.
constexpr char ReadingAt[] = "orvelisReadingAt";
constexpr char ReadingLow[] = "orvelisReadingLow";
constexpr char ReadingHigh[] = "orvelisReadingHigh";
constexpr char ReadingText[] = "orvelisReadingText";

QAccessibleInterface* ReadingInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null for any other widget leaves it to Qt's other factories and its default
    // interfaces.
    if (widget == nullptr || !widget->property(Readable).toBool()) {
        return nullptr;
    }
    return new TReadingAccessible(*widget);
}

} // namespace

TReadingAccessible::TReadingAccessible(QWidget& chart) : TReadingViewAccessible(chart, QAccessible::Chart) {}

QString TReadingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return widget()->property(ReadingText).toString();
    }
    return QAccessibleWidget::text(t);
}

bool TReadingAccessible::HasReading() const
{
    // The text is set only by AnnounceReading, so a chart has no reading until its first
    // announcement.
    return widget()->property(ReadingText).isValid();
}

void* TReadingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        // Exposes the numeric value: the day number or latitude of the reading.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant TReadingAccessible::currentValue() const
{
    // This is an invalid QVariant until AnnounceReading has set it.
    return widget()->property(ReadingAt);
}

QVariant TReadingAccessible::maximumValue() const
{
    return widget()->property(ReadingHigh);
}

QVariant TReadingAccessible::minimumValue() const
{
    return widget()->property(ReadingLow);
}

void MakeReadable(QWidget& chart)
{
    // The static's initialiser installs the factory only once in the process, however many charts
    // are made readable.
    static const bool installed = [] {
        QAccessible::installFactory(ReadingInterface);
        return true;
    }();
    Q_UNUSED(installed);
    chart.setProperty(Readable, true);
}

void AnnounceReading(QWidget& chart, const QString& name, const QString& reading, double at, double low,
                     double high)
{
    // The properties are set before the event is sent, so any query made while it is handled
    // already reads the new reading.
    chart.setProperty(ReadingLow, low);
    chart.setProperty(ReadingHigh, high);
    chart.setProperty(ReadingAt, at);
    chart.setProperty(ReadingText, reading);
    chart.setAccessibleName(name + QStringLiteral(": ") + reading);
    QAccessibleValueChangeEvent valued(&chart, at);
    QAccessible::updateAccessibility(&valued);
    // This holds only for a chart made readable. Otherwise the cast gives null and only the name
    // and value event tell the reading.
    if (auto* told = dynamic_cast<TReadingAccessible*>(QAccessible::queryAccessibleInterface(&chart))) {
        told->Turns().Take(reading, QString());
    }
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/reading_accessible.h"

#include <QHash>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace orvelis {
namespace {

// The widget's own properties carry the reading, so that any kind of chart can be told with one interface.
constexpr char Readable[] = "orvelisReadable";
constexpr char ReadingAt[] = "orvelisReadingAt";
constexpr char ReadingLow[] = "orvelisReadingLow";
constexpr char ReadingHigh[] = "orvelisReadingHigh";
constexpr char ReadingText[] = "orvelisReadingText";

// The reading as a part of its chart: a text that holds the focus while the chart has it.
class TReadingPart : public QAccessibleInterface
{
public:
    explicit TReadingPart(QWidget& chart) : m_chart(chart) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_chart.window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&m_chart); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Each part keeps the reading it took the focus with, so that the one before still says its own.
    void Keep(const QString& reading) { m_reading = reading; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_reading : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(m_chart.mapToGlobal(QPoint(0, 0)), m_chart.size()); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_chart.hasFocus();
        state.readOnly = true;
        return state;
    }

private:
    QWidget& m_chart;
    QString m_reading;
};

// Two parts for each chart, kept as long as the chart, that take turns: a screen reader speaks a part that
// takes the focus only when it is another than the one that had it.
constexpr char ReadingTurn[] = "orvelisReadingTurn";

QAccessibleInterface* PartOf(QWidget& chart)
{
    static QHash<QWidget*, std::pair<QAccessible::Id, QAccessible::Id>> parts;
    auto known = parts.constFind(&chart);
    if (known == parts.constEnd()) {
        const QAccessible::Id first = QAccessible::registerAccessibleInterface(new TReadingPart(chart));
        const QAccessible::Id second = QAccessible::registerAccessibleInterface(new TReadingPart(chart));
        known = parts.insert(&chart, {first, second});
        QObject::connect(&chart, &QObject::destroyed, [&chart, first, second] {
            parts.remove(&chart);
            QAccessible::deleteAccessibleInterface(first);
            QAccessible::deleteAccessibleInterface(second);
        });
    }
    return QAccessible::accessibleInterface(chart.property(ReadingTurn).toBool() ? known->second
                                                                                 : known->first);
}

QAccessibleInterface* ReadingInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(Readable).toBool()) {
        return nullptr;
    }
    return new TReadingAccessible(*widget);
}

} // namespace

TReadingAccessible::TReadingAccessible(QWidget& chart) : QAccessibleWidget(&chart, QAccessible::Chart) {}

QString TReadingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return widget()->property(ReadingText).toString();
    }
    return QAccessibleWidget::text(t);
}

int TReadingAccessible::childCount() const
{
    return widget()->property(ReadingText).isValid() ? 1 : 0;
}

QAccessibleInterface* TReadingAccessible::child(int index) const
{
    return index == 0 && childCount() == 1 ? PartOf(*widget()) : nullptr;
}

int TReadingAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return childCount() == 1 && child == PartOf(*widget()) ? 0 : -1;
}

void* TReadingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant TReadingAccessible::currentValue() const
{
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
    chart.setProperty(ReadingLow, low);
    chart.setProperty(ReadingHigh, high);
    chart.setProperty(ReadingAt, at);
    chart.setProperty(ReadingText, reading);
    chart.setProperty(ReadingTurn, !chart.property(ReadingTurn).toBool());
    static_cast<TReadingPart*>(PartOf(chart))->Keep(reading);
    chart.setAccessibleName(name + QStringLiteral(": ") + reading);
    QAccessibleValueChangeEvent valued(&chart, at);
    QAccessible::updateAccessibility(&valued);
    if (chart.hasFocus()) {
        QAccessibleEvent focused(&chart, QAccessible::Focus);
        focused.setChild(0);
        QAccessible::updateAccessibility(&focused);
    }
}

} // namespace orvelis

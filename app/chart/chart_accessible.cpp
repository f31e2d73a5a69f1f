// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_accessible.h"

#include "app/chart/chart.h"
#include "app/chart/readout_accessible.h"

namespace orvelis::chart {
namespace {

// A main chart tells its readout; any other readable view is a chart by role, with the name and description
// it is given, rather than the graphics view it is drawn on.
QAccessibleInterface* ChartInterface(const QString& className, QObject* object)
{
    // Qt calls the factory with the object's class name and then with each base class's name, so
    // this first test catches a TChart itself and gives it the interface that tells its readout.
    if (className == QLatin1String(TChart::staticMetaObject.className())) {
        return new TChartAccessible(*static_cast<TChart*>(object));
    }
    if (className == QLatin1String(TReadableView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<TReadableView*>(object), QAccessible::Chart);
    }
    // Returning null leaves the object to Qt's other factories and its own interfaces.
    return nullptr;
}

QString Spoken(const TChartReading& reading)
{
    // Two readout lines "a" and "b" are spoken as "a, b".
    return reading.Text.join(QStringLiteral(", "));
}

// A number of the chart's reading, or none while no readout is shown.
template <class Pick> QVariant FromReading(const TChart& chart, Pick pick)
{
    const std::optional<TChartReading>& reading = chart.Reading();
    return reading ? QVariant(pick(*reading)) : QVariant();
}

double Moment(const TChartReading& reading)
{
    return reading.At;
}

} // namespace

TChartAccessible::TChartAccessible(TChart& chart) : QAccessibleWidget(&chart, QAccessible::Chart) {}

TChartAccessible::~TChartAccessible()
{
    // The child lives in Qt's accessibility cache under its own id, so it is removed here and not
    // with the members.
    DropReadout();
}

const TChart& TChartAccessible::Chart() const
{
    // The widget is always the TChart handed to the constructor.
    return *static_cast<const TChart*>(widget());
}

QString TChartAccessible::text(QAccessible::Text t) const
{
    const std::optional<TChartReading>& reading = Chart().Reading();
    if (t == QAccessible::Value) {
        return reading ? Spoken(*reading) : QString();
    }
    const QString text = QAccessibleWidget::text(t);
    // Only the name gains the lines, e.g. a name "Flow" with lines "a" and "b" becomes "Flow: a,
    // b"; every other text is the widget's own.
    if (t != QAccessible::Name || !reading) {
        return text;
    }
    return text + QStringLiteral(": ") + Spoken(*reading);
}

int TChartAccessible::childCount() const
{
    // Asking for the readout also rebuilds it when the reading changed, so the count follows the
    // chart without a separate notice.
    return Readout() != nullptr ? 1 : 0;
}

QAccessibleInterface* TChartAccessible::child(int index) const
{
    return index == 0 ? Readout() : nullptr;
}

int TChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A null child never counts as the readout.
    return child != nullptr && child == Readout() ? 0 : -1;
}

QAccessibleInterface* TChartAccessible::focusChild() const
{
    // The focus passes to the readout only while the chart widget itself has the keyboard focus.
    return Chart().hasFocus() ? Readout() : nullptr;
}

QAccessibleInterface* TChartAccessible::Readout() const
{
    // The whole reading is compared (moment, span in view and lines), so any change replaces the
    // child with a new one.
    if (m_readoutOf != Chart().Reading()) {
        DropReadout();
        m_readoutOf = Chart().Reading();
        if (m_readoutOf) {
            // The cache owns the new interface; only its id is kept.
            m_readoutId = QAccessible::registerAccessibleInterface(
                new TReadoutAccessible(*widget(), m_readoutOf->Text));
        }
    }
    // Looked up by id each time, since the cache may have dropped the interface meanwhile.
    return QAccessible::accessibleInterface(m_readoutId);
}

// At the program's end the cache may have deleted the child before the chart's interface.
void TChartAccessible::DropReadout() const
{
    if (m_readoutId != 0 && QAccessible::accessibleInterface(m_readoutId) != nullptr) {
        QAccessible::deleteAccessibleInterface(m_readoutId);
    }
    // The id is forgotten even when the cache had already dropped the child.
    m_readoutId = 0;
}

void* TChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the value interface is added; every other type is answered by the widget's
    // implementation.
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant TChartAccessible::currentValue() const
{
    return FromReading(Chart(), Moment);
}

QVariant TChartAccessible::maximumValue() const
{
    return FromReading(Chart(), [](const TChartReading& reading) { return reading.View.Max; });
}

QVariant TChartAccessible::minimumValue() const
{
    return FromReading(Chart(), [](const TChartReading& reading) { return reading.View.Min; });
}

void InstallChartAccessibility()
{
    QAccessible::installFactory(ChartInterface);
}

void AnnounceReading(TChart& chart)
{
    QAccessibleEvent named(&chart, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent valued(&chart, FromReading(chart, Moment));
    QAccessible::updateAccessibility(&valued);
    if (chart.hasFocus()) {
        QAccessibleEvent focused(&chart, QAccessible::Focus);
        // Child 0 is the readout for the new reading, made when the client asks for it; -1 sends
        // the focus back to the chart once no reading is shown.
        focused.setChild(chart.Reading() ? 0 : -1);
        QAccessible::updateAccessibility(&focused);
    }
}

} // namespace orvelis::chart

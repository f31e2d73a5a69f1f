/*
 * Shows one shared readout on an altitude chart and an azimuth chart. Pointing at either chart, or
 * keying through it, picks a sample of the altitude line, and both charts then show that sample's
 * time, altitude and azimuth as the same text. Only samples whose time lies within that chart's
 * bottom-axis span are picked from, so a zoomed chart reads only what it shows. m_shown holds the
 * index of the sample shown and is cleared by Hide, which also runs when the pointer leaves a
 * chart. The azimuth comes from whichever of the before-noon and after-noon lines has a point at
 * exactly that time.
 */
#include "app/day_readout.h"

#include "app/chart/chart.h"

#include <cmath>

namespace orvelis {

TDayReadout::TDayReadout(TChart& altitudeChart, TChart& azimuthChart, const TLineSeries& altitude,
                         const TLineSeries& beforeNoon, const TLineSeries& afterNoon,
                         char32_t decimalSeparator)
    : m_altitudeChart(altitudeChart), m_azimuthChart(azimuthChart), m_altitude(altitude),
      m_beforeNoon(beforeNoon), m_afterNoon(afterNoon), m_separator(decimalSeparator)
{
    for (TChart* chart : {&altitudeChart, &azimuthChart}) {
        // The chart is captured so that the handler searches that chart's own visible span.
        connect(chart, &TChart::pointedAt, this, [this, chart](double x) { PointedAt(*chart, x); });
        connect(chart, &TChart::pointerLeft, this, &TDayReadout::Hide);
        connect(chart, &TChart::readoutKey, this, [this, chart](int key) { Key(*chart, key); });
    }
}

void TDayReadout::Hide()
{
    m_shown.reset();
    m_altitudeChart.HideReadout();
    m_azimuthChart.HideReadout();
}

QStringList TDayReadout::Text(int index) const
{
    const double t = m_altitude.X(index);
    // The separator becomes a one-character string, so a time of 13.5 reads "13,5 ч" under a comma
    // locale.
    const QString separator = QString::fromUcs4(&m_separator, 1);
    return {QString::number(t, 'f', 1).replace(QLatin1Char('.'), separator) + QStringLiteral(" ч"),
            QStringLiteral("высота ") + Degrees(m_altitude.Y(index)),
            QStringLiteral("азимут ") + Degrees(AzimuthAt(t))};
}

void TDayReadout::PointedAt(TChart& chart, double x)
{
    const QList<int> inView = InView(chart);
    if (inView.isEmpty()) {
        Hide();
        return;
    }
    // The strict comparison keeps the earlier sample on a tie.
    int nearest = inView.front();
    for (const int index : inView)
        if (std::abs(m_altitude.X(index) - x) < std::abs(m_altitude.X(nearest) - x))
            nearest = index;
    Show(nearest);
}

void TDayReadout::Key(TChart& chart, int key)
{
    const QList<int> inView = InView(chart);
    if (key == Qt::Key_Escape || inView.isEmpty()) {
        Hide();
        return;
    }
    // The position of the shown sample among those in view, or -1 when none is shown or it has
    // left the view.
    const qsizetype at = m_shown ? inView.indexOf(*m_shown) : -1;
    const qsizetype last = inView.size() - 1;
    qsizetype next = 0;
    // End goes to the last sample. Right and Left step and stop at the ends, and start from the
    // first or the last when nothing in view is shown. Any other key, Home included, goes to the
    // first.
    if (key == Qt::Key_End)
        next = last;
    else if (key == Qt::Key_Right)
        next = at < 0 ? 0 : std::min(at + 1, last);
    else if (key == Qt::Key_Left)
        next = at < 0 ? last : std::max<qsizetype>(at - 1, 0);
    Show(inView[next]);
}

void TDayReadout::Show(int index)
{
    m_shown = index;
    const double t = m_altitude.X(index);
    const QStringList text = Text(index);
    m_altitudeChart.ShowReadout(t, {m_altitude.Y(index)}, text);
    const std::optional<double> azimuth = AzimuthAt(t);
    // Without an azimuth point at this time, the azimuth chart gets the text and no value.
    m_azimuthChart.ShowReadout(t, azimuth ? QList<double>{*azimuth} : QList<double>{}, text);
}

QList<int> TDayReadout::InView(TChart& chart) const
{
    const orvelis::chart::TAxisSpan view = chart.BottomAxisSpan();
    QList<int> indices;
    for (int i = 0; i < m_altitude.Count(); ++i)
        if (m_altitude.X(i) >= view.Min && m_altitude.X(i) <= view.Max)
            indices.append(i);
    return indices;
}

std::optional<double> TDayReadout::AzimuthAt(double t) const
{
    // Both the altitude and the azimuth point of a sample carry its time exactly.
    for (const TLineSeries* line : {&m_beforeNoon, &m_afterNoon})
        for (int i = 0; i < line->Count(); ++i)
            if (line->X(i) == t)
                return line->Y(i);
    return std::nullopt;
}

QString TDayReadout::Degrees(std::optional<double> value) const
{
    // Without a value the line says "нет значения"; otherwise it has two decimals with the
    // regional separator, as in "57,40°".
    if (!value)
        return QStringLiteral("нет значения");
    const QString separator = QString::fromUcs4(&m_separator, 1);
    return QString::number(*value, 'f', 2).replace(QLatin1Char('.'), separator) + QStringLiteral("°");
}

} // namespace orvelis

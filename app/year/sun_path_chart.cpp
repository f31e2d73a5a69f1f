// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/sun_path_chart.h"

#include "app/chart/axis_number_format.h"
#include "app/chart/chart_look.h"
#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/locale/regional_format.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QtCharts/QPolarChart>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvelis {
namespace {

constexpr double FullTurn = 360;
constexpr double Horizon = 90; // degrees from the zenith
constexpr double AzimuthStep = 30;
constexpr double ZenithStep = 15;
// The pointer reads the nearest sample no farther than this, in pixels.
constexpr double ReadingReach = 24;
// Hour labels of two paths this close on the diagram, in degrees, would be drawn over each other.
constexpr double LabelNearness = 2;
// From a dot to the middle of its hour's label, in pixels.
constexpr double LabelDistance = 11;
// From the line to north to the altitude scale's labels' far edge, beyond their own width, in pixels.
constexpr double ScaleGap = 8;

const std::array<QColor, 4> NotedColours{QColor(0, 150, 0), QColor(255, 0, 0), QColor(220, 110, 0),
                                         QColor(0, 0, 255)};
const QColor PlottedColour(0, 0, 0);

QCategoryAxis* Axis(QPolarChart& chart, QPolarChart::PolarOrientation orientation, double end)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(0, end);
    axis->setStartValue(0);
    // Styled before the chart takes it, so that the theme's font is never looked up.
    chart::StyleAxis(*axis);
    chart.addAxis(axis, orientation);
    return axis;
}

void Relabel(QCategoryAxis& axis, const std::vector<std::pair<double, QString>>& labels)
{
    for (const QString& old : axis.categoriesLabels()) {
        axis.remove(old);
    }
    for (const auto& [value, label] : labels) {
        axis.append(label, value);
    }
}

// Around: the four points of the compass and the degrees between them.
std::vector<std::pair<double, QString>> AzimuthLabels(const QLocale& locale)
{
    static const std::array<const char*, 4> compass{"С", "В", "Ю", "З"};
    std::vector<std::pair<double, QString>> labels;
    for (double azimuth = AzimuthStep; azimuth <= FullTurn; azimuth += AzimuthStep) {
        const double quarter = std::fmod(azimuth, 90);
        const auto point = static_cast<std::size_t>(azimuth / 90) % compass.size();
        labels.emplace_back(azimuth, quarter == 0 ? QString::fromUtf8(compass[point])
                                                  : chart::FormatAxisNumber(azimuth, locale));
    }
    return labels;
}

// Outwards: the altitude of each ring, down to the horizon's 0.
std::vector<std::pair<double, QString>> AltitudeLabels(const QLocale& locale)
{
    std::vector<std::pair<double, QString>> labels;
    for (double fromZenith = ZenithStep; fromZenith <= Horizon; fromZenith += ZenithStep) {
        labels.emplace_back(fromZenith, chart::FormatAxisNumber(Horizon - fromZenith, locale));
    }
    return labels;
}

QString PathName(const TSunPath& path, bool plotted)
{
    return plotted ? QStringLiteral("построено: ") + DateText(path.DayNumber) : DateText(path.DayNumber);
}

bool NeverAbove(const std::vector<solar::TPathSample>& samples)
{
    return std::none_of(samples.begin(), samples.end(), [](const solar::TPathSample& sample) {
        return sample.Altitude && *sample.Altitude >= 0;
    });
}

// The legend's name of each path, the plotted day's last. A path hidden under a later one that runs the same
// way has none: the later one names both, in the order drawn, the plotted day's own date left to its "built"
// name.
std::vector<QString> LegendNames(const std::vector<TSunPath>& paths)
{
    std::vector<QStringList> names(paths.size());
    const std::size_t plotted = paths.size() - 1;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        names[i] << PathName(paths[i], i == plotted);
        for (std::size_t later = plotted; later > i; --later) {
            if (SamePath(paths[i].Samples, paths[later].Samples)) {
                const bool ownDate = later == plotted && paths[i].DayNumber == paths[later].DayNumber;
                names[later] = (ownDate ? QStringList() : names[i]) + names[later];
                names[i].clear();
                break;
            }
        }
    }
    std::vector<QString> legends;
    for (const QStringList& name : names) {
        legends.push_back(name.join(QStringLiteral(", ")));
    }
    return legends;
}

// What an hour label must leave readable: the rim, beyond which the compass and the degrees stand, the
// altitude scale, and the labels placed before it.
struct TLabelRoom
{
    QPointF Centre; // the diagram's, in the chart's pixels
    double Radius;  // the horizon's
    QRectF Scale;   // the altitude scale's labels along the line to north
    QList<QRectF> Taken;

    bool Free(const QRectF& label) const
    {
        const QPointF far(
            std::max(std::abs(label.left() - Centre.x()), std::abs(label.right() - Centre.x())),
            std::max(std::abs(label.top() - Centre.y()), std::abs(label.bottom() - Centre.y())));
        if (std::hypot(far.x(), far.y()) > Radius || label.intersects(Scale)) {
            return false;
        }
        return std::none_of(Taken.begin(), Taken.end(),
                            [&](const QRectF& taken) { return taken.intersects(label); });
    }
};

// The room for labels on the diagram as the chart lays it out now.
TLabelRoom LabelRoom(QChart& chart, QCategoryAxis& zenithAxis)
{
    const QPointF centre = chart.mapToPosition({0, 0});
    const QPointF north = chart.mapToPosition({0, Horizon});
    // The scale's labels stand right of the line from the zenith to north, as wide as its widest.
    const QFontMetricsF metrics(zenithAxis.labelsFont());
    double widest = 0;
    for (const QString& label : zenithAxis.categoriesLabels()) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    const double radius = centre.y() - north.y();
    return {centre, radius, QRectF(centre.x(), north.y(), widest + ScaleGap, radius), {}};
}

} // namespace

TSunPathChart::TSunPathChart(const TRegionalFormat& format, QWidget* parent)
    : chart::TReadableChart(
          new QPolarChart,
          {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}, parent),
      m_format(format), m_azimuthAxis(Axis(static_cast<QPolarChart&>(*chart()),
                                           QPolarChart::PolarOrientationAngular, FullTurn)),
      m_zenithAxis(Axis(static_cast<QPolarChart&>(*chart()), QPolarChart::PolarOrientationRadial, Horizon)),
      m_series(*chart(), [this](QAbstractSeries& series) {
          series.attachAxis(m_azimuthAxis);
          series.attachAxis(m_zenithAxis);
      })
{
    // The paths are curves; smoothed, they read better than in steps.
    setRenderHint(QPainter::Antialiasing, true);
    QLegend& legend = *chart()->legend();
    legend.setAlignment(Qt::AlignBottom);
    legend.setFont(chart::AxisFont());
    legend.setLabelColor(Qt::black);
    SetNumberLocale(format.Locale());
    connect(chart(), &QChart::plotAreaChanged, this, [this] { PlaceHourLabels(); });
    connect(this, &chart::TReadableChart::pointedAt, this, &TSunPathChart::PointedAt);
    connect(this, &chart::TReadableChart::pointerLeft, this, &TSunPathChart::Hide);
    connect(this, &chart::TReadableChart::readoutKey, this, &TSunPathChart::Key);
}

void TSunPathChart::SetNumberLocale(const QLocale& locale)
{
    Relabel(*m_azimuthAxis, AzimuthLabels(locale));
    Relabel(*m_zenithAxis, AltitudeLabels(locale));
}

void TSunPathChart::ShowPaths(std::vector<TSunPath> paths, double latitude)
{
    Hide();
    m_pole = SkyPoint(0, latitude);
    m_paths = std::move(paths);
    m_pathLines.clear();
    m_series.Begin();
    m_legendNames = LegendNames(m_paths);
    m_belowHorizon.clear();
    m_withoutAzimuth.clear();
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        AddPath(i);
    }
    AddUndrawnEntry(QStringLiteral("под горизонтом"), m_belowHorizon);
    AddUndrawnEntry(QStringLiteral("азимут не вычисляется"), m_withoutAzimuth);
    m_series.End();
    m_hourLabels.clear();
    // The plotted day's hours first, so that they are the ones read where paths meet.
    for (std::size_t i = m_paths.size(); i-- > 0;) {
        AddHourLabels(i);
    }
    ShowHourLabels();
    // Laid out now, the legend's room included, so that places on the chart hold from here on.
    chart()->layout()->activate();
    PlaceHourLabels();
    Overlay().ChartChanged();
    AccountForChanges();
}

void TSunPathChart::AddPath(std::size_t index)
{
    const TSunPath& path = m_paths[index];
    const bool plotted = index + 1 == m_paths.size();
    const QColor colour = PathColour(index);
    QString legend = m_legendNames[index];
    const QPen pen(colour, plotted ? 3 : 2);
    QList<QLineSeries*> lines;
    for (const QList<QPointF>& points : SkyLines(path.Samples)) {
        QLineSeries& line = m_series.Line(legend);
        line.replace(points);
        line.setPen(pen);
        legend.clear(); // one entry a path
        lines << &line;
    }
    if (lines.isEmpty()) {
        (NeverAbove(path.Samples) ? m_belowHorizon : m_withoutAzimuth) << PathName(path, plotted);
    }
    m_pathLines.push_back(lines);
    QScatterSeries& dots = m_series.Dots(QString());
    dots.setMarkerSize(plotted ? 8 : 6);
    dots.setColor(colour);
    dots.setBorderColor(colour);
    QList<QPointF> hours;
    for (const THourDot& dot : HourDots(path.Samples)) {
        const solar::TPathSample& sample = path.Samples[dot.Sample];
        hours << SkyPoint(*sample.Azimuth, *sample.Altitude);
    }
    dots.replace(hours);
}

void TSunPathChart::AddUndrawnEntry(const QString& reason, const QStringList& dates)
{
    if (dates.isEmpty()) {
        return;
    }
    // One entry for the paths not drawn for one reason, with no stroke, as no line stands for them: the
    // legend keeps to one row.
    QLineSeries& none = m_series.Line(reason + QStringLiteral(": ") + dates.join(QStringLiteral(", ")));
    none.clear();
    none.setPen(QPen(Qt::transparent));
    none.setColor(Qt::transparent);
}

QColor TSunPathChart::PathColour(std::size_t index) const
{
    return index + 1 == m_paths.size() ? PlottedColour : NotedColours[index % NotedColours.size()];
}

void TSunPathChart::AddHourLabels(std::size_t index)
{
    const TSunPath& path = m_paths[index];
    for (const THourDot& dot : HourDots(path.Samples)) {
        const solar::TPathSample& sample = path.Samples[dot.Sample];
        const QPointF at = SkyPoint(*sample.Azimuth, *sample.Altitude);
        // Paths that nearly coincide, as the equinoxes' do, get the labels of the first only.
        const bool taken =
            std::any_of(m_hourLabels.begin(), m_hourLabels.end(), [&](const THourLabel& label) {
                return label.Hour == dot.Hour && SkyDistance(label.At, at) < LabelNearness;
            });
        if (!taken) {
            m_hourLabels.push_back({at, dot.Hour, PathColour(index)});
        }
    }
}

void TSunPathChart::ShowHourLabels()
{
    QFont font = chart::AxisFont();
    font.setBold(false);
    while (m_labelItems.size() < m_hourLabels.size()) {
        auto* item = new QGraphicsSimpleTextItem(chart()); // the chart owns it
        item->setFont(font);
        item->setZValue(10);
        m_labelItems.push_back(item);
    }
    for (std::size_t i = 0; i < m_labelItems.size(); ++i) {
        QGraphicsSimpleTextItem& item = *m_labelItems[i];
        item.setVisible(i < m_hourLabels.size());
        if (i < m_hourLabels.size()) {
            item.setText(QString::number(m_hourLabels[i].Hour));
            item.setBrush(m_hourLabels[i].Colour);
        }
    }
}

QList<QLineSeries*> TSunPathChart::PathLines(std::size_t path) const
{
    return m_pathLines.at(path);
}

void TSunPathChart::PlaceHourLabels()
{
    if (chart()->series().isEmpty()) {
        return;
    }
    TLabelRoom room = LabelRoom(*chart(), *m_zenithAxis);
    // Beside the dot, away from the celestial pole: a path is near enough a circle round it, so the label
    // lies across the path, towards the next path out, which lies farther than a label's reach. Where that
    // place is taken (by the rim's compass, the altitude scale or another label), towards the pole, then
    // along the path; a label with no free place is left out rather than drawn over another.
    const QPointF pole = chart()->mapToPosition(m_pole);
    for (std::size_t i = 0; i < m_hourLabels.size(); ++i) {
        const QPointF dot = chart()->mapToPosition(m_hourLabels[i].At);
        const QPointF outward = dot - pole;
        const double length = std::hypot(outward.x(), outward.y());
        const QPointF across = length > 0 ? outward / length : QPointF(0, -1);
        const QPointF along(-across.y(), across.x());
        QGraphicsSimpleTextItem& item = *m_labelItems[i];
        const QRectF bounds = item.boundingRect();
        item.setVisible(false);
        for (const QPointF side : {across, -across, along, -along}) {
            const QPointF at = dot + side * LabelDistance - bounds.center();
            if (room.Free(bounds.translated(at))) {
                item.setPos(at);
                item.setVisible(true);
                room.Taken << bounds.translated(at);
                break;
            }
        }
    }
}

void TSunPathChart::resizeEvent(QResizeEvent* event)
{
    Hide();
    chart::TReadableChart::resizeEvent(event);
}

QPointF TSunPathChart::PlacePixel(TPathPlace place) const
{
    const solar::TPathSample& sample = m_paths[place.Path].Samples[place.Sample];
    return PixelOf(SkyPoint(*sample.Azimuth, *sample.Altitude));
}

QList<TPathPlace> TSunPathChart::PlacesAbove(std::size_t path) const
{
    QList<TPathPlace> places;
    const std::vector<solar::TPathSample>& samples = m_paths[path].Samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (AboveHorizon(samples[i])) {
            places.append({path, i});
        }
    }
    return places;
}

void TSunPathChart::PointedAt(QPoint at)
{
    std::optional<TPathPlace> nearest;
    double best = ReadingReach;
    for (std::size_t path = 0; path < m_paths.size(); ++path) {
        for (const TPathPlace& place : PlacesAbove(path)) {
            const double distance =
                std::hypot(PlacePixel(place).x() - at.x(), PlacePixel(place).y() - at.y());
            if (distance <= best) {
                best = distance;
                nearest = place;
            }
        }
    }
    if (nearest) {
        Show(*nearest);
    } else {
        Hide();
    }
}

void TSunPathChart::Key(int key)
{
    if (m_paths.empty()) {
        return;
    }
    // The plotted day's path first.
    std::size_t path = m_shown ? m_shown->Path : m_paths.size() - 1;
    if (m_shown && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        path = (path + (key == Qt::Key_PageDown ? 1 : m_paths.size() - 1)) % m_paths.size();
    }
    const QList<TPathPlace> places = PlacesAbove(path);
    if (places.isEmpty()) {
        Hide();
        return;
    }
    const qsizetype at = m_shown && m_shown->Path == path ? places.indexOf(*m_shown) : -1;
    const qsizetype last = places.size() - 1;
    qsizetype next = 0;
    if (key == Qt::Key_End) {
        next = last;
    } else if (key == Qt::Key_Right) {
        next = at < 0 ? 0 : std::min(at + 1, last);
    } else if (key == Qt::Key_Left) {
        next = at < 0 ? last : std::max<qsizetype>(at - 1, 0);
    }
    Show(places[next]);
}

void TSunPathChart::Show(TPathPlace place)
{
    m_shown = place;
    const TSunPath& path = m_paths[place.Path];
    const solar::TPathSample& sample = path.Samples[place.Sample];
    const QPointF at = PlacePixel(place);
    ShowReadout({{at, at},
                 {at},
                 {DateText(path.DayNumber), QStringLiteral("время %1 ч").arg(m_format.Fixed(sample.T, 1)),
                  QStringLiteral("высота ") + AngleText(*sample.Altitude, m_format),
                  QStringLiteral("азимут ") + AngleText(*sample.Azimuth, m_format)}});
}

void TSunPathChart::Hide()
{
    m_shown.reset();
    HideReadout();
}

} // namespace orvelis

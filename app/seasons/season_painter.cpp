// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace orvelis {
namespace {

// Colours from a palette chosen to stay apart for red-, green- and blue-blind eyes; each line has a pattern
// of its own besides. The lit half is a pale yellow, the dark half a deep blue: light and dark in grey as
// well.
const QColor Paper(255, 255, 255);
const QColor Ink(0, 0, 0);
const QColor LitSide(255, 242, 168);
const QColor DarkSide(38, 53, 82);
const QColor SunColour(230, 159, 0);
const QColor TropicColour(213, 94, 0);
const QColor PolarColour(0, 114, 178);
const QColor ObserverColour(0, 158, 115);
const QColor OrbitColour(110, 110, 110);

constexpr double LineWidth = 3;

// A circle's look: its colour and its pattern.
struct TCircleLook
{
    QColor Colour;
    Qt::PenStyle Style;
};

const TCircleLook EquatorLook{Ink, Qt::SolidLine};
const TCircleLook TropicLook{TropicColour, Qt::DashLine};
const TCircleLook PolarLook{PolarColour, Qt::DashDotLine};
const TCircleLook ObserverLook{ObserverColour, Qt::SolidLine};

QFont Scaled(const QFont& font, double factor, bool bold)
{
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * factor);
    } else {
        scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    }
    scaled.setBold(bold);
    return scaled;
}

// A panel's title is in the painter's font made larger and bold.
QFont TitleFont(const QFont& font)
{
    return Scaled(font, 1.1, true);
}

// The height a panel's title takes at the panel's top.
double TitleHeight(QPainter& painter)
{
    const QFont font = painter.font();
    painter.setFont(TitleFont(font));
    const double height = QFontMetricsF(painter.font()).height() * 1.4;
    painter.setFont(font);
    return height;
}

// A square as large as fits `area`, at its centre.
QRectF Square(const QRectF& area)
{
    const double side = std::min(area.width(), area.height());
    return {area.center().x() - side / 2, area.center().y() - side / 2, side, side};
}

// Flat ends and bevelled joins: round ones cost each dash of a patterned line two curves.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return {colour, width, style, Qt::FlatCap, Qt::BevelJoin};
}

void Disc(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& edge)
{
    painter.setPen(Pen(edge, 2));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// A white casing, drawn under a line where it crosses the dark half, so that it stands out there as on the
// lit half. Opaque: a translucent casing costs a third of the frame more.
void Casing(QPainter& painter, const QPolygonF& line, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(Paper, width + 3));
    painter.drawPolyline(line);
}

void Line(QPainter& painter, const QPolygonF& line, const TCircleLook& look, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(look.Colour, width, look.Style));
    painter.drawPolyline(line);
}

void Arrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    painter.setPen(Pen(colour, LineWidth));
    painter.drawLine(from, to);
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    const double head = 9;
    painter.setBrush(colour);
    painter.drawPolygon(
        QPolygonF{to, to - along * head + across * head / 2, to - along * head - across * head / 2});
}

void Text(QPainter& painter, const QRectF& box, int flags, const QString& text, const QColor& colour = Ink)
{
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

void PanelTitle(QPainter& painter, const QRectF& panel, const QString& title)
{
    const QFont font = painter.font();
    painter.setFont(TitleFont(font));
    Text(painter, panel, Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setFont(font);
}

// A text box of the given size beside `at`, on the side `flags` name.
QRectF Beside(QPointF at, QSizeF size, int flags, double gap)
{
    double x = at.x() - size.width() / 2;
    double y = at.y() - size.height() / 2;
    if ((flags & Qt::AlignLeft) != 0) {
        x = at.x() + gap;
    } else if ((flags & Qt::AlignRight) != 0) {
        x = at.x() - gap - size.width();
    }
    if ((flags & Qt::AlignTop) != 0) {
        y = at.y() + gap;
    } else if ((flags & Qt::AlignBottom) != 0) {
        y = at.y() - gap - size.height();
    }
    return {{x, y}, size};
}

void Label(QPainter& painter, QPointF at, int side, const QString& text, double gap = 10)
{
    const QSizeF size = QFontMetricsF(painter.font()).size(0, text) + QSizeF(2, 0);
    Text(painter, Beside(at, size, side, gap), Qt::AlignCenter, text);
}

// The planet seen from above: its lit half towards the Sun, the north end of its axis a dot at the end of a
// line as long as the axis leans.
void SmallPlanet(QPainter& painter, QPointF at, double radius, QPointF sunward, QPointF axis)
{
    Disc(painter, at, radius, DarkSide, Ink);
    const double toward = std::atan2(-sunward.y(), sunward.x()) * 180 / M_PI;
    painter.setBrush(LitSide);
    painter.drawPie(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                    static_cast<int>(std::lround((toward - 90) * 16)), 180 * 16);
    const QPointF north = at + axis * radius * 2.2;
    painter.setPen(Pen(Ink, LineWidth));
    painter.drawLine(at - axis * radius * 2.2, north);
    Disc(painter, north, 3.5, Ink, Ink);
}

// The orbit's square in its panel, under the panel's title and above the note "не в масштабе", and the
// orbit's radius in it.
struct TOrbitFrame
{
    QRectF Square;
    QPointF Centre;
    double Radius;
};

TOrbitFrame OrbitFrame(QPainter& painter, const QRectF& panel)
{
    const double titleHeight = TitleHeight(painter);
    const double noteHeight = QFontMetricsF(painter.font()).height() * 1.4;
    const QRectF square = Square(panel.adjusted(0, titleHeight, 0, -noteHeight));
    return {square, square.center(), square.width() * 0.30};
}

QPointF OnOrbit(const TOrbitFrame& frame, const TOrbitPoint& p)
{
    return frame.Centre + QPointF(p.X, -p.Y) * frame.Radius;
}

QPointF AxisSeenFromAbove(const TOrbitPicture& orbit)
{
    return {orbit.Axis.X, -orbit.Axis.Y};
}

// The orbit's panel but for the planet: its title and note, the orbit, the Sun and the four marks.
void PaintOrbitStill(QPainter& painter, const QRectF& panel, const TOrbitPicture& orbit,
                     const TSeasonLabels& labels)
{
    PanelTitle(painter, panel, QStringLiteral("Орбита: вид с севера"));
    Text(painter, panel, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("не в масштабе"), OrbitColour);

    const TOrbitFrame frame = OrbitFrame(painter, panel);
    const QPointF centre = frame.Centre;
    const double radius = frame.Radius;
    const double side = frame.Square.width();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(OrbitColour, 2));
    painter.drawEllipse(centre, radius, radius);
    // The way the planet goes, counter-clockwise.
    const QPointF from = centre + QPointF(std::cos(0.55), -std::sin(0.55)) * radius;
    const QPointF to = centre + QPointF(std::cos(0.75), -std::sin(0.75)) * radius;
    Arrow(painter, from, to, OrbitColour);
    Disc(painter, centre, side * 0.05, SunColour, Ink);
    Label(painter, centre, Qt::AlignTop, QStringLiteral("Солнце"), side * 0.05 + 4);

    const int sides[] = {Qt::AlignTop, Qt::AlignLeft, Qt::AlignTop, Qt::AlignLeft};
    const double small = side * 0.028;
    for (std::size_t k = 0; k < orbit.Marks.size(); ++k) {
        const QPointF at = OnOrbit(frame, orbit.Marks[k].Place);
        SmallPlanet(painter, at, small, centre - at, AxisSeenFromAbove(orbit));
        Label(painter, at, sides[k], labels.MarkNames[k], small * 2.4);
    }
}

// The planet at the day's place, its line to the Sun.
void PaintPlanet(QPainter& painter, const QRectF& panel, const TOrbitPicture& orbit)
{
    const TOrbitFrame frame = OrbitFrame(painter, panel);
    const QPointF planet = OnOrbit(frame, orbit.Planet);
    painter.setPen(Pen(ObserverColour, LineWidth, Qt::DotLine));
    painter.drawLine(frame.Centre, planet);
    SmallPlanet(painter, planet, frame.Square.width() * 0.045, frame.Centre - planet,
                AxisSeenFromAbove(orbit));
}

// The segments of a ring on the side of the globe facing the viewer, or on the far side, as polylines.
std::vector<QPolygonF> Runs(const TParallel& ring, const std::function<bool(const TGlobePoint&)>& in,
                            const std::function<QPointF(const TGlobePoint&)>& place)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    const std::size_t count = ring.size();
    // Start where a run begins, so that no run is cut at the ring's seam.
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in(ring[i]) && in(ring[(i + 1) % count])) {
            start = (i + 1) % count;
            break;
        }
    }
    for (std::size_t n = 0; n <= count; ++n) {
        const TGlobePoint& point = ring[(start + n) % count];
        if (in(point)) {
            run << place(point);
        } else if (!run.isEmpty()) {
            run << place(point); // up to the first point beyond, so that runs meet
            runs.push_back(run);
            run.clear();
        }
    }
    if (run.size() > 1) {
        runs.push_back(run);
    }
    return runs;
}

bool Front(const TGlobePoint& p)
{
    return p.Depth >= 0;
}

// The part of a ring on the near side that `in` picks, cased where it lies on the dark half.
void PaintFront(QPainter& painter, const TParallel& ring, const TCircleLook& look, double width,
                const std::function<bool(const TGlobePoint&)>& in,
                const std::function<QPointF(const TGlobePoint&)>& place)
{
    for (const QPolygonF& run : Runs(
             ring, [&in](const TGlobePoint& p) { return in(p) && !Lit(p); }, place)) {
        Casing(painter, run, width);
    }
    for (const QPolygonF& run : Runs(ring, in, place)) {
        Line(painter, run, look, width);
    }
}

void PaintRing(QPainter& painter, const TParallel& ring, const TCircleLook& look,
               const std::function<QPointF(const TGlobePoint&)>& place)
{
    painter.setBrush(Qt::NoBrush);
    // The far side thin and faint, without its pattern, which would cost a frame more than all the rest.
    QColor faint = look.Colour;
    faint.setAlpha(110);
    painter.setPen(Pen(faint, 1.5));
    for (const QPolygonF& run : Runs(
             ring, [](const TGlobePoint& p) { return !Front(p); }, place)) {
        painter.drawPolyline(run);
    }
    PaintFront(painter, ring, look, LineWidth, Front, place);
}

// The observer's parallel: the lit arc strong, the dark one thin, the far side faint.
void PaintObserver(QPainter& painter, const TParallel& ring,
                   const std::function<QPointF(const TGlobePoint&)>& place)
{
    PaintRing(painter, ring, {ObserverLook.Colour, Qt::DotLine}, place);
    PaintFront(
        painter, ring, ObserverLook, 2.2 * LineWidth, [](const TGlobePoint& p) { return Lit(p) && Front(p); },
        place);
}

// The observer at the scene's time: black ringed in white where lit, white ringed in black in the dark,
// hollow on the far side.
void PaintObserverDot(QPainter& painter, QPointF at, const TGlobePoint& dot)
{
    const QColor fill = Lit(dot) ? Ink : Paper;
    const QColor edge = Lit(dot) ? Paper : Ink;
    if (Front(dot)) {
        Disc(painter, at, 8, fill, edge);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Pen(edge, 2.5, Qt::DashLine));
        painter.drawEllipse(at, 8, 8);
    }
}

void PaintLegend(QPainter& painter, const QRectF& box, const TSeasonLabels& labels)
{
    const TCircleLook looks[] = {EquatorLook, TropicLook, PolarLook, ObserverLook};
    const QFontMetricsF metrics(painter.font());
    const double row = metrics.height() * 1.2;
    for (std::size_t k = 0; k < labels.CircleNames.size(); ++k) {
        const double y = box.top() + row * (static_cast<double>(k) + 0.5);
        const double width = k == 3 ? 2.2 * LineWidth : LineWidth;
        Line(painter, QPolygonF{{box.left(), y}, {box.left() + 36, y}}, looks[k], width);
        Text(painter, QRectF(box.left() + 46, y - row / 2, box.width() - 46, row),
             Qt::AlignLeft | Qt::AlignVCenter, labels.CircleNames[k]);
    }
}

// The globe's square in its panel, under the panel's title and above the legend, the globe's centre and
// radius in it, and the legend's box.
struct TGlobeFrame
{
    QRectF Square;
    QPointF Centre;
    double Radius;
    QRectF Legend;
};

TGlobeFrame GlobeFrame(QPainter& painter, const QRectF& panel)
{
    const double titleHeight = TitleHeight(painter);
    const double legendHeight = QFontMetricsF(painter.font()).height() * 1.2 * 4 + 6;
    const QRectF square = Square(panel.adjusted(0, titleHeight, 0, -legendHeight));
    return {square, square.center() + QPointF(square.width() * 0.08, 0), square.width() * 0.36,
            QRectF(panel.left() + 8, panel.bottom() - legendHeight, panel.width() - 8, legendHeight)};
}

// The globe's panel as it is at every date: its title, the lit and the dark half, the Sun's light.
void PaintGlobeStill(QPainter& painter, const QRectF& panel)
{
    PanelTitle(painter, panel, QStringLiteral("Планета сбоку: свет Солнца слева"));

    const TGlobeFrame frame = GlobeFrame(painter, panel);
    const QPointF centre = frame.Centre;
    const double radius = frame.Radius;
    // The lit half faces the Sun; the terminator between the halves is seen edge on.
    Disc(painter, centre, radius, DarkSide, Ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LitSide);
    painter.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                    180 * 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(Ink, 2));
    painter.drawEllipse(centre, radius, radius);

    for (int k = -1; k <= 1; ++k) {
        const double y = centre.y() + k * radius * 0.45;
        const double left = frame.Square.left() + 2;
        Arrow(painter, {left, y}, {centre.x() - radius * 1.08 - 2, y}, SunColour);
    }
    Label(painter, {frame.Square.left() + radius * 0.3, centre.y() - radius * 0.45}, Qt::AlignBottom,
          QStringLiteral("свет"), 6);
}

// What the day draws on the globe: its circles, its axis and poles, the subsolar point, the observer and the
// legend of the circles.
void PaintGlobeDay(QPainter& painter, const QRectF& panel, const TGlobePicture& globe,
                   const TSeasonLabels& labels)
{
    const QFont font = painter.font();
    const TGlobeFrame frame = GlobeFrame(painter, panel);
    const auto place = [&](const TGlobePoint& p) { return frame.Centre + QPointF(p.X, -p.Y) * frame.Radius; };

    PaintRing(painter, globe.Equator, EquatorLook, place);
    PaintRing(painter, globe.NorthTropic, TropicLook, place);
    PaintRing(painter, globe.SouthTropic, TropicLook, place);
    PaintRing(painter, globe.NorthPolarCircle, PolarLook, place);
    PaintRing(painter, globe.SouthPolarCircle, PolarLook, place);
    PaintObserver(painter, globe.Observer, place);

    // The axis, beyond the poles, its north end named.
    const QPointF north = place(globe.NorthPole);
    const QPointF south = place(globe.SouthPole);
    const QPointF beyond = (north - south) * 0.12;
    painter.setPen(Pen(Paper, LineWidth + 3));
    painter.drawLine(south - beyond, north + beyond);
    painter.setPen(Pen(Ink, LineWidth));
    painter.drawLine(south - beyond, north + beyond);
    Disc(painter, north, 4, Ink, Paper);
    Disc(painter, south, 4, Ink, Paper);
    painter.setFont(Scaled(font, 1.0, true));
    Label(painter, north + beyond, Qt::AlignBottom, QStringLiteral("С"), 4);
    Label(painter, south - beyond, Qt::AlignTop, QStringLiteral("Ю"), 4);
    painter.setFont(font);

    const QPointF subsolar = place(globe.Subsolar);
    painter.setPen(Pen(Ink, 2));
    painter.setBrush(SunColour);
    painter.drawPolygon(QPolygonF{subsolar + QPointF(0, -9), subsolar + QPointF(9, 0),
                                  subsolar + QPointF(0, 9), subsolar + QPointF(-9, 0)});
    PaintObserverDot(painter, place(globe.ObserverDot), globe.ObserverDot);

    PaintLegend(painter, frame.Legend, labels);
}

// The numbers in two columns, the first half of the lines on the left, each line wrapped at its column's
// width where it must.
struct TNumberColumns
{
    QString Left, Right;
};

TNumberColumns NumberColumns(const QStringList& lines)
{
    const qsizetype half = (lines.size() + 1) / 2;
    return {lines.mid(0, half).join(QLatin1Char('\n')), lines.mid(half).join(QLatin1Char('\n'))};
}

constexpr int NumberFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double NumbersHeight(const QFontMetricsF& metrics, const QStringList& lines, double width)
{
    const TNumberColumns columns = NumberColumns(lines);
    const QRectF column(0, 0, width / 2 - 8, 10000);
    return std::max(metrics.boundingRect(column, NumberFlags, columns.Left).height(),
                    metrics.boundingRect(column, NumberFlags, columns.Right).height());
}

void PaintNumbers(QPainter& painter, const QRectF& box, const QStringList& lines)
{
    const TNumberColumns columns = NumberColumns(lines);
    Text(painter, QRectF(box.left(), box.top(), box.width() / 2 - 8, box.height()), NumberFlags,
         columns.Left);
    Text(painter, QRectF(box.center().x(), box.top(), box.width() / 2 - 8, box.height()), NumberFlags,
         columns.Right);
}

} // namespace

TSeasonLayout SeasonLayout(QPainter& painter, const QRectF& area, const QStringList& numbers)
{
    TSeasonLayout layout;
    layout.Area = area;
    layout.Font = painter.font();
    layout.Inner = area.adjusted(12, 8, -12, -8);
    const QRectF& inner = layout.Inner;

    painter.setFont(Scaled(layout.Font, 1.25, true));
    const double captionHeight = QFontMetricsF(painter.font()).height() * 1.5;
    painter.setFont(Scaled(layout.Font, 1.1, false));
    const double numbersHeight = NumbersHeight(QFontMetricsF(painter.font()), numbers, inner.width()) + 8;
    painter.setFont(layout.Font);
    layout.Numbers = QRectF(inner.left(), inner.bottom() - numbersHeight, inner.width(), numbersHeight);

    const QRectF panels = inner.adjusted(0, captionHeight, 0, -numbersHeight - 6);
    const double half = panels.width() / 2;
    layout.Orbit = QRectF(panels.left(), panels.top(), half - 8, panels.height());
    layout.Globe = QRectF(panels.left() + half + 8, panels.top(), half - 8, panels.height());
    return layout;
}

void PaintSeasonsPaper(QPainter& painter, const TSeasonLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(layout.Area, Paper);
    painter.restore();
}

void PaintSeasonsStill(QPainter& painter, const TSeasonLayout& layout, const TOrbitPicture& orbit,
                       const TSeasonLabels& labels)
{
    PaintSeasonsPaper(painter, layout);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(layout.Font);
    PaintOrbitStill(painter, layout.Orbit, orbit, labels);
    PaintGlobeStill(painter, layout.Globe);
    painter.restore();
}

void PaintSeasonsMoving(QPainter& painter, const TSeasonLayout& layout, const TSeasonPicture& picture,
                        const TSeasonLabels& labels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Scaled(layout.Font, 1.25, true));
    Text(painter, layout.Inner, Qt::AlignHCenter | Qt::AlignTop, labels.Caption);
    painter.setFont(Scaled(layout.Font, 1.1, false));
    PaintNumbers(painter, layout.Numbers, labels.Numbers);
    painter.setFont(layout.Font);
    PaintPlanet(painter, layout.Orbit, picture.Orbit);
    PaintGlobeDay(painter, layout.Globe, picture.Globe, labels);
    painter.restore();
}

void PaintSeasons(QPainter& painter, const QRectF& area, const TSeasonPicture& picture,
                  const TSeasonLabels& labels)
{
    const TSeasonLayout layout = SeasonLayout(painter, area, labels.Numbers);
    PaintSeasonsStill(painter, layout, picture.Orbit, labels);
    PaintSeasonsMoving(painter, layout, picture, labels);
}

} // namespace orvelis

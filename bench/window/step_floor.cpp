// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for a key step: a window of the main window's client size with two Qt Charts views at the charts'
// sizes, each with two lines of a day's 121 points drawn as Orvelis draws them, over axes whose ranges never
// change. Each step replaces every line's points by those of the next day and runs the event loop until both
// views have repainted, so that only what no chart layer can avoid is timed: the lines handed over and drawn.
// Prints "floor-step-ms T" and "floor-step-ms-cpu T" per step, as orvelis_steps prints its steps.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int StepRuns = 201;
constexpr int Samples = 121;

struct TFloorChart
{
    QChartView* View;
    std::array<QLineSeries*, 2> Lines;
};

TFloorChart AddChart(QWidget& window, QRect place, std::array<int, 2> penWidths)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* bottom = new QValueAxis;
    auto* left = new QValueAxis;
    bottom->setRange(0, 24);
    left->setRange(-90, 360);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    TFloorChart made{new QChartView(chart, &window), {}};
    made.View->setRenderHint(QPainter::Antialiasing, false);
    made.View->setGeometry(place);
    for (std::size_t i = 0; i < made.Lines.size(); ++i) {
        auto* line = new QLineSeries;
        chart->addSeries(line);
        line->attachAxis(bottom);
        line->attachAxis(left);
        line->setPen(QPen(Qt::red, penWidths[i], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        made.Lines[i] = line;
    }
    return made;
}

// A day's curve, a sine that moves with the day as the Sun's height does.
QList<QPointF> DayPoints(int day, double amplitude, double offset)
{
    QList<QPointF> points;
    points.reserve(Samples);
    for (int i = 0; i < Samples; ++i) {
        const double hour = 24.0 * i / (Samples - 1);
        const double swing = amplitude * (1 + 0.1 * std::sin(2 * std::numbers::pi * day / 365));
        points.append({hour, offset + swing * std::sin(2 * std::numbers::pi * hour / 24)});
    }
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(692, 540);
    const TFloorChart top = AddChart(window, {152, 8, 529, 209}, {2, 3});
    const TFloorChart bottom = AddChart(window, {152, 224, 529, 305}, {2, 2});
    window.show();
    bench::TPaintWatch shown({&window, top.View->viewport(), bottom.View->viewport()}, nullptr);
    bench::TPaintWatch charts({top.View->viewport(), bottom.View->viewport()}, nullptr);
    QObject::connect(
        &shown, &bench::TPaintWatch::allPainted, &application,
        [&] {
            bench::MeasureRuns("floor-step-ms", StepRuns, charts, [&](int run) {
                top.Lines[0]->replace(DayPoints(run, 50, 0));
                top.Lines[1]->replace(DayPoints(run, 40, -10));
                bottom.Lines[0]->replace(DayPoints(run, 150, 180));
                bottom.Lines[1]->replace(DayPoints(run, 120, 160));
            });
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    return application.exec();
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the plot command keeps the charts busy: from clearing the four series, through adding a midsummer
// day's 121 + 121 + 61 + 60 points one at a time, to both charts drawn into images. The sampling of the
// Sun's path is included; it is a small part.
#include "tests/app/chart/sample_charts.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void DrawBoth(TSampleCharts& charts)
{
    QPixmap altitude = charts.Chart1.grab();
    QPixmap azimuth = charts.Chart2.grab();
    benchmark::DoNotOptimize(altitude);
    benchmark::DoNotOptimize(azimuth);
}

// A plot over the previous one, as on every press after the first.
void BM_ReplotAndDrawBothCharts(benchmark::State& state)
{
    TSampleCharts charts;
    charts.PlotMidsummer();
    DrawBoth(charts);
    for (auto _ : state) {
        charts.PlotMidsummer();
        DrawBoth(charts);
    }
}
BENCHMARK(BM_ReplotAndDrawBothCharts)->Unit(benchmark::kMillisecond);

// The first plot on charts that were drawn empty, as on the first press after start-up.
void BM_FirstPlotAndDrawBothCharts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto charts = std::make_unique<TSampleCharts>();
        DrawBoth(*charts);
        state.ResumeTiming();
        charts->PlotMidsummer();
        DrawBoth(*charts);
    }
}
BENCHMARK(BM_FirstPlotAndDrawBothCharts)->Unit(benchmark::kMillisecond);

// Adding the points alone, without drawing: what the lazy hand-over to Qt saves.
void BM_ReplotWithoutDrawing(benchmark::State& state)
{
    TSampleCharts charts;
    for (auto _ : state)
        charts.PlotMidsummer();
}
BENCHMARK(BM_ReplotWithoutDrawing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/sample_charts.h"

#include "app/window/series_sink.h"
#include "solar/input_checks.h"
#include "solar/solar_path.h"

namespace {

// Only this chart switches panning off; the azimuth chart keeps TChart's default.
void SetUpAltitudeChart(TChart& chart)
{
    chart.resize(529, 209);
    chart.setTitleText("TChart");
    chart.setTitleVisible(false);
    chart.setBottomAxisTitle("СОЛНЕЧНОЕ ВРЕМЯ, часы");
    chart.setLeftAxisTitle("НАД ГОРИЗОНТОМ, град");
    chart.setGradientVisible(true);
    chart.setGradientStartColor(QColor(0x80, 0x80, 0xFF));
    chart.setPanning(false);
}

void SetUpAzimuthChart(TChart& chart)
{
    chart.resize(529, 305);
    chart.setBottomAxisTitle("СОЛНЕЧНОЕ ВРЕМЯ, часы");
    chart.setLeftAxisTitle("АЗИМУТ, град");
    chart.setBackColor(QColor(0xFF, 0x80, 0xFF));
    chart.setMarginTop(0);
}

} // namespace

// The series pointers are set in the initialiser list from Chart1 and Chart2. This works because
// the charts are declared before the pointers and so are constructed first. The set-up calls run
// afterwards, on charts that already hold their series.
TSampleCharts::TSampleCharts()
    : Series1(Chart1.AddSeries(2)), Series2(Chart1.AddSeries(3)), Series3(Chart2.AddSeries(2)),
      Series4(Chart2.AddSeries(2))
{
    SetUpAltitudeChart(Chart1);
    SetUpAzimuthChart(Chart2);
}

void TSampleCharts::PlotMidsummer()
{
    solar::TSolarState state;
    // The texts give tilt 23.5, latitude 56.1 and day 22, with month 5 and '.' as the decimal
    // separator; the callback discards any message.
    solar::CheckInputs({"23.5", "56.1", "22", 5, U'.'}, state, [](const std::string&) {});
    // The sink receives SamplePath's output and places it in the four series in the order passed.
    orvelis::TSeriesSink sink(*Series1, *Series2, *Series3, *Series4);
    solar::SamplePath(state, sink);
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the year window "Солнце за год" in the real program, shown on screen: once, from its entry's command
// to its first paint, both year charts in it ("year-open-ms T", and "year-open-faults F", the pages the
// program's thread touched for the first time on the way); and with --commands also an accepted plot in
// the main window to the year charts repainted, of another date ("year-plot-ms T") and of another latitude
// ("year-place-ms T"), and a mouse move to the readout repainted, on the year charts ("year-readout-ms T")
// and on the sky diagram ("sky-readout-ms T"); and the same plot of another latitude and move on the year
// charts with another tilt compared ("year-place-compared-ms T", "year-readout-compared-ms T"). Each time
// comes with the CPU time the program's thread spent
// ("<name>-cpu T"). Exits non-zero when a run fails or a command shows a message.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include "app/window/form1.h"
#include "app/year/month_chart.h"
#include "app/year/sun_path_chart.h"
#include "app/year/year_entry.h"
#include "app/year/year_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr int PlotRuns = 201;
constexpr int ReadoutRuns = 201;

// Moves the pointer over the viewport to `at`, with no button held.
void MoveOver(QWidget& viewport, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&viewport, &move);
}

// A day's place on a year chart, halfway up.
QPoint DayPlace(orvelis::TMonthChart& chart, int day)
{
    const orvelis::chart::TAxisSpan span = chart.LeftSpan();
    return chart.PixelOf({static_cast<double>(day), (span.Min + span.Max) / 2}).toPoint();
}

void MeasureCommands(TForm1& form, orvelis::TYearWindow& year)
{
    auto& plotButton = bench::Find<QPushButton>(form, "Button1");
    auto& dayChart = bench::Find<orvelis::TMonthChart>(year, "DayChart");
    auto& heightChart = bench::Find<orvelis::TMonthChart>(year, "HeightChart");

    // Two dates in turn, so that every plot shows the year window another day; then two latitudes in turn,
    // so that every plot shows it another year.
    bench::TPaintWatch charts({dayChart.viewport(), heightChart.viewport()}, nullptr);
    const auto plots = [&](const char* name, QLineEdit& field, const QString& even, const QString& odd) {
        bench::MeasureRuns(name, PlotRuns, charts, [&](int run) {
            field.setText(run % 2 == 0 ? even : odd);
            plotButton.click();
        });
    };
    plots("year-plot-ms", *bench::Find<QComboBox>(form, "ComboBox2").lineEdit(), QStringLiteral("15"),
          QStringLiteral("22"));
    auto& latitude = bench::Find<QLineEdit>(form, "Edit2");
    const QString plotted = latitude.text();
    plots("year-place-ms", latitude, QStringLiteral("60"), plotted);

    // Back and forth between two days' places, so that every move shows another day.
    bench::TPaintWatch readouts({&dayChart.Overlay(), &heightChart.Overlay()}, nullptr);
    const auto moves = [&](const char* name) {
        bench::MeasureRuns(name, ReadoutRuns, readouts, [&](int run) {
            MoveOver(*dayChart.viewport(), DayPlace(dayChart, run % 2 == 0 ? 100 : 250));
        });
    };
    moves("year-readout-ms");

    // The same with the tilt without seasons, the comparison's first, laid over the plotted one.
    bench::MillisecondsToPaint(
        charts, [&] { bench::Find<QCheckBox>(year, "YearCompareCheck").setChecked(true); }, "the comparison");
    plots("year-place-compared-ms", latitude, QStringLiteral("60"), plotted);
    moves("year-readout-compared-ms");

    bench::Find<QTabWidget>(year, "YearTabs").setCurrentIndex(1);
    auto& sky = bench::Find<orvelis::TSunPathChart>(year, "SunPathChart");
    bench::TPaintWatch shown({sky.viewport()}, nullptr);
    bench::MillisecondsToPaint(
        shown, [] {}, "the sky's tab");
    // Between noon and 9 h of the plotted day.
    const std::vector<solar::TPathSample>& samples = sky.Paths().back().Samples;
    const auto place = [&sky, &samples](std::size_t index) {
        const solar::TPathSample& sample = samples[index];
        return sky.PixelOf({*sample.Azimuth, 90 - *sample.Altitude}).toPoint();
    };
    bench::TPaintWatch skyReadout({&sky.Overlay()}, nullptr);
    bench::MeasureRuns("sky-readout-ms", ReadoutRuns, skyReadout,
                       [&](int run) { MoveOver(*sky.viewport(), place(run % 2 == 0 ? 60 : 45)); });
}

void Measure(TForm1& form, bool commands, const QStringList& messages)
{
    // An accepted plot of 22 June, as a user's first, to open the year of.
    bench::Find<QComboBox>(form, "ComboBox2").setEditText(QStringLiteral("22"));
    bench::Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);
    bench::Find<QPushButton>(form, "Button1").click();
    QCoreApplication::processEvents();

    // The window is made inside its entry's command; it paints its two year charts in its first pass.
    orvelis::TYearEntry& entry = form.YearEntry();
    const long faults = bench::ThreadMinorFaults();
    const double cpu = bench::ThreadCpuMilliseconds();
    const bench::Clock::time_point start = bench::Clock::now();
    entry.Entry().trigger();
    orvelis::TYearWindow* year = entry.Window();
    if (year == nullptr) {
        throw std::runtime_error("the entry opened no year window");
    }
    bench::TPaintWatch painted({year, bench::Find<orvelis::TMonthChart>(*year, "DayChart").viewport(),
                                bench::Find<orvelis::TMonthChart>(*year, "HeightChart").viewport()},
                               nullptr);
    bench::MillisecondsToPaint(
        painted, [] {}, "the year window");
    std::printf("year-open-ms %.3f\nyear-open-ms-cpu %.3f\nyear-open-faults %ld\n",
                bench::MillisecondsSince(start), bench::ThreadCpuMilliseconds() - cpu,
                bench::ThreadMinorFaults() - faults);
    if (commands) {
        MeasureCommands(form, *year);
    }
    bench::CheckNoMessage(messages);
}

} // namespace

int main(int argc, char** argv)
{
    const bool commands = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
    return bench::MeasureInTheShownWindow(
        argc, argv, "orvelis_year",
        [commands](TForm1& form, const QStringList& messages) { Measure(form, commands, messages); });
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the window "Энергия Солнца" in the real program, shown on screen: once, from its entry's command to
// its first paint, the place's year in it ("energy-open-ms T"), and then its map's tab, the map made and
// drawn, to its first paint ("energy-map-ms T"); and with --commands also an accepted plot in the main window
// of another date, the map kept and its marks moved, to the map repainted ("energy-plot-ms T"), and the
// energy window's own part of that, told of another day, to the map repainted ("energy-replot-ms T"). Each
// time comes with the CPU time the program's thread spent ("<name>-cpu T"). Exits non-zero when a run fails
// or a command shows a message.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include "app/energy/energy_entry.h"
#include "app/energy/energy_map_view.h"
#include "app/energy/energy_window.h"
#include "app/window/form1.h"
#include "app/year/month_chart.h"
#include "solar/solar_state.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr int PlotRuns = 201;

void PrintOnce(const char* name, bench::Clock::time_point start, double cpu)
{
    std::printf("%s %.3f\n%s-cpu %.3f\n", name, bench::MillisecondsSince(start), name,
                bench::ThreadCpuMilliseconds() - cpu);
}

void Measure(TForm1& form, bool commands, const QStringList& messages)
{
    // An accepted plot of 22 June, as a user's first, to open the energy of.
    bench::Find<QComboBox>(form, "ComboBox2").setEditText(QStringLiteral("22"));
    bench::Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);
    auto& plotButton = bench::Find<QPushButton>(form, "Button1");
    plotButton.click();
    QCoreApplication::processEvents();

    orvelis::TEnergyEntry& entry = form.EnergyEntry();
    double cpu = bench::ThreadCpuMilliseconds();
    bench::Clock::time_point start = bench::Clock::now();
    entry.Entry().trigger();
    orvelis::TEnergyWindow* energy = entry.Window();
    if (energy == nullptr) {
        throw std::runtime_error("the entry opened no energy window");
    }
    bench::TPaintWatch opened(
        {energy, bench::Find<orvelis::TMonthChart>(*energy, "EnergyYearChart").viewport()}, nullptr);
    bench::MillisecondsToPaint(
        opened, [] {}, "the energy window");
    PrintOnce("energy-open-ms", start, cpu);

    auto& map = bench::Find<orvelis::TEnergyMapView>(*energy, "EnergyMap");
    bench::TPaintWatch mapShown({&map}, nullptr);
    cpu = bench::ThreadCpuMilliseconds();
    start = bench::Clock::now();
    bench::MillisecondsToPaint(
        mapShown, [energy] { bench::Find<QTabWidget>(*energy, "EnergyTabs").setCurrentIndex(1); },
        "the map's tab");
    PrintOnce("energy-map-ms", start, cpu);

    if (commands) {
        // Two dates in turn at the same tilt, so that every plot moves the map's marks and keeps its picture.
        auto& day = *bench::Find<QComboBox>(form, "ComboBox2").lineEdit();
        bench::TPaintWatch repainted({&map}, nullptr);
        bench::MeasureRuns("energy-plot-ms", PlotRuns, repainted, [&](int run) {
            day.setText(run % 2 == 0 ? QStringLiteral("15") : QStringLiteral("22"));
            plotButton.click();
        });
        // The view's own part of it: the energy window told of another day, to the map repainted.
        const solar::TDayInputs plotted{SolarState.Tilt, SolarState.Latitude, 173};
        bench::MeasureRuns("energy-replot-ms", PlotRuns, repainted, [&](int run) {
            entry.Plotted({plotted.Tilt, plotted.Latitude, run % 2 == 0 ? 166 : 173});
        });
    }
    bench::CheckNoMessage(messages);
}

} // namespace

int main(int argc, char** argv)
{
    const bool commands = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
    return bench::MeasureInTheShownWindow(
        argc, argv, "orvelis_energy_view",
        [commands](TForm1& form, const QStringList& messages) { Measure(form, commands, messages); });
}

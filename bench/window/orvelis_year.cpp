// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the year window "Солнце за год" in the real program, shown on screen: once, from its entry's command
// to its first paint, both year charts in it ("year-open-ms T"); and with --commands also an accepted plot in
// the main window to the year charts repainted, of another date ("year-plot-ms T") and of another latitude
// ("year-place-ms T"), and a mouse move to the readout repainted, on the year charts ("year-readout-ms T")
// and on the sky diagram ("sky-readout-ms T"). Exits non-zero when a run fails or a command shows a message.
#include "bench/window/paint_watch.h"

#include "app/chart/chart.h"
#include "app/window/form1.h"
#include "app/window/message_operations.h"
#include "app/window/start_up.h"
#include "app/year/month_chart.h"
#include "app/year/sun_path_chart.h"
#include "app/year/year_entry.h"
#include "app/year/year_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

constexpr int PlotRuns = 201;
constexpr int ReadoutRuns = 201;
constexpr auto PaintTimeout = std::chrono::seconds(5);

using Clock = std::chrono::steady_clock;

template <class Widget> Widget& Find(QWidget& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no widget ") + name);
    }
    return *widget;
}

// Runs `act` and then the event loop, as it runs after a user's act, until every watched widget has been
// painted; returns the milliseconds from just before the act.
double TimeToPaint(bench::TPaintWatch& watch, const std::function<void()>& act, const char* what)
{
    watch.Reset();
    const Clock::time_point start = Clock::now();
    act();
    while (!watch.AllPainted()) {
        if (Clock::now() - start > PaintTimeout) {
            throw std::runtime_error(std::string("nothing was repainted after ") + what);
        }
        QCoreApplication::processEvents();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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
    auto& plotButton = Find<QPushButton>(form, "Button1");
    auto& days = Find<QComboBox>(form, "ComboBox2");
    auto& dayChart = Find<orvelis::TMonthChart>(year, "DayChart");
    auto& heightChart = Find<orvelis::TMonthChart>(year, "HeightChart");

    // Two dates in turn, so that every plot shows the year window another day; then two latitudes in turn,
    // so that every plot shows it another year.
    bench::TPaintWatch charts({dayChart.viewport(), heightChart.viewport()}, nullptr);
    const auto plot = [&](const char* measure, QLineEdit& field, const QString& even, const QString& odd) {
        for (int run = 0; run < PlotRuns; ++run) {
            field.setText(run % 2 == 0 ? even : odd);
            const double ms = TimeToPaint(
                charts, [&plotButton] { plotButton.click(); }, "a plot");
            std::printf("%s %.3f\n", measure, ms);
            QCoreApplication::processEvents();
        }
    };
    plot("year-plot-ms", *days.lineEdit(), QStringLiteral("15"), QStringLiteral("22"));
    auto& latitude = Find<QLineEdit>(form, "Edit2");
    plot("year-place-ms", latitude, QStringLiteral("60"), latitude.text());

    // Back and forth between two days' places, so that every move shows another day.
    bench::TPaintWatch readouts({&dayChart.Overlay(), &heightChart.Overlay()}, nullptr);
    for (int run = 0; run < ReadoutRuns; ++run) {
        const QPoint at = DayPlace(dayChart, run % 2 == 0 ? 100 : 250);
        const double ms = TimeToPaint(
            readouts, [&] { MoveOver(*dayChart.viewport(), at); }, "a move");
        std::printf("year-readout-ms %.3f\n", ms);
    }

    Find<QTabWidget>(year, "YearTabs").setCurrentIndex(1);
    auto& sky = Find<orvelis::TSunPathChart>(year, "SunPathChart");
    bench::TPaintWatch shown({sky.viewport()}, nullptr);
    TimeToPaint(
        shown, [] {}, "the sky's tab");
    // Noon and the morning's 9 h of the plotted day.
    const std::vector<solar::TPathSample>& samples = sky.Paths().back().Samples;
    const auto place = [&sky, &samples](std::size_t index) {
        const solar::TPathSample& sample = samples[index];
        return sky.PixelOf({*sample.Azimuth, 90 - *sample.Altitude}).toPoint();
    };
    bench::TPaintWatch skyReadout({&sky.Overlay()}, nullptr);
    for (int run = 0; run < ReadoutRuns; ++run) {
        const QPoint at = place(run % 2 == 0 ? 60 : 45);
        const double ms = TimeToPaint(
            skyReadout, [&] { MoveOver(*sky.viewport(), at); }, "a move");
        std::printf("sky-readout-ms %.3f\n", ms);
    }
}

void Measure(TForm1& form, bool commands, const QStringList& messages)
{
    // An accepted plot of 22 June, as a user's first, to open the year of.
    Find<QComboBox>(form, "ComboBox2").setEditText(QStringLiteral("22"));
    Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);
    Find<QPushButton>(form, "Button1").click();
    QCoreApplication::processEvents();

    orvelis::TYearEntry& entry = form.YearEntry();
    // The window, then its two year charts, which it paints in the same pass; made inside the command.
    const Clock::time_point start = Clock::now();
    entry.Entry().trigger();
    orvelis::TYearWindow* year = entry.Window();
    if (year == nullptr) {
        throw std::runtime_error("the entry opened no year window");
    }
    bench::TPaintWatch painted({year, Find<orvelis::TMonthChart>(*year, "DayChart").viewport(),
                                Find<orvelis::TMonthChart>(*year, "HeightChart").viewport()},
                               nullptr);
    while (!painted.AllPainted()) {
        if (Clock::now() - start > PaintTimeout) {
            throw std::runtime_error("the year window was not painted");
        }
        QCoreApplication::processEvents();
    }
    std::printf("year-open-ms %.3f\n",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (commands) {
        MeasureCommands(form, *year);
    }
    if (!messages.isEmpty()) {
        throw std::runtime_error("a command showed a message: " + messages.first().toStdString());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool commands = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
    QStringList messages;
    auto& operations = orvelis::MessageOperations();
    operations.Show = [&messages](const QString& text) { messages << text; };
    operations.ReportError = operations.Show;
    int status = 0;
    orvelis::RunOrvelis(argc, argv, [&](TForm1& form) {
        // The year window opens once the main one is on screen, after its first paint.
        auto* shown = new bench::TPaintWatch({&form}, &form);
        QObject::connect(
            shown, &bench::TPaintWatch::allPainted, &form,
            [&] {
                try {
                    Measure(form, commands, messages);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "orvelis_year: %s\n", error.what());
                    status = 1;
                }
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    });
    std::fflush(stdout);
    return status;
}

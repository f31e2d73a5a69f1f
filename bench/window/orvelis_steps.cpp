// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the stepping keys and the pinned days in the real window, shown on screen: a Page Down from the key's
// press to both charts repainted, without pins and with five; the plot command and the readout with five
// pins; and Page Down held at 30 repeats a second for five seconds, each repeat from its press to both charts
// repainted, with what the charts show after the release. Prints one "<measure> T" line per run or result;
// exits non-zero when a run fails.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include "app/chart/chart.h"
#include "app/window/form1.h"
#include "app/window/step_keys.h"
#include "solar/calendar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int StepRuns = 201;
constexpr int PinnedRuns = 201;
constexpr int HeldRepeatsPerSecond = 30;
constexpr int HeldSeconds = 5;

// A Page Down arriving at the focused widget as the window system delivers it.
void PageDown(QWidget& focused, QEvent::Type type, bool repeat)
{
    QKeyEvent key(type, Qt::Key_PageDown, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(&focused, &key);
}

// Pins five days, 1 to 5 December, by the altitude chart's menu entry, and plots 22 June over them.
void PinFiveDays(TForm1& form)
{
    auto& day = bench::Find<QComboBox>(form, "ComboBox2");
    auto& month = bench::Find<QComboBox>(form, "ComboBox1");
    QAction* pin = nullptr;
    for (QAction* action : bench::Find<QMenu>(form, "Chart1Menu").actions()) {
        pin = action->text() == QStringLiteral("Закрепить для сравнения") ? action : pin;
    }
    month.setCurrentIndex(11);
    for (int pinned = 1; pinned <= 5; ++pinned) {
        day.setCurrentIndex(pinned - 1);
        form.Button1Click();
        pin->trigger();
    }
    day.setCurrentIndex(21);
    month.setCurrentIndex(5);
    form.Button1Click();
}

// The day number the lists show.
int ListedDay(TForm1& form)
{
    return *solar::DayNumber(bench::Find<QComboBox>(form, "ComboBox2").currentIndex() + 1,
                             bench::Find<QComboBox>(form, "ComboBox1").currentIndex());
}

// Holds Page Down: the press, a repeat every 1/30 s for five seconds, then the release. Prints, for each
// press or repeat whose step both charts showed before the next came, the time from it to their repaint
// ("held-ms"); how many were sent and how many different days the charts showed ("held-sent", "held-shown");
// and, 200 ms after the release, whether a plot still waited and whether the charts show the day the lists
// show ("held-waiting", "held-shows-last").
void HoldPageDown(TForm1& form, QWidget& focused, bench::TPaintWatch& charts)
{
    constexpr int Sent = HeldRepeatsPerSecond * HeldSeconds;
    int sent = 0;
    int shown = 0;
    bench::Clock::time_point pressed;
    QEventLoop held;
    QObject::connect(&charts, &bench::TPaintWatch::allPainted, &held, [&] {
        std::printf("held-ms %.3f\n", bench::MillisecondsSince(pressed));
        ++shown;
    });
    QTimer repeats;
    repeats.setTimerType(Qt::PreciseTimer);
    repeats.setInterval(1000 / HeldRepeatsPerSecond);
    QObject::connect(&repeats, &QTimer::timeout, &held, [&] {
        if (sent == Sent) {
            repeats.stop();
            PageDown(focused, QEvent::KeyRelease, false);
            QTimer::singleShot(200, &held, &QEventLoop::quit);
            return;
        }
        charts.Reset();
        pressed = bench::Clock::now();
        PageDown(focused, QEvent::KeyPress, sent > 0);
        ++sent;
    });
    repeats.start();
    held.exec();
    std::printf("held-sent %d\nheld-shown %d\nheld-waiting %d\nheld-shows-last %d\n", sent, shown,
                form.findChild<orvelis::TStepKeys*>()->PlotWaiting() ? 1 : 0,
                SolarState.D + 82 == ListedDay(form) ? 1 : 0);
}

void MeasureSteps(TForm1& form, const QStringList& messages)
{
    auto& altitude = bench::Find<TChart>(form, "Chart1");
    auto& azimuth = bench::Find<TChart>(form, "Chart2");
    auto& tilt = bench::Find<QLineEdit>(form, "Edit1");
    bench::Find<QComboBox>(form, "ComboBox2").setCurrentIndex(21);
    bench::Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);
    form.Button1Click();
    tilt.setFocus();
    bench::TPaintWatch charts({altitude.viewport(), azimuth.viewport()}, nullptr);
    const auto step = [&tilt](int) {
        PageDown(tilt, QEvent::KeyPress, false);
        PageDown(tilt, QEvent::KeyRelease, false);
    };
    bench::MeasureRuns("step-ms", StepRuns, charts, step);
    bench::CheckNoMessage(messages);

    PinFiveDays(form);
    bench::MeasureRuns("step-pinned-ms", StepRuns, charts, step);
    auto& plot = bench::Find<QPushButton>(form, "Button1");
    bench::MeasureRuns("plot-pinned-ms", PinnedRuns, charts, [&plot](int) { plot.click(); });
    // Back and forth between two samples' places, so that every move shows another sample.
    bench::TPaintWatch readouts({&altitude.Overlay(), &azimuth.Overlay()}, nullptr);
    bench::MeasureRuns("readout-pinned-ms", PinnedRuns, readouts, [&altitude](int run) {
        const QRect area = altitude.viewport()->rect();
        const QPoint at(area.width() * (run % 2 == 0 ? 1 : 2) / 3, area.height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, altitude.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(altitude.viewport(), &move);
    });
    bench::CheckNoMessage(messages);

    QMouseEvent away(QEvent::Leave, QPointF(), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(altitude.viewport(), &away);
    HoldPageDown(form, tilt, charts);
    bench::CheckNoMessage(messages);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::MeasureInTheShownWindow(argc, argv, "orvelis_steps", MeasureSteps);
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the window "Орбита и освещение" in the real program, shown on screen beside the year window: a frame
// of its view, painted anew ("seasons-frame-ms T"); and play at 30 days a second for 3 s, each step from the
// play timer's tick to the main charts, the year charts and the view all repainted ("play-step-ms T"). Then
// the steps run ("play-steps N"), the steps whose repaint came only after the next tick ("play-late N") and
// the steps play counted as dropped ("play-dropped N"). Exits non-zero when a run fails or a command shows a
// message.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include "app/chart/chart.h"
#include "app/seasons/season_entry.h"
#include "app/seasons/season_play.h"
#include "app/seasons/season_view.h"
#include "app/seasons/season_window.h"
#include "app/window/form1.h"
#include "app/year/month_chart.h"
#include "app/year/year_entry.h"
#include "app/year/year_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr int FrameRuns = 201;
constexpr int PlayRate = 30;
constexpr int PlayMilliseconds = 3000;

void MeasureFrames(orvelis::TSeasonView& view)
{
    for (int run = 0; run < FrameRuns; ++run) {
        const double cpu = bench::ThreadCpuMilliseconds();
        const bench::Clock::time_point start = bench::Clock::now();
        view.repaint();
        std::printf("seasons-frame-ms %.3f\nseasons-frame-ms-cpu %.3f\n", bench::MillisecondsSince(start),
                    bench::ThreadCpuMilliseconds() - cpu);
    }
}

// The program's one timer is play's: its ticks start the steps.
class TTickWatch : public QObject
{
public:
    std::optional<bench::Clock::time_point> Tick;
    int Late = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr) {
            if (Tick) {
                ++Late; // the last step's repaint has not come
            }
            Tick = bench::Clock::now();
        }
        return false;
    }
};

void MeasurePlay(TForm1& form, orvelis::TSeasonWindow& seasons, orvelis::TYearWindow& year)
{
    std::vector<QWidget*> watched{&seasons.View(),
                                  bench::Find<orvelis::TMonthChart>(year, "DayChart").viewport(),
                                  bench::Find<orvelis::TMonthChart>(year, "HeightChart").viewport()};
    for (const char* chart : {"Chart1", "Chart2"}) {
        watched.push_back(bench::Find<TChart>(form, chart).viewport());
    }
    bench::TPaintWatch painted(watched, nullptr);
    TTickWatch ticks;
    QCoreApplication::instance()->installEventFilter(&ticks);
    int steps = 0;
    QObject::connect(
        &painted, &bench::TPaintWatch::allPainted, &painted,
        [&] {
            if (ticks.Tick) {
                std::printf("play-step-ms %.3f\n", bench::MillisecondsSince(*ticks.Tick));
                ticks.Tick.reset();
                ++steps;
            }
            painted.Reset();
        },
        Qt::QueuedConnection);

    orvelis::TSeasonPlay& play = form.SeasonEntry().Play();
    play.SetRate(PlayRate);
    play.Start(orvelis::TSeasonPlay::TMode::Year);
    painted.Reset();
    QElapsedTimer playing;
    playing.start();
    while (playing.elapsed() < PlayMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    play.Stop();
    QCoreApplication::instance()->removeEventFilter(&ticks);
    std::printf("play-steps %d\nplay-late %d\nplay-dropped %d\n", play.StepsRun(), ticks.Late,
                play.StepsDropped());
}

void Measure(TForm1& form, const QStringList& messages)
{
    bench::Find<QComboBox>(form, "ComboBox2").setEditText(QStringLiteral("22"));
    bench::Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);
    bench::Find<QPushButton>(form, "Button1").click();
    QCoreApplication::processEvents();

    form.YearEntry().Entry().trigger();
    form.SeasonEntry().Entry().trigger();
    orvelis::TYearWindow* year = form.YearEntry().Window();
    orvelis::TSeasonWindow* seasons = form.SeasonEntry().Window();
    if (year == nullptr || seasons == nullptr) {
        throw std::runtime_error("the entries opened no window");
    }
    bench::TPaintWatch shown({&seasons->View()}, nullptr);
    bench::MillisecondsToPaint(
        shown, [] {}, "the seasons' view");
    MeasureFrames(seasons->View());
    MeasurePlay(form, *seasons, *year);
    bench::CheckNoMessage(messages);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::MeasureInTheShownWindow(argc, argv, "orvelis_orbit", Measure);
}

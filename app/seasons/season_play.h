// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace orvelis {

// What play moves, and how: the window's own commands, so that whatever follows them moves along.
struct TPlayCommands
{
    std::function<void()> Plot;                            // the plot command, with the inputs as they stand
    std::function<void(const solar::TMonthDay&)> PlotDate; // the same on another date, the lists showing it
    std::function<int()> Samples;                          // how many samples the last accepted plot has
    std::function<void(int index)> ShowSample;             // the day's readout at a sample
};

// Plays the year, a day a step, or the plotted day, a sample a step, on the one timer of the program.
// Either starts with the plot command on the inputs as they stand: if it shows a message or is refused, play
// does not start, so its messages come once. Space or Shift+Space on a surface (AddSurface) starts or stops
// it; Escape, a key that changes an input, a click or a turn of the wheel anywhere in the program stops it,
// but on the play controls themselves (AddControl). A step that shows a message stops it too.
// Steps never queue: the timer has at most one step due, a step that comes late is counted as dropped
// steps, and the day keys of a surface (StepBy) ask for at most one waiting plot.
class TSeasonPlay : public QObject
{
    Q_OBJECT

public:
    enum class TMode
    {
        Year,
        Day
    };

    static constexpr int SlowestRate = 10; // steps a second
    static constexpr int FastestRate = 60;
    static constexpr int DefaultRate = 30;

    TSeasonPlay(QObject* parent, TPlayCommands commands);
    ~TSeasonPlay() override;

    // Space plays the year here, Shift+Space the day, when this widget has the focus.
    void AddSurface(QWidget& surface);
    // A widget that starts or stops play itself: a click on it does not stop play.
    void AddControl(QWidget& control);

    void Start(TMode mode);
    void Stop();
    // Starts play in this mode, or stops it when it plays.
    void Toggle(TMode mode);
    bool Playing() const { return m_timer.isActive(); }
    std::optional<TMode> Mode() const;

    // Steps a second, kept within SlowestRate..FastestRate.
    void SetRate(int stepsPerSecond);
    int Rate() const { return m_rate; }

    // The day of the last accepted plot; play and StepBy go on from it.
    void Plotted(std::int32_t dayNumber);
    // Plots `days` on from the last accepted plot, after the events already waiting; the asks that come
    // before that plot runs join it.
    void StepBy(int days);

    // Steps run and steps dropped since play last started, for the benchmarks.
    int StepsRun() const { return m_stepsRun; }
    int StepsDropped() const { return m_stepsDropped; }

signals:
    void playingChanged(bool playing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool PlayKey(QObject* watched, const QKeyEvent& key);
    bool OnPlayKey(QObject* watched, const QKeyEvent& key) const;
    bool StopsPlay(QObject* watched, const QEvent& event) const;
    void Step();
    void StepYear();
    void StepDay();
    // Runs a command of the window; false when it was refused or showed a message.
    bool Accepted(const std::function<void()>& command);
    void CountLateness();

    TPlayCommands m_commands;
    QTimer m_timer;
    QElapsedTimer m_sinceStep;
    TMode m_mode = TMode::Year;
    int m_rate = DefaultRate;
    std::optional<std::int32_t> m_plottedDay;
    int m_plots = 0;  // accepted plots so far
    int m_sample = 0; // the day's next sample while the day plays
    int m_waitingDays = 0;
    bool m_stepWaiting = false;
    bool m_stepping = false;
    bool m_escapeStopped = false; // play stopped by an Escape whose key press is still to come
    int m_stepsRun = 0;
    int m_stepsDropped = 0;
};

} // namespace orvelis

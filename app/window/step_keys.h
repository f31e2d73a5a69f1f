// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWheelEvent;
class QWidget;

namespace orvelis {

class TRegionalFormat;

// The fields and lists the keys step.
struct TSteppedInputs
{
    QLineEdit& Tilt;
    QLineEdit& Latitude;
    QComboBox& Day;   // entries "01" .. "31"
    QComboBox& Month; // entries January .. December
};

// Walks the date, the tilt and the latitude by keys, each step followed by the plot command, as a person
// changing the input and pressing the plot button would:
// - Page Down and Page Up anywhere in the window, but inside an open list, give the next or previous day,
//   and with Ctrl the same day of the next or previous month, or that month's last day where it is shorter;
//   the year wraps around. The lists show the new date.
// - Up and Down in the tilt field give 0.5° more or less (with Shift 5°), in the latitude field 1° (10°),
//   kept within 0..40° and 0..90°, written in the regional format; the mouse wheel over a field does the
//   same, one step a notch.
// A date or a number that does not read is left as it is, and the plot runs all the same, with its messages.
// A key held down steps the inputs with every repeat, but its plots do not pile up: a repeat asks for one
// plot after the events already waiting, and the repeats that come before that plot runs join it. So the
// charts follow the key as fast as they are drawn, and the last plot is of the last step asked for.
class TStepKeys : public QObject
{
    Q_OBJECT

public:
    // Watches the keys of `window`, whose child it becomes; `plot` runs the plot command.
    TStepKeys(QWidget& window, const TSteppedInputs& inputs, const TRegionalFormat& format,
              std::function<void()> plot);

    // Whether a repeat's plot waits to run.
    bool PlotWaiting() const { return m_plotWaiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool StepByKey(QObject* watched, const QKeyEvent& key);
    bool StepByWheel(QObject* watched, const QWheelEvent& wheel);
    // Steps `watched` up (+1) or down (-1) when it is the tilt or the latitude field; false for any other.
    bool StepField(const QObject* watched, int direction, bool large);
    void StepDate(int days, int months);
    void Plot(bool repeated);

    QWidget& m_window;
    TSteppedInputs m_inputs;
    const TRegionalFormat& m_format; // the window's, read on every use
    std::function<void()> m_plot;
    bool m_plotWaiting = false;
    int m_wheelAngle = 0; // eighths of a degree turned and not yet stepped
};

} // namespace orvelis

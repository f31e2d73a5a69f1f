// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/app/monkey/monkey_random.h"
#include "tests/app/window/window_fixture.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;

namespace monkey {

// What a left drag over more than 16 pixels both ways asks of a chart, or what a right drag or click does.
enum class TGesture
{
    None,
    Click,
    ZoomIn,
    FullView,
    Pan
};

// What one event did: enough for the rules to judge the window afterwards and for the log of a failing run.
struct TEvent
{
    enum class TKind
    {
        Quiet, // runs no command: typing, choosing, gestures on the azimuth chart, releases off the chart
        Plot,
        Export,
        Exit
    };

    TKind Kind = TKind::Quiet;
    QString Description{};
    // The chart a gesture or an export worked on, and the gesture.
    TChart* Chart = nullptr;
    TGesture Gesture = TGesture::None;
    // An export's dialog: the full name it offered and what the user answered (none: cancelled).
    QString Offered{};
    std::optional<QString> Answer{};
};

// Works the real window as a restless user would, one random event at a time, reproducibly from its seed:
// types numbers and junk into the fields and the day list, chooses months with the keyboard and by typing,
// presses the plot, save and exit buttons, clicks, zooms and pans the charts. The save dialog is answered
// with names in `exportFolder`, names in a folder that does not exist, the folder itself, or a cancel.
class TWindowMonkey
{
public:
    TWindowMonkey(TWindowFixture& window, std::uint32_t seed, const QString& exportFolder);

    // Does one random thing to the window and tells what it did.
    TEvent Next();

private:
    TEvent EditTilt();
    TEvent EditLatitude();
    TEvent EditDegrees(const char* name, int highest);
    TEvent EditDay();
    TEvent StepMonth();
    TEvent TypeMonth();
    TEvent PressStepKey();
    TEvent PressPlot();
    TEvent ClickChart();
    TEvent DragOnChart();
    TEvent SaveChart();
    TEvent PressExit();

    QString EditField(QLineEdit* field, const QString& text);
    void TypeText(QWidget* field, const QString& text) const;
    void Paste(QWidget* field, const QString& text) const;
    void PressKeys(QWidget* widget, Qt::Key key, int times) const;
    TChart* RandomChart();
    QPoint RandomPointIn(const QRect& area);
    int RandomDragLength();
    std::optional<QString> RandomAnswer();

    TWindowFixture& m_window;
    TRandom m_random;
    QString m_exportFolder;
    std::optional<QString> m_pendingAnswer;
    QString m_lastOffered;
};

} // namespace monkey

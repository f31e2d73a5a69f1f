// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"
#include "tests/app/monkey/window_monkey.h"

#include <QList>
#include <QString>

#include <array>

namespace monkey {

// The window as it was just before an event: what the rules compare the outcome with.
struct TWindowState
{
    QList<int> Counts;                                // points of Series1 to Series4
    std::array<orvelis::chart::TAxisSpan, 4> Spans{}; // Chart1 bottom and left, Chart2 bottom and left
    QString LastExportName;
    QString DialogFileName;
};

TWindowState Observe(const TWindowFixture& window);

// The first rule the event broke, in words, or an empty text when the window is as it should be. The
// window's Shown and Errors hold the messages and error reports of this event alone.
//
// Every event: the series hold none, all (121, 121, 61, 60) or a faulted run's points (as many altitude as
// horizon points, at most 61 and 60 azimuth points, no more azimuth points than altitude points), and the
// axes span finite values. A plot shows only the core's messages, in the order of its checks; a failed check
// leaves the counts as they were and ends in at most one error report, for the text converted again after
// its format message; an accepted run fills the series, or shows the azimuth message for a faulted run. An
// export shows no message, writes a bitmap of the chart's size under the answered name or reports why it
// cannot, and remembers the name. The exit empties the series and shows the credit. Anything else runs no
// command. A full-view drag shows the data's span; a right drag leaves the altitude chart alone.
QString BrokenRule(const TEvent& event, const TWindowState& before, const TWindowFixture& window);

} // namespace monkey

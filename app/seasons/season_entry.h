// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"
#include "solar/prepared_day.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace orvelis {

class TDayReadout;
class TRegionalFormat;
class TSeasonPlay;
class TSeasonWindow;
struct TPlottedDay;

// The main window's way into the seasons: the entry "Орбита и освещение…" with its shortcut Ctrl+O, which
// works wherever the focus is in the window; disabled until the first accepted plot. It opens the one window
// "Орбита и освещение", made on first use, which then follows every plot and the day's readout. It holds
// the play of the year and of the day, which Space and Shift+Space start on the main window's charts too.
class TSeasonEntry : public QObject
{
    Q_OBJECT

public:
    // The entry belongs to `window`, whose last accepted plot is `plotted`, whose readout is `readout` and
    // whose numbers are written in `format`; `plot` runs its plot command.
    TSeasonEntry(QWidget& window, const TPlottedDay& plotted, TDayReadout& readout,
                 const TRegionalFormat& format, std::function<void()> plot);

    // The entry, for the window's menus.
    QAction& Entry() const { return *m_entry; }
    TSeasonPlay& Play() const { return *m_play; }
    // The seasons' window, once made.
    TSeasonWindow* Window() const { return m_seasonWindow; }

    // An accepted plot of this day.
    void Plotted(const solar::TDayInputs& day);
    void Open();

signals:
    // A day to plot, chosen by play or by the view's keys.
    void dateChosen(solar::TMonthDay date);

private:
    // What the view shows: the plotted day and the readout's time.
    struct TShownScene
    {
        long double Tilt, Latitude;
        std::int32_t DayNumber;
        std::optional<double> Time;
        bool operator==(const TShownScene&) const = default;
    };

    void Refresh();

    QWidget& m_window;
    const TPlottedDay& m_plotted;
    TDayReadout& m_readout;
    const TRegionalFormat& m_format;
    QAction* m_entry;                        // owned by the window
    TSeasonPlay* m_play;                     // owned by this
    TSeasonWindow* m_seasonWindow = nullptr; // owned by the window
    std::optional<TShownScene> m_shown;
};

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_entry.h"

#include "app/chart/chart.h"
#include "app/day/plotted_day.h"
#include "app/reading/day_readout.h"
#include "app/seasons/season_play.h"
#include "app/seasons/season_window.h"
#include "app/shell/window_entry.h"

#include <QAction>
#include <QWidget>

namespace orvelis {

TSeasonEntry::TSeasonEntry(QWidget& window, const TPlottedDay& plotted, TDayReadout& readout,
                           const TRegionalFormat& format, std::function<void()> plot)
    : QObject(&window), m_window(window), m_plotted(plotted), m_readout(readout), m_format(format),
      m_entry(NewWindowEntry(window, QStringLiteral("Орбита и освещение…"), QStringLiteral("SeasonEntry"),
                             QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); }))
{
    // The play, a child of this object, gets four callbacks: run the window's plot, announce a
    // chosen date, count the plotted samples and show the readout at a sample.
    m_play = new TSeasonPlay(this, {std::move(plot),
                                    [this](const solar::TMonthDay& date) { emit dateChosen(date); },
                                    [this] { return static_cast<int>(m_plotted.Samples.size()); },
                                    [this](int index) { m_readout.Show(index); }});
    // The main window's charts take the play keys too; its buttons and fields keep their own Space.
    for (TChart* chart : window.findChildren<TChart*>()) {
        // Only the charts that exist at construction are added.
        m_play->AddSurface(*chart);
    }
    // Each change of the readout refreshes the view, so the observer's dot follows the readout's
    // time.
    connect(&m_readout, &TDayReadout::shownChanged, this, &TSeasonEntry::Refresh);
}

void TSeasonEntry::Plotted(const solar::TDayInputs& day)
{
    m_play->Plotted(day.DayNumber);
    // The entry is enabled from the first accepted plot on.
    m_entry->setEnabled(true);
    Refresh();
}

void TSeasonEntry::Open()
{
    // A plotted day without samples means no plot yet, so the entry opens nothing.
    if (m_plotted.Samples.empty()) {
        return;
    }
    if (m_seasonWindow == nullptr) {
        // The window is made once, on first use, under the main window, and then reused.
        m_seasonWindow = new TSeasonWindow(m_window, m_format, *m_play);
    }
    // Refreshing before opening makes the window appear already showing the current day.
    Refresh();
    m_seasonWindow->Open();
}

// The view follows the plotted day, and the observer's dot the readout's time.
void TSeasonEntry::Refresh()
{
    // Nothing is drawn before the window exists or before any plot.
    if (m_seasonWindow == nullptr || m_plotted.Samples.empty()) {
        return;
    }
    const std::optional<int> shown = m_readout.Shown();
    // The readout's index becomes that sample's time. It must index m_plotted.Samples, which is
    // the same run the readout reads.
    m_seasonWindow->ShowDay(m_plotted,
                            shown ? std::optional(m_plotted.Samples[static_cast<std::size_t>(*shown)].T)
                                  : std::nullopt);
}

} // namespace orvelis

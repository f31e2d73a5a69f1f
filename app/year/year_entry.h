// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"
#include "solar/prepared_day.h"

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace orvelis {

class TRegionalFormat;
class TYearWindow;

// The main window's way into the year: the entry "Солнце за год…" with its shortcut Ctrl+Y, which works
// wherever the focus is in the window, its text fields included, which would take Ctrl+Y for their redo.
// Disabled until the first accepted plot; it opens the one year window, made on first use, which then follows
// every plot.
class TYearEntry : public QObject
{
    Q_OBJECT

public:
    // The entry belongs to `window`, whose numbers are written in `format`.
    TYearEntry(QWidget& window, const TRegionalFormat& format);

    // The entry, for the window's menus.
    QAction& Entry() const { return *m_entry; }
    // The year window, once made.
    TYearWindow* Window() const { return m_yearWindow; }

    // An accepted plot of this day.
    void Plotted(const solar::TDayInputs& day);
    void Open();

signals:
    // A day chosen in the year window, to be plotted.
    void dateChosen(solar::TMonthDay date);

private:
    QWidget& m_window;
    const TRegionalFormat& m_format;
    QAction* m_entry; // owned by the window
    std::optional<solar::TDayInputs> m_plotted;
    TYearWindow* m_yearWindow = nullptr; // owned by the window
};

} // namespace orvelis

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

class TEnergyWindow;
class TRegionalFormat;

// The main window's way into the Sun's energy: the entry "Энергия Солнца…" with its shortcut Ctrl+E, which
// works wherever the focus is in the window, its text fields included, which would take Ctrl+E to move to
// the line's end. Disabled until the first accepted plot; it opens the one energy window, made on first use,
// which then follows every plot.
class TEnergyEntry : public QObject
{
    Q_OBJECT

public:
    TEnergyEntry(QWidget& window, const TRegionalFormat& format);

    QAction& Entry() const { return *m_entry; }
    TEnergyWindow* Window() const { return m_energyWindow; }

    // An accepted plot of this day.
    void Plotted(const solar::TDayInputs& day);
    void Open();

signals:
    // A point chosen in the energy window, to be plotted: its date, and its latitude when it has one.
    void placeChosen(solar::TMonthDay date, std::optional<double> latitude);

private:
    QWidget& m_window;
    const TRegionalFormat& m_format;
    QAction* m_entry; // owned by the window
    std::optional<solar::TDayInputs> m_plotted;
    TEnergyWindow* m_energyWindow = nullptr; // owned by the window
};

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_entry.h"

#include "app/energy/energy_window.h"
#include "app/shell/window_entry.h"

#include <QAction>
#include <QWidget>

namespace orvelis {

// The QObject parent is the window. The entry made here calls Open when it is triggered.
TEnergyEntry::TEnergyEntry(QWidget& window, const TRegionalFormat& format)
    : QObject(&window), m_window(window), m_format(format),
      m_entry(NewWindowEntry(window, QStringLiteral("Энергия Солнца…"), QStringLiteral("EnergyEntry"),
                             QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Open(); }))
{
}

void TEnergyEntry::Plotted(const solar::TDayInputs& day)
{
    // The latest plot is kept so that a window made later starts from it.
    m_plotted = day;
    m_entry->setEnabled(true);
    if (m_energyWindow != nullptr) {
        m_energyWindow->ShowEnergy(day);
    }
}

void TEnergyEntry::Open()
{
    // There is nothing to show before the first accepted plot.
    if (!m_plotted) {
        return;
    }
    // The window is made on the first open only and given the stored plot then; after that,
    // Plotted keeps it current.
    if (m_energyWindow == nullptr) {
        m_energyWindow = new TEnergyWindow(m_window, m_format);
        connect(m_energyWindow, &TEnergyWindow::placeChosen, this, &TEnergyEntry::placeChosen);
        m_energyWindow->ShowEnergy(*m_plotted);
    }
    m_energyWindow->Open();
}

} // namespace orvelis

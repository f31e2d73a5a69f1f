// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_entry.h"

#include "app/shell/window_entry.h"
#include "app/year/year_window.h"

#include <QAction>
#include <QWidget>

namespace orvelis {

// The entry's QObject parent is the window, so it lives as long as the window, and the shortcut's
// lambda reaches Open through it.
TYearEntry::TYearEntry(QWidget& window, const TRegionalFormat& format)
    : QObject(&window), m_window(window), m_format(format),
      m_entry(NewWindowEntry(window, QStringLiteral("Солнце за год…"), QStringLiteral("YearEntry"),
                             QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Open(); }))
{
}

void TYearEntry::Plotted(const solar::TDayInputs& day)
{
    m_plotted = day;
    m_entry->setEnabled(true);
    if (m_yearWindow != nullptr) {
        m_yearWindow->ShowYear(day);
    }
}

void TYearEntry::Open()
{
    // Before the first accepted plot there is no day to show, so Open does nothing.
    if (!m_plotted) {
        return;
    }
    // The window is made and connected once. It is given the last plotted day at once, because
    // plots before it existed were only stored; later plots reach it through Plotted.
    if (m_yearWindow == nullptr) {
        m_yearWindow = new TYearWindow(m_window, m_format);
        connect(m_yearWindow, &TYearWindow::dateChosen, this, &TYearEntry::dateChosen);
        m_yearWindow->ShowYear(*m_plotted);
    }
    m_yearWindow->Open();
}

} // namespace orvelis

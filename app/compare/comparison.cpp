// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/comparison.h"

#include "app/shell/chart_menu.h"

#include <QAction>

namespace orvelis {

TComparison::TComparison(TChart& altitude, TChart& azimuth, const std::vector<solar::TPathSample>& plotted,
                         const TRegionalFormat& format)
    : m_plotted(plotted), m_format(format), m_lines(altitude, azimuth)
{
}

void TComparison::AddMenuEntries(TChartMenu& menu)
{
    m_pinEntries.push_back(menu.Add(
        QStringLiteral("Закрепить для сравнения"), [this] { Pin(); }, QKeySequence(Qt::CTRL | Qt::Key_K)));
    m_unpinEntries.push_back(menu.Add(QStringLiteral("Убрать закреплённые"), [this] { Unpin(); }));
    EnableEntries();
}

void TComparison::Plotted(const TPlotInputs& inputs)
{
    m_plottedInputs = inputs;
    EnableEntries();
}

void TComparison::Forget()
{
    m_plottedInputs.reset();
    Unpin();
}

void TComparison::Pin()
{
    m_pins.Add({PlotName(*m_plottedInputs, m_format), m_plotted});
    PinsChanged();
}

void TComparison::Unpin()
{
    m_pins.Clear();
    PinsChanged();
}

void TComparison::PinsChanged()
{
    m_lines.Show(m_pins);
    EnableEntries();
    emit pinsChanged();
}

void TComparison::EnableEntries()
{
    for (QAction* entry : m_pinEntries) {
        entry->setEnabled(m_plottedInputs.has_value());
    }
    for (QAction* entry : m_unpinEntries) {
        entry->setEnabled(!m_pins.Empty());
    }
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/comparison.h"

#include "app/shell/application.h"

#include <QAction>

namespace orvelis {

TComparison::TComparison(TChart& altitude, TChart& azimuth, const std::vector<solar::TPathSample>& plotted,
                         const TRegionalFormat& format)
    : m_plotted(plotted), m_format(format), m_lines(altitude, azimuth),
      m_pinAction(new QAction(QStringLiteral("Закрепить для сравнения"), this)),
      m_unpinAction(new QAction(QStringLiteral("Убрать закреплённые"), this))
{
    m_pinAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Both actions do their work through RunCommand rather than calling Pin or Unpin directly.
    connect(m_pinAction, &QAction::triggered, this, [this] { RunCommand([this] { Pin(); }); });
    connect(m_unpinAction, &QAction::triggered, this, [this] { RunCommand([this] { Unpin(); }); });
    // At first there are no plotted inputs and no pins, so both actions start disabled.
    EnableEntries();
}

void TComparison::Plotted(const TPlotInputs& inputs)
{
    // The inputs are kept so that Pin can name the run. Any pins already made stay.
    m_plottedInputs = inputs;
    EnableEntries();
}

void TComparison::Forget()
{
    // The inputs are reset before Unpin so that EnableEntries, reached through PinsChanged,
    // disables the pin action as well.
    m_plottedInputs.reset();
    Unpin();
}

void TComparison::Pin()
{
    // Dereferences the inputs, so this needs a plotted run. The pin action is enabled only while
    // there is one.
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
    // The lines are redrawn and the entries updated before the signal, so listeners see the new
    // state.
    m_lines.Show(m_pins);
    EnableEntries();
    emit pinsChanged();
}

void TComparison::EnableEntries()
{
    m_pinAction->setEnabled(m_plottedInputs.has_value());
    m_unpinAction->setEnabled(!m_pins.Empty());
}

} // namespace orvelis

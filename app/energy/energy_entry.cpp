// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_entry.h"

#include "app/energy/energy_window.h"
#include "app/shell/application.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace orvelis {

TEnergyEntry::TEnergyEntry(QWidget& window, const TRegionalFormat& format)
    : QObject(&window), m_window(window), m_format(format),
      m_entry(new QAction(QStringLiteral("Энергия Солнца…"), &window))
{
    m_entry->setObjectName(QStringLiteral("EnergyEntry"));
    m_entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_entry->setShortcutContext(Qt::WindowShortcut);
    m_entry->setEnabled(false);
    window.addAction(m_entry);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    connect(m_entry, &QAction::triggered, this, [this] { RunCommand([this] { Open(); }); });
}

bool TEnergyEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Left unaccepted, the key goes to the window's shortcuts rather than to the field.
    if (event->type() == QEvent::ShortcutOverride &&
        m_entry->shortcut().matches(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())) ==
            QKeySequence::ExactMatch) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TEnergyEntry::Plotted(const solar::TDayInputs& day)
{
    m_plotted = day;
    m_entry->setEnabled(true);
    if (m_energyWindow != nullptr) {
        m_energyWindow->ShowEnergy(day);
    }
}

void TEnergyEntry::Open()
{
    if (!m_plotted) {
        return;
    }
    if (m_energyWindow == nullptr) {
        m_energyWindow = new TEnergyWindow(m_window, m_format);
        connect(m_energyWindow, &TEnergyWindow::placeChosen, this, &TEnergyEntry::placeChosen);
        m_energyWindow->ShowEnergy(*m_plotted);
    }
    m_energyWindow->Open();
}

} // namespace orvelis

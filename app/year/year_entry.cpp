// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_entry.h"

#include "app/shell/application.h"
#include "app/year/year_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace orvelis {

TYearEntry::TYearEntry(QWidget& window, const TRegionalFormat& format)
    : QObject(&window), m_window(window), m_format(format),
      m_entry(new QAction(QStringLiteral("Солнце за год…"), &window))
{
    m_entry->setObjectName(QStringLiteral("YearEntry"));
    m_entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_entry->setShortcutContext(Qt::WindowShortcut);
    m_entry->setEnabled(false);
    window.addAction(m_entry);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    connect(m_entry, &QAction::triggered, this, [this] { RunCommand([this] { Open(); }); });
}

bool TYearEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Left unaccepted, the key goes to the window's shortcuts rather than to the field.
    if (event->type() == QEvent::ShortcutOverride &&
        m_entry->shortcut().matches(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())) ==
            QKeySequence::ExactMatch) {
        return true;
    }
    return QObject::eventFilter(watched, event);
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
    if (!m_plotted) {
        return;
    }
    if (m_yearWindow == nullptr) {
        m_yearWindow = new TYearWindow(m_window, m_format);
        connect(m_yearWindow, &TYearWindow::dateChosen, this, &TYearEntry::dateChosen);
        m_yearWindow->ShowYear(*m_plotted);
    }
    m_yearWindow->Open();
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/chart_menu.h"

#include "app/chart/chart.h"
#include "app/shell/application.h"
#include "app/shell/menu_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

namespace orvelis {

TChartMenu::TChartMenu(QWidget& window, TChart& chart) : TChartMenu(window, static_cast<QWidget&>(chart))
{
    connect(&chart, &TChart::menuRequested, this, &TChartMenu::Popup);
}

TChartMenu::TChartMenu(QWidget& window, QWidget& chart)
    : QObject(&chart), m_chart(chart), m_menu(new QMenu(&window))
{
    m_menu->setObjectName(chart.objectName() + QStringLiteral("Menu"));
    // The open menu holds the keyboard: it takes the focus, so that a screen reader is told it opened.
    m_menu->setFocusPolicy(Qt::StrongFocus);
    TellMenuAsPartOfItsWindow(*m_menu);
}

void TChartMenu::Popup(QPoint globalAt)
{
    // Not exec: a command's own messages are not nested in the menu's loop.
    m_menu->popup(globalAt);
    // No entry is chosen, so that Return shows the first; the menu itself takes the focus, which Qt announces
    // for no menu.
    m_menu->setAccessibleName(m_chart.accessibleName());
    m_menu->setFocus(Qt::PopupFocusReason);
    QAccessibleEvent opened(m_menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&opened);
}

QAction* TChartMenu::Add(const QString& text, std::function<void()> command, const QKeySequence& shortcut)
{
    QAction* action = m_menu->addAction(text);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_chart.addAction(action);
    connect(action, &QAction::triggered, this, [command = std::move(command)] { RunCommand(command); });
    return action;
}

void TChartMenu::AddSeparator()
{
    m_menu->addSeparator();
}

void TChartMenu::Insert(QAction* entry)
{
    m_menu->addAction(entry);
}

void TChartMenu::Share(QAction& action)
{
    action.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_menu->addAction(&action);
    m_chart.addAction(&action);
}

QAction* TChartMenu::WindowEntry(QWidget& window, const QString& text, std::function<void()> command,
                                 const QKeySequence& shortcut)
{
    auto* action = new QAction(text, &window);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    connect(action, &QAction::triggered, &window, [command = std::move(command)] { RunCommand(command); });
    return action;
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TChart;

namespace orvelis {

// A chart's context menu: opened by the chart wherever it asks for one (a right click, the Menu key,
// Shift+F10), its entries run as the window's commands, and their shortcuts work while the chart has the
// focus. The menu is a child of the window named after its chart ("Chart1Menu").
class TChartMenu : public QObject
{
public:
    TChartMenu(QWidget& window, TChart& chart);
    // The menu of another kind of chart, which opens it with Popup.
    TChartMenu(QWidget& window, QWidget& chart);

    // A new entry at the end; `shortcut`, if any, is shown in the menu and works on the focused chart.
    QAction* Add(const QString& text, std::function<void()> command, const QKeySequence& shortcut = {});
    void AddSeparator();
    // Puts an entry the window holds (WindowEntry) at the end of this menu.
    void Insert(QAction* entry);
    // Puts an action a feature owns, shown in several charts' menus, at the end of this menu; its shortcut
    // works while this chart, or any other whose menu shows it, has the focus.
    void Share(QAction& action);

    // An entry the window holds for every chart's menu, run as the window's command; `shortcut` is shown in
    // the menus and works wherever the focus is in the window.
    static QAction* WindowEntry(QWidget& window, const QString& text, std::function<void()> command,
                                const QKeySequence& shortcut);

    // Opens the menu at a place in global screen pixels, without waiting for a choice.
    void Popup(QPoint globalAt);

    QMenu& Menu() const { return *m_menu; }

private:
    QWidget& m_chart;
    QMenu* m_menu; // owned by the window
};

} // namespace orvelis

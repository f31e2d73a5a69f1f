// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/focus_return.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace orvelis {
namespace {

// Dialogs and windows of their own; menus, drop-down lists and tool tips give the focus back themselves.
bool ReturnsFocus(const QWidget& widget)
{
    return widget.isWindow() && (widget.windowType() == Qt::Dialog || widget.windowType() == Qt::Window);
}

} // namespace

TFocusReturn::TFocusReturn(QObject& owner) : QObject(&owner)
{
    qApp->installEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    // A window minimised and restored by the user is shown and hidden spontaneously: it neither opens nor
    // closes.
    const bool shown = event->type() == QEvent::Show, hidden = event->type() == QEvent::Hide;
    if ((shown || hidden) && !event->spontaneous() && watched->isWidgetType()) {
        auto& window = *static_cast<QWidget*>(watched);
        if (ReturnsFocus(window) && shown) {
            Opened(window);
        } else if (ReturnsFocus(window)) {
            Closed(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFocusReturn::Opened(QWidget& window)
{
    std::erase_if(m_opened, [](const TOpened& opened) { return opened.Window.isNull(); });
    // A message that follows another comes before the platform has activated the window given back: it
    // comes from that window all the same.
    QWidget* cameFrom = QApplication::activeWindow();
    if (cameFrom == nullptr) {
        cameFrom = m_givenBack;
    }
    if (cameFrom != nullptr && cameFrom != &window) {
        m_opened.push_back({&window, cameFrom});
    }
}

void TFocusReturn::Closed(QWidget& window)
{
    const auto opened = std::find_if(m_opened.begin(), m_opened.end(),
                                     [&window](const TOpened& each) { return each.Window == &window; });
    if (opened == m_opened.end()) {
        return;
    }
    const QPointer<QWidget> cameFrom = opened->CameFrom;
    m_opened.erase(opened);
    // The closing window is still the active one, or already none, unless the user went elsewhere.
    QWidget* active = QApplication::activeWindow();
    if (cameFrom != nullptr && cameFrom->isVisible() && (active == &window || active == nullptr)) {
        m_givenBack = cameFrom;
        cameFrom->activateWindow();
    }
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvelis {

// Gives the focus back when a window of the program closes (a message, a save dialog, the help window): the
// window that was active when it opened is activated again, and Qt gives the focus to the control that had
// it there. Without this the focus would be left wherever the desktop puts it, or nowhere on a desktop with
// no window manager. A window closed after the user went to another one leaves the focus where it is.
class TFocusReturn : public QObject
{
public:
    // Watches the application's windows for as long as `owner` lives.
    explicit TFocusReturn(QObject& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TOpened
    {
        QPointer<QWidget> Window;
        QPointer<QWidget> CameFrom;
    };

    void Opened(QWidget& window);
    void Closed(QWidget& window);

    std::vector<TOpened> m_opened;
    QPointer<QWidget> m_givenBack; // the window last activated again
};

} // namespace orvelis

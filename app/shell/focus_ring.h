// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

namespace orvelis {

// A ring around whichever of the given controls has the keyboard focus, bold enough to be seen at a glance
// on the window's aqua face, where a button's own focus shows only as a one-pixel change of its border. It
// lies just outside the control, over the window, and takes no mouse events; being no part of a chart, it is
// in no picture of one.
class TFocusRing : public QWidget
{
public:
    TFocusRing(QWidget& window, const QList<QWidget*>& controls);

    // Pixels between the control's edge and the ring, and the ring's own width.
    static constexpr int Gap = 1;
    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Surround(const QWidget& control);
};

} // namespace orvelis

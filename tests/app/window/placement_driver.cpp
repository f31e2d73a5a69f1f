// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program and prints where its window is once shown, then quits: for the placement tests,
// which start it once per scale factor. One line: the frame's x, y, width and height, the screen's available
// area the same way, the client width and height, all in device-independent pixels, and the device pixel
// ratio.
#include "app/window/form1.h"
#include "app/window/start_up.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    return orvelis::RunOrvelis(argc, argv, [](TForm1& form) {
        QTimer::singleShot(0, &form, [&form] {
            const QRect frame = form.frameGeometry();
            const QRect area = form.screen()->availableGeometry();
            std::printf("%d %d %d %d %d %d %d %d %d %d %g\n", frame.x(), frame.y(), frame.width(),
                        frame.height(), area.x(), area.y(), area.width(), area.height(), form.width(),
                        form.height(), form.devicePixelRatio());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/window/yardstick.h"

#include "bench/window/first_paint.h"

#include <QApplication>

namespace bench {

int RunYardstick(int argc, char** argv, const std::function<std::vector<QWidget*>(QWidget& window)>& fill)
{
    const auto launchUs = LaunchTimeFromEnvironment();
    // Without a launch time nothing is measured and the exit code is 1, before any application
    // object is made.
    if (!launchUs) {
        return 1;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.resize(692, 540);
    // fill runs before show(), so its children take part in the first paint that ReportFirstPaint
    // waits for.
    const std::vector<QWidget*> watched = fill(window);
    window.show();
    ReportFirstPaint(*launchUs, watched);
    return application.exec();
}

} // namespace bench

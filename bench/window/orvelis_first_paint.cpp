// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Orvelis's real start-up, timed to the end of the first paint of its window with both charts in it.
#include "bench/window/first_paint.h"

#include "app/chart/chart.h"
#include "app/window/form1.h"
#include "app/window/start_up.h"

int main(int argc, char** argv)
{
    const auto launchUs = bench::LaunchTimeFromEnvironment();
    if (!launchUs) {
        return 1;
    }
    return orvelis::RunOrvelis(argc, argv, [launchUs](TForm1& form) {
        // The charts draw in their viewports, painted after the window in the same pass.
        auto* altitude = form.findChild<TChart*>(QStringLiteral("Chart1"));
        auto* azimuth = form.findChild<TChart*>(QStringLiteral("Chart2"));
        bench::ReportFirstPaint(*launchUs, {&form, altitude->viewport(), azimuth->viewport()});
    });
}

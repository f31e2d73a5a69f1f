// The yardstick for Orvelis's start-up: an empty top-level widget of the main window's client size, shown,
// and timed to the end of its first paint.
#include "bench/window/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const auto launchUs = bench::LaunchTimeFromEnvironment();
    if (!launchUs) {
        return 1;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.resize(692, 540);
    window.show();
    bench::ReportFirstPaint(*launchUs, {&window});
    return application.exec();
}

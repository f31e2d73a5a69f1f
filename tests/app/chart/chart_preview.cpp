// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the two charts of the main window with a midsummer day plotted into chart1.png and chart2.png in the
// folder given (default: the current one), to look at.
#include "tests/app/chart/sample_charts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TSampleCharts charts;
    charts.PlotMidsummer();
    const bool saved = charts.Chart1.grab().save(folder.filePath("chart1.png")) &&
                       charts.Chart2.grab().save(folder.filePath("chart2.png"));
    return saved ? 0 : 1;
}

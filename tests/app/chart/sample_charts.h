// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart.h"

// The two charts of the main window with their four series, set up as the window's form sets them up, for
// the preview, the measurement and the gesture drawing test.
struct TSampleCharts
{
    TSampleCharts();

    // Plots the Sun's path for the default inputs on 22 June through the plot command's own sink.
    void PlotMidsummer();

    TChart Chart1; // altitude, 529 x 209
    TChart Chart2; // azimuth, 529 x 305
    TLineSeries* Series1;
    TLineSeries* Series2;
    TLineSeries* Series3;
    TLineSeries* Series4;
};

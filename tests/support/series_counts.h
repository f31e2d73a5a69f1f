// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// The points on the four chart lines (altitude, horizon, azimuth before and after noon): after a complete
// run, and before any.
inline const QList<int> FullRun{121, 121, 61, 60};
inline const QList<int> Empty{0, 0, 0, 0};

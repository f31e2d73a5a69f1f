// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions of the months in the window's month list and in the core's inputs: 0 is January, 11 December.
inline constexpr int January = 0, February = 1, March = 2, April = 3, May = 4, June = 5, July = 6, August = 7,
                     September = 8, October = 9, November = 10, December = 11;

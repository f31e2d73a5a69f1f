// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

// A place of a test table, named after its latitude and tilt, both in degrees.
struct TPlace
{
    std::string Name;
    double Latitude, Tilt;
};

inline void PrintTo(const TPlace& c, std::ostream* os)
{
    *os << c.Name;
}

struct TNamedValue
{
    const char* Name;
    double Value;
};

// Every latitude at every tilt, tilt by tilt, each named after both: "North56_1AtTilt23_5".
inline std::vector<TPlace> PlaceGrid(std::span<const TNamedValue> latitudes,
                                     std::span<const TNamedValue> tilts)
{
    std::vector<TPlace> places;
    for (const TNamedValue& tilt : tilts) {
        for (const TNamedValue& latitude : latitudes) {
            places.push_back({std::string(latitude.Name) + "At" + tilt.Name, latitude.Value, tilt.Value});
        }
    }
    return places;
}

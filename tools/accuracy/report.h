#pragma once

#include <ostream>

namespace orvelis::accuracy {

// The first and last year the comparison is made for: the precession added to libnova's Sun and its
// Gregorian dates hold well within them.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2100;

// The whole comparison of the model at the Earth's tilt with the real Sun of the year, as Markdown.
void PrintReport(std::ostream& out, int year);

// The altitude curves of the model and the real Sun at 56.1 degrees on the equinoxes and solstices of the
// window's note, every sample, as whitespace-separated columns for a plotting program.
void PrintAltitudeCurves(std::ostream& out, int year);

} // namespace orvelis::accuracy

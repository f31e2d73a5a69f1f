// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/command_line.h"
#include "tools/accuracy/noted_dates.h"
#include "tools/accuracy/report.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    namespace accuracy = orvelis::accuracy;
    // Skips the program's name; the views point into argv, which lasts for the whole run.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<accuracy::TCommand> command = accuracy::ReadCommand(arguments);
    if (!command) {
        // Any argument that is neither the flag nor a year in range ends here, with the usage on
        // standard error and exit status 2.
        std::cerr
            << "usage: accuracy [--altitude-curves] [YEAR]\n"
               "Compares the model at the Earth's tilt with the real Sun of YEAR ("
            << accuracy::FirstYear << " to " << accuracy::LastYear << ", default " << accuracy::DefaultYear
            << ") from libnova and prints Markdown, or with --altitude-curves the data of the figure.\n";
        return 2;
    }
    if (command->Output == accuracy::TOutput::AltitudeCurves) {
        // Both outputs go to standard output, for the year given or DefaultYear.
        accuracy::PrintAltitudeCurves(std::cout, command->Year);
    } else {
        accuracy::PrintReport(std::cout, command->Year);
    }
    return 0;
}

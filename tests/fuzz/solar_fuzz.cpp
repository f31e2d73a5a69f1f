// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/solar_state.h"
#include "tests/fuzz/command_properties.h"
#include "tests/fuzz/conversion_properties.h"
#include "tests/fuzz/fuzz_commands.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// One input is one run of the program: a fresh state, as at start-up, then the decoded commands in turn, each
// of its texts also held against the conversion grammars.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    solar::TSolarState state;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const fuzz::TFuzzCommand& command : fuzz::DecodeCommands(bytes)) {
        for (const std::string_view text :
             {std::string_view(command.Tilt), std::string_view(command.Latitude),
              std::string_view(command.Day)}) {
            fuzz::CheckFloatConversion(text, command.Separator);
            fuzz::CheckIntConversion(text);
        }
        fuzz::CheckCommand(command, state);
    }
    return 0;
}

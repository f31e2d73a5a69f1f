// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace monkey {

// The monkey's one source of chance. The engine's output is fixed by the standard, and the draws below use
// nothing but that output, so a seed replays the same events with any standard library.
using TRandom = std::mt19937;

// A whole number from low to high, both included (high - low below 2^32).
inline int Uniform(TRandom& random, int low, int high)
{
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(random() % span));
}

// True in about `percent` draws of a hundred.
inline bool Chance(TRandom& random, int percent)
{
    return Uniform(random, 1, 100) <= percent;
}

// One of the given values, each as likely as the others.
template <class T> T Pick(TRandom& random, std::initializer_list<T> values)
{
    return values.begin()[Uniform(random, 0, static_cast<int>(values.size()) - 1)];
}

} // namespace monkey

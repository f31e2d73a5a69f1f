// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/pinned_runs.h"

#include <algorithm>

namespace orvelis {

const std::array<TPinLook, TPinnedRuns::MostPins>& TPinnedRuns::Looks()
{
    // The order of this table decides which look a new pin takes first.
    static const std::array<TPinLook, MostPins> looks{{{QColor(0x00, 0x00, 0x00), Qt::SolidLine},
                                                       {QColor(0xAA, 0x33, 0x77), Qt::DashLine},
                                                       {QColor(0x22, 0x22, 0x55), Qt::DotLine},
                                                       {QColor(0xCC, 0x66, 0x77), Qt::DashDotLine},
                                                       {QColor(0x66, 0x33, 0x33), Qt::DashDotDotLine}}};
    return looks;
}

void TPinnedRuns::Add(TNamedRun run)
{
    // With five pins kept, the oldest at the front drops out together with its look, which keeps
    // the two vectors aligned.
    if (m_runs.size() == MostPins) {
        m_runs.erase(m_runs.begin());
        m_looks.erase(m_looks.begin());
    }
    // Kept looks are distinct and at most four remain here, so one of the five is always free. For
    // example, with looks 0 and 2 held, the new pin takes look 1.
    const auto free = std::find_if(Looks().begin(), Looks().end(), [this](const TPinLook& look) {
        return std::find(m_looks.begin(), m_looks.end(), look) == m_looks.end();
    });
    m_runs.push_back(std::move(run));
    m_looks.push_back(*free);
}

void TPinnedRuns::Clear()
{
    m_runs.clear();
    m_looks.clear();
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/day_summary.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/day/events_text.h"

#include <QFontMetrics>
#include <QStringList>

namespace orvelis {
namespace {

QString PlaceText(const solar::TDayInputs& day, const TRegionalFormat& format)
{
    return QStringLiteral("широта %1, наклон %2")
        .arg(InputDegrees(day.Latitude, format), InputDegrees(day.Tilt, format));
}

QString EventsText(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words)
{
    // EventsTexts gives the pieces in order. Here they become one line, separated by "; ".
    return EventsTexts(events, format, words).join(QStringLiteral("; "));
}

} // namespace

QString DaySummaryText(const solar::TDayInputs& day, const solar::TDayEvents& events,
                       const TRegionalFormat& format, const QFontMetrics& metrics, int width)
{
    // The date comes from the day number alone.
    const QString date = DateText(day.DayNumber);
    const QString full = EventsText(events, format, FullWording);
    // The fullest line that fits; the last one always does.
    const QStringList lines{date + QStringLiteral(", ") + PlaceText(day, format) + QStringLiteral(": ") +
                                full,
                            date + QStringLiteral(": ") + full,
                            date + QStringLiteral(": ") + EventsText(events, format, ShortWording)};
    // The candidates are tried from fullest to shortest, and the first whose pixel width is no
    // more than width is returned.
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width) {
            return line;
        }
    }
    // When not even the short wording fits, it is returned anyway.
    return lines.back();
}

} // namespace orvelis

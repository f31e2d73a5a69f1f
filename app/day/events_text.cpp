// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/day/events_text.h"

#include "app/day/day_texts.h"

namespace orvelis {
namespace {

constexpr int MinutesPerDay = 24 * 60;

} // namespace

const TWording FullWording{QStringLiteral("восход"), QStringLiteral("заход"),
                           QStringLiteral("над горизонтом"), QStringLiteral("наибольшая высота")};
const TWording ShortWording{QStringLiteral("восх."), QStringLiteral("зах."), QStringLiteral("над гориз."),
                            QStringLiteral("наиб.")};

int MinutesAboveHorizon(const std::vector<solar::THorizonCrossing>& crossings)
{
    // The Sun is up at 0:00 exactly when the first crossing is a setting. With no crossings it
    // counts as down and the total is 0.
    bool above = !crossings.empty() && crossings.front().Kind == solar::TCrossing::Setting;
    int since = 0;
    int total = 0;
    for (const solar::THorizonCrossing& crossing : crossings) {
        // Shown minutes, not exact times, so that the total matches the times printed beside it.
        const int at = ShownMinutes(crossing.T);
        if (above) {
            total += at - since;
        }
        since = at;
        // Each crossing flips the state, so the crossings are taken to alternate.
        above = !above;
    }
    // If the Sun is still up after the last crossing, the rest up to 24:00 is added. A setting at
    // 0:40 and a rising at 23:10 give 40 + (1440 - 1390) = 90.
    return above ? total + MinutesPerDay - since : total;
}

int MinutesAboveHorizon(const solar::TDayEvents& events)
{
    // Polar days and nights have no crossings to add up.
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return MinutesPerDay;
    case solar::TDayKind::PolarNight:
        return 0;
    case solar::TDayKind::RisesAndSets:
        break;
    }
    return MinutesAboveHorizon(events.Crossings);
}

QStringList CrossingTexts(const std::vector<solar::THorizonCrossing>& crossings, const TWording& words)
{
    QStringList parts;
    for (const solar::THorizonCrossing& crossing : crossings) {
        // Any crossing that is not a rising is worded as a setting.
        const QString& word = crossing.Kind == solar::TCrossing::Rising ? words.Rising : words.Setting;
        parts << word + QLatin1Char(' ') + ClockText(crossing.T);
    }
    return parts;
}

QString DayLengthText(const std::vector<solar::THorizonCrossing>& crossings, const TWording& words)
{
    // Only exactly two crossings with the rising first make an ordinary "день"; any other pattern
    // is named with words.AboveHorizon.
    const bool risesThenSets = crossings.size() == 2 && crossings.front().Kind == solar::TCrossing::Rising;
    const QString length = risesThenSets ? QStringLiteral("день") : words.AboveHorizon;
    return length + QLatin1Char(' ') + DurationText(MinutesAboveHorizon(crossings));
}

QString HighestText(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words)
{
    const QString highest = AngleText(events.Highest.Altitude, format);
    // The shown texts are compared, not the numbers, so altitudes that differ only beyond two
    // decimals count as one.
    if (highest == AngleText(events.Lowest.Altitude, format)) {
        return QStringLiteral("высота весь день ") + highest;
    }
    return QStringLiteral("%1 %2 в %3").arg(words.Highest, highest, ClockText(events.Highest.T));
}

QString AltitudeSpanText(const solar::TDayEvents& events, const TRegionalFormat& format,
                         const TWording& words)
{
    const QString lowest = AngleText(events.Lowest.Altitude, format);
    const QString highest = AngleText(events.Highest.Altitude, format);
    // With one shown altitude all day, HighestText then words it as "высота весь день".
    if (lowest == highest) {
        return HighestText(events, format, words);
    }
    return QStringLiteral("высота от %1 до %2").arg(lowest, highest);
}

QStringList EventsTexts(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words)
{
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return {PolarStateText(events.Kind), AltitudeSpanText(events, format, words)};
    case solar::TDayKind::PolarNight:
        return {PolarStateText(events.Kind), HighestText(events, format, words)};
    case solar::TDayKind::RisesAndSets:
        break;
    }
    // Two parts, such as "восход 3:18, заход 20:41, день 17 ч 23 мин" and then the highest
    // altitude with its time.
    return {CrossingTexts(events.Crossings, words).join(QStringLiteral(", ")) + QStringLiteral(", ") +
                DayLengthText(events.Crossings, words),
            HighestText(events, format, words)};
}

} // namespace orvelis

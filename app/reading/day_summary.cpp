// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/day_summary.h"

#include "app/locale/regional_format.h"
#include "app/reading/date_text.h"
#include "solar/calendar.h"
#include "solar/solar_state.h"

#include <QFontMetrics>
#include <QStringList>

#include <cmath>

namespace orvelis {
namespace {

constexpr int MinutesPerDay = 24 * 60;

// The words that one wording of the line uses; the short one is for lines the full one makes too wide.
struct TWording
{
    QString Rising;
    QString Setting;
    QString AboveHorizon;
    QString Highest;
};

const TWording FullWording{QStringLiteral("восход"), QStringLiteral("заход"),
                           QStringLiteral("над горизонтом"), QStringLiteral("наибольшая высота")};
const TWording ShortWording{QStringLiteral("восх."), QStringLiteral("зах."), QStringLiteral("над гориз."),
                            QStringLiteral("наиб.")};

// A time as the line shows it, to the nearest minute; the line's sums and differences work on these.
int ShownMinutes(double hours)
{
    return static_cast<int>(std::lround(hours * 60));
}

// Hours and minutes into the pattern's %1 and %2: hours without a leading zero, minutes with one.
QString HoursAndMinutes(const QString& pattern, int minutes)
{
    return pattern.arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ClockText(int minutes)
{
    return HoursAndMinutes(QStringLiteral("%1:%2"), minutes);
}

QString DurationText(int minutes)
{
    return HoursAndMinutes(QStringLiteral("%1 ч %2 мин"), minutes);
}

// "57,40°" with a comma as the separator; what rounds to zero reads "0,00°", whichever side it lies on.
QString AltitudeText(double degrees, const TRegionalFormat& format)
{
    constexpr double HalfTheLastDecimal = 0.005;
    return format.Fixed(std::abs(degrees) < HalfTheLastDecimal ? 0.0 : degrees, 2) + QStringLiteral("°");
}

// An input angle with the decimals it needs, up to four: "56,1°", "80°".
QString InputAngleText(double degrees, const TRegionalFormat& format)
{
    QString text = format.Fixed(degrees, 4);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(format.SeparatorText())) {
        text.chop(format.SeparatorText().size());
    }
    return text + QStringLiteral("°");
}

QString PlaceText(const solar::TDayInputs& day, const TRegionalFormat& format)
{
    const auto degrees = [&format](long double radians) {
        return InputAngleText(static_cast<double>(radians * 180 / solar::PiApprox), format);
    };
    return QStringLiteral("широта %1, наклон %2").arg(degrees(day.Latitude), degrees(day.Tilt));
}

// The highest altitude and its time; on a day whose altitude the line cannot tell from its lowest (the
// pole), that one altitude, since its time would say nothing.
QString HighestText(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words)
{
    const QString highest = AltitudeText(events.Highest.Altitude, format);
    if (highest == AltitudeText(events.Lowest.Altitude, format)) {
        return QStringLiteral("высота весь день ") + highest;
    }
    return QStringLiteral("%1 %2 в %3")
        .arg(words.Highest, highest, ClockText(ShownMinutes(events.Highest.T)));
}

QString AltitudeSpanText(const solar::TDayEvents& events, const TRegionalFormat& format,
                         const TWording& words)
{
    const QString lowest = AltitudeText(events.Lowest.Altitude, format);
    const QString highest = AltitudeText(events.Highest.Altitude, format);
    if (lowest == highest) {
        return HighestText(events, format, words);
    }
    return QStringLiteral("высота от %1 до %2").arg(lowest, highest);
}

// The minutes above the horizon between 0:00 and 24:00, added up from the crossings' times as shown.
int MinutesAboveHorizon(const std::vector<solar::THorizonCrossing>& crossings)
{
    bool above = !crossings.empty() && crossings.front().Kind == solar::TCrossing::Setting;
    int since = 0;
    int total = 0;
    for (const solar::THorizonCrossing& crossing : crossings) {
        const int at = ShownMinutes(crossing.T);
        if (above) {
            total += at - since;
        }
        since = at;
        above = !above;
    }
    return above ? total + MinutesPerDay - since : total;
}

// Every crossing in its turn, so that a day which sets before it rises reads "заход 0:40, восход 23:10",
// then the time above the horizon: the day's length where it rises once and then sets once, otherwise the
// sum of its parts within the 24 hours, named as such.
QString CrossingsText(const std::vector<solar::THorizonCrossing>& crossings, const TWording& words)
{
    QStringList parts;
    for (const solar::THorizonCrossing& crossing : crossings) {
        const QString& word = crossing.Kind == solar::TCrossing::Rising ? words.Rising : words.Setting;
        parts << word + QLatin1Char(' ') + ClockText(ShownMinutes(crossing.T));
    }
    const bool risesThenSets = crossings.size() == 2 && crossings.front().Kind == solar::TCrossing::Rising;
    const QString length = risesThenSets ? QStringLiteral("день") : words.AboveHorizon;
    parts << length + QLatin1Char(' ') + DurationText(MinutesAboveHorizon(crossings));
    return parts.join(QStringLiteral(", "));
}

QString EventsText(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words)
{
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return QStringLiteral("полярный день; ") + AltitudeSpanText(events, format, words);
    case solar::TDayKind::PolarNight:
        return QStringLiteral("полярная ночь; ") + HighestText(events, format, words);
    case solar::TDayKind::RisesAndSets:
        break;
    }
    return CrossingsText(events.Crossings, words) + QStringLiteral("; ") + HighestText(events, format, words);
}

} // namespace

QString DaySummaryText(const solar::TDayInputs& day, const solar::TDayEvents& events,
                       const TRegionalFormat& format, const QFontMetrics& metrics, int width)
{
    const QString date = DateText(solar::MonthDayOf(day.DayNumber).value());
    const QString full = EventsText(events, format, FullWording);
    // The fullest line that fits; the last one always does.
    const QStringList lines{date + QStringLiteral(", ") + PlaceText(day, format) + QStringLiteral(": ") +
                                full,
                            date + QStringLiteral(": ") + full,
                            date + QStringLiteral(": ") + EventsText(events, format, ShortWording)};
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width) {
            return line;
        }
    }
    return lines.back();
}

} // namespace orvelis

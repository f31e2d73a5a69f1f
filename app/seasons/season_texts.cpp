// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_texts.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/day/events_text.h"
#include "app/locale/regional_format.h"
#include "solar/calendar.h"
#include "solar/season_geometry.h"

#include <cmath>

namespace orvelis {
namespace {

// "66,56° с. ш." or "ю. ш.".
QString Latitude(double degrees, const TRegionalFormat& format, bool north)
{
    // The suffix takes the hemisphere from `north` alone, so callers pass the angle's magnitude; a
    // signed value would carry its sign and the suffix together.
    return AngleText(degrees, format) + (north ? QStringLiteral(" с. ш.") : QStringLiteral(" ю. ш."));
}

// The same as a screen reader speaks it: "66,56° северной широты".
QString LatitudeWords(double degrees, const TRegionalFormat& format, bool north)
{
    // Built like Latitude, but with the hemisphere spelled out in full words instead of the
    // abbreviation.
    return AngleText(degrees, format) +
           (north ? QStringLiteral(" северной широты") : QStringLiteral(" южной широты"));
}

QString MarkName(const TSeasonMark& mark, std::size_t k)
{
    // The name follows the mark's index parity: marks 0 and 2 are named equinoxes and 1 and 3
    // solstices, so the marks must alternate in that order, starting with an equinox.
    const QString name = k % 2 == 0 ? QStringLiteral("равноденствие") : QStringLiteral("солнцестояние");
    // value() throws std::bad_optional_access when the mark's day number has no month day, so each
    // mark must carry a day number that MonthDayOf can place.
    return name + QLatin1Char('\n') + DateText(solar::MonthDayOf(mark.DayNumber).value());
}

QString CapitalFirst(QString text)
{
    // Empty text comes back as it is; otherwise only the first QChar is upper-cased and the rest
    // is left unchanged.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// Where polar day and night begin, as a line and as words.
struct TPolarTexts
{
    QString Line;
    QString Words;
};

// "66,50° с. ш." for a cap's edge.
QString CapEdge(const solar::TPolarCap& cap, const TRegionalFormat& format)
{
    // The edge's sign is dropped because cap.North already picks the hemisphere, so a southern
    // edge of -66.5 is shown as 66.5 with the southern suffix.
    return Latitude(std::fabs(cap.Edge), format, cap.North);
}

QString CapEdgeWords(const solar::TPolarCap& cap, const TRegionalFormat& format)
{
    return LatitudeWords(std::fabs(cap.Edge), format, cap.North);
}

TPolarTexts PolarTexts(const solar::TSeasonGeometry& geometry, const TRegionalFormat& format)
{
    // A line about the caps is written only when both caps exist; if either is missing, one shared
    // sentence stands for both, and the spoken form just adds a full stop so it closes a sentence
    // of the description.
    if (!geometry.PolarDay || !geometry.PolarNight) {
        const QString none = QStringLiteral("Полярного дня и полярной ночи нет нигде");
        return {none, none + QLatin1Char('.')};
    }
    const solar::TPolarCap& day = *geometry.PolarDay;
    const solar::TPolarCap& night = *geometry.PolarNight;
    return {QStringLiteral("Полярный день: от %1 к полюсу; полярная ночь: от %2")
                .arg(CapEdge(day, format), CapEdge(night, format)),
            QStringLiteral("Полярный день от %1 до полюса, полярная ночь от %2 до полюса.")
                .arg(CapEdgeWords(day, format), CapEdgeWords(night, format))};
}

QString ObserverText(const TSeasonPicture& picture, std::optional<double> readoutTime,
                     const TRegionalFormat& format)
{
    // The readout time is in hours and shown with one decimal, so 6.5 reads as 6.5 in the regional
    // format; with no readout the observer is described at noon.
    const QString when = readoutTime ? QStringLiteral("в %1 ч").arg(format.Fixed(*readoutTime, 1))
                                     : QStringLiteral("в полдень");
    // Light or shade is read from the picture's observer dot, so it matches the time the picture
    // was drawn for.
    const QString where =
        Lit(picture.Globe.ObserverDot) ? QStringLiteral("на свету") : QStringLiteral("в тени");
    return QStringLiteral("Наблюдатель %1: %2").arg(when, where);
}

} // namespace

TSeasonTexts SeasonTexts(const TPlottedDay& day, const TSeasonPicture& picture,
                         std::optional<double> readoutTime, const TRegionalFormat& format)
{
    // The geometry is worked out again from the day's inputs, through the same PrepareDay step
    // that feeds the picture.
    const solar::TSeasonGeometry geometry = solar::SeasonGeometry(solar::PrepareDay(day.Inputs));
    const QString latitude = InputDegrees(day.Inputs.Latitude, format);
    // LitShare is a fraction, so 0.5432 becomes 54.3 followed by the percent sign.
    const QString share = format.Fixed(geometry.LitShare * 100, 1) + QStringLiteral(" %");
    // In the words of the key-numbers line, so that the two never tell the same day apart.
    const QString hours = DurationText(MinutesAboveHorizon(day.Events));
    const TPolarTexts polar = PolarTexts(geometry, format);
    const QString observer = ObserverText(picture, readoutTime, format);

    TSeasonTexts texts;
    TSeasonLabels& labels = texts.Labels;
    labels.Caption = CapitalFirst(InputsText(day, format));
    // The loop runs over the label array's length, so picture.Orbit.Marks needs at least that many
    // entries; the view keeps four of each.
    for (std::size_t k = 0; k < labels.MarkNames.size(); ++k) {
        labels.MarkNames[k] = MarkName(picture.Orbit.Marks[k], k);
    }
    labels.CircleNames = {QStringLiteral("экватор"),
                          QStringLiteral("тропики, ±") + AngleText(geometry.Tropic, format),
                          QStringLiteral("полярные круги, ±") + AngleText(geometry.PolarCircle, format),
                          QStringLiteral("параллель места, ") + latitude};
    labels.Numbers = {
        QStringLiteral("Дата: ") + day.Date,
        QStringLiteral("Склонение Солнца: ") + AngleText(geometry.Declination, format),
        QStringLiteral("Солнце в зените над ") +
            Latitude(std::fabs(geometry.SubsolarLatitude), format, geometry.SubsolarLatitude >= 0),
        QStringLiteral("Высота Солнца в полдень: ") + AngleText(geometry.NoonHeight, format),
        QStringLiteral("Долгота дня %1: освещено %2 параллели").arg(hours, share),
        polar.Line,
        observer,
    };
    texts.Name = QStringLiteral("Орбита и освещение, %1: склонение Солнца %2, освещено %3 параллели. %4")
                     .arg(day.Date, AngleText(geometry.Declination, format), share, observer);
    // The caption comes first and then each number line, joined by newlines; this is the text the
    // window's copy command puts on the clipboard.
    texts.Numbers = (QStringList{labels.Caption} + labels.Numbers).join(QLatin1Char('\n'));
    texts.Description =
        QStringLiteral("%1. Склонение Солнца %2: Солнце в зените над %3. На широте %4 освещено %5 параллели, "
                       "день длится %6. %7 Тропики на ±%8, полярные круги на ±%9. %10. Влево и Вправо — "
                       "на день, пробел — играть год, Shift и пробел — играть день.")
            .arg(labels.Caption, AngleText(geometry.Declination, format),
                 LatitudeWords(std::fabs(geometry.SubsolarLatitude), format, geometry.SubsolarLatitude >= 0),
                 latitude, share, hours, polar.Words, AngleText(geometry.Tropic, format),
                 AngleText(geometry.PolarCircle, format))
            .arg(observer);
    return texts;
}

} // namespace orvelis

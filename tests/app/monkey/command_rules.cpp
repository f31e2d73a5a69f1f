// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/monkey/command_rules.h"

#include "solar/messages.h"
#include "tests/support/core_text.h"
#include "tests/support/series_counts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace monkey {
namespace {

// The plot command's messages in the order its steps show them: the checks, then the sampler's.
const QStringList PlotMessages{
    Text(solar::messages::TiltFormat),        Text(solar::messages::LatitudeFormat),
    Text(solar::messages::LatitudeBelowZero), Text(solar::messages::LatitudeAboveNinety),
    Text(solar::messages::TiltBelowZero),     Text(solar::messages::TiltAboveForty),
    Text(solar::messages::DayFormat),         Text(solar::messages::MonthNotChosen),
    Text(solar::messages::DayNotInMonth),     Text(solar::messages::AzimuthProblem),
};
// Positions in PlotMessages: a shown message's step is its index there, so these constants must
// change whenever that list's order does.
constexpr qsizetype TiltFormatStep = 0, LatitudeFormatStep = 1, LatitudeBelowZeroStep = 2,
                    TiltBelowZeroStep = 4, AzimuthProblemStep = 9;

// Writes the four series counts as "121, 121, 61, 60" for a failure text; the list must hold at
// least four entries.
QString Counted(const QList<int>& counts)
{
    return QStringLiteral("%1, %2, %3, %4").arg(counts[0]).arg(counts[1]).arg(counts[2]).arg(counts[3]);
}

// A run in which some samples failed: each failed sample lost its azimuth point, or all three of its points.
bool IsFaultedRun(const QList<int>& counts)
{
    // Altitude and horizon counts must match, azimuth counts stay within 61 and 60, and together
    // they cannot exceed the altitude count; (100, 100, 50, 48) passes because 98 ≤ 100. FullRun
    // is excluded, so a complete run never counts as faulted.
    return counts[0] == counts[1] && counts[0] <= 121 && counts[2] <= 61 && counts[3] <= 60 &&
           counts[2] + counts[3] <= counts[0] && counts != FullRun;
}

// The error report's text: a period follows unless the message ends in a character at or below ".".
QString Reported(const QString& message)
{
    // Example: "Stream write error" gains a period, while a message already ending in "." or a
    // space is kept as it is.
    return !message.isEmpty() && message.back() <= u'.' ? message : message + u'.';
}

QString FloatError(const QString& text)
{
    // The report expected when a text cannot be converted: "abc" gives "'abc' is not a valid
    // floating point value." with the period added by Reported.
    return Reported(u'\'' + text + QStringLiteral("' is not a valid floating point value"));
}

QString EditText(const TWindowFixture& window, const char* name)
{
    // Read after the event, so the text quoted in the report is compared with what the edit holds
    // once the command has run.
    return window.Edit(name)->text();
}

// An aborted plot: the tilt or latitude text failed its format check and then its range check's conversion,
// which ends the command with the report of that text; no check after that conversion may have spoken.
QString AbortRule(const QList<qsizetype>& steps, const TWindowFixture& window)
{
    const auto spoke = [&steps](qsizetype step) { return steps.contains(step); };
    // Edit2 is the latitude text. With steps [0, 1] and a report quoting Edit2 this holds; [1, 3]
    // fails, because step 3 comes after LatitudeBelowZeroStep.
    const bool latitudeAbort = window.Errors.front() == FloatError(EditText(window, "Edit2")) &&
                               spoke(LatitudeFormatStep) && steps.back() <= LatitudeBelowZeroStep;
    // The tilt case allows a later last step than latitude does: anything up to TiltBelowZeroStep
    // (4), so [0, 1, 2, 3] with a report quoting Edit1 is accepted.
    const bool tiltAbort = window.Errors.front() == FloatError(EditText(window, "Edit1")) &&
                           spoke(TiltFormatStep) && steps.back() <= TiltBelowZeroStep;
    if (latitudeAbort || tiltAbort) {
        return {};
    }
    // Names the shown messages by their 1-based place in PlotMessages, so steps [0, 4] read "M1
    // M5".
    QStringList shown;
    for (const qsizetype step : steps) {
        shown << QStringLiteral("M%1").arg(step + 1);
    }
    return QStringLiteral("error report '%1' after %2").arg(window.Errors.front(), shown.join(u' '));
}

QString PlotRule(const TWindowState& before, const TWindowFixture& window)
{
    QList<qsizetype> steps;
    for (const QString& message : window.Shown) {
        // indexOf gives -1 for a text that is not one of the plot's messages.
        const qsizetype step = PlotMessages.indexOf(message);
        if (step < 0) {
            return QStringLiteral("unknown message '%1'").arg(message);
        }
        // Steps must rise strictly, which also rejects the same message shown twice.
        if (!steps.isEmpty() && step <= steps.back()) {
            return QStringLiteral("message '%1' out of the checks' order").arg(message);
        }
        steps << step;
    }
    const QList<int> counts = window.Counts();
    // Because steps rise strictly, a first step below AzimuthProblemStep means some check failed.
    // Only no messages or the azimuth message alone count as an accepted plot.
    const bool rejected = !steps.isEmpty() && steps.front() < AzimuthProblemStep;
    if (rejected) {
        if (steps.back() == AzimuthProblemStep) {
            return QStringLiteral("the azimuth message after a failed check");
        }
        // A rejected plot must leave all four series exactly as they were before the event.
        if (counts != before.Counts) {
            return QStringLiteral("a rejected plot changed the counts from %1 to %2")
                .arg(Counted(before.Counts), Counted(counts));
        }
        if (window.Errors.size() > 1) {
            return QStringLiteral("%1 error reports in one command").arg(window.Errors.size());
        }
        // A rejection with no report is fine; a single report must match one of the two aborts.
        return window.Errors.isEmpty() ? QString() : AbortRule(steps, window);
    }
    if (!window.Errors.isEmpty()) {
        return QStringLiteral("error report '%1' with no failed check").arg(window.Errors.front());
    }
    // With no message at all, the run must have filled every series.
    if (steps.isEmpty() && counts != FullRun) {
        return QStringLiteral("an accepted run without faults gave %1").arg(Counted(counts));
    }
    // The azimuth message alone must come with counts that IsFaultedRun accepts.
    if (!steps.isEmpty() && !IsFaultedRun(counts)) {
        return QStringLiteral("the azimuth message over a run of %1").arg(Counted(counts));
    }
    return {};
}

// A name the export could have written: its folder exists and it is not a folder itself.
bool IsWritable(const QString& name)
{
    const QFileInfo file(name);
    // Only a name failing this test may end in a known error report; for a writable name any
    // report is a broken rule.
    return file.dir().exists() && !file.isDir();
}

QString WrittenFileRule(const QString& name, const TChart& chart)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("no file written at '%1'").arg(name);
    }
    // A 54-byte header, then 4 bytes per pixel; a 529×209 chart gives 54 + 442244 = 442298 bytes.
    // The qint64 cast keeps the product from overflowing int. The "BM" read happens only when the
    // size already matches.
    const qint64 expected = 54 + 4 * qint64(chart.width()) * chart.height();
    if (file.size() != expected || file.read(2) != "BM") {
        return QStringLiteral("'%1' holds %2 bytes, not a bitmap of %3 bytes")
            .arg(name)
            .arg(file.size())
            .arg(expected);
    }
    return {};
}

QString ExportRule(const TEvent& event, const TWindowState& before, const TWindowFixture& window)
{
    if (!window.Shown.isEmpty()) {
        return QStringLiteral("message '%1' during an export").arg(window.Shown.front());
    }
    if (window.Counts() != before.Counts) {
        return QStringLiteral("an export changed the counts");
    }
    // The dialog must be offered the file name it held before the event, the last name confirmed.
    if (event.Offered != before.DialogFileName) {
        return QStringLiteral("the dialog offered '%1', not the last confirmed name").arg(event.Offered);
    }
    // A cancel must report nothing and leave both remembered names as they were.
    if (!event.Answer) {
        const bool unchanged = LastExportName == before.LastExportName &&
                               window.Form->SaveDialog1.FileName == before.DialogFileName;
        return !window.Errors.isEmpty()
                   ? QStringLiteral("error report '%1' after a cancel").arg(window.Errors.front())
               : unchanged ? QString()
                           : QStringLiteral("a cancel changed the remembered names");
    }
    const QString& name = *event.Answer;
    // LastExportName keeps only the file's name while the dialog keeps the whole path, so each is
    // compared in its own form.
    if (LastExportName != QFileInfo(name).fileName() || window.Form->SaveDialog1.FileName != name) {
        return QStringLiteral("the confirmed name is not remembered: '%1'").arg(LastExportName);
    }
    if (window.Errors.isEmpty()) {
        // Without a report the file must exist as a bitmap of the event's chart; an export event
        // needs a non-null Chart here.
        return WrittenFileRule(name, *event.Chart);
    }
    // Exactly one report with one of the two known texts is allowed, and only when IsWritable says
    // the name could not be written.
    const bool known = window.Errors.size() == 1 &&
                       (window.Errors.front() == Reported(QStringLiteral("Cannot create file ") + name) ||
                        window.Errors.front() == Reported(QStringLiteral("Stream write error")));
    if (!known || IsWritable(name)) {
        return QStringLiteral("error report '%1' for '%2'").arg(window.Errors.join(u'|'), name);
    }
    return {};
}

QString ExitRule(const TWindowFixture& window)
{
    // The credit is the only message shown: it starts with "Автор " and holds exactly two "\n\r"
    // pairs.
    const bool credit = window.Shown.size() == 1 &&
                        window.Shown.front().startsWith(QStringLiteral("Автор ")) &&
                        window.Shown.front().count(QStringLiteral("\n\r")) == 2;
    if (!credit || !window.Errors.isEmpty()) {
        return QStringLiteral("the exit showed '%1' and reported '%2'")
            .arg(window.Shown.join(u'|'), window.Errors.join(u'|'));
    }
    // After the exit the series must be back to Empty.
    return window.Counts() == Empty ? QString()
                                    : QStringLiteral("the exit left %1").arg(Counted(window.Counts()));
}

QString QuietRule(const TWindowState& before, const TWindowFixture& window)
{
    // Any message or report means a command ran when none should have.
    if (!window.Shown.isEmpty() || !window.Errors.isEmpty()) {
        return QStringLiteral("a command ran: '%1' '%2'")
            .arg(window.Shown.join(u'|'), window.Errors.join(u'|'));
    }
    return window.Counts() == before.Counts ? QString()
                                            : QStringLiteral("the counts changed with no command");
}

QString CommandRule(const TEvent& event, const TWindowState& before, const TWindowFixture& window)
{
    switch (event.Kind) {
    case TEvent::TKind::Plot:
        return PlotRule(before, window);
    case TEvent::TKind::Export:
        return ExportRule(event, before, window);
    case TEvent::TKind::Exit:
        return ExitRule(window);
    case TEvent::TKind::Quiet:
        // Quiet leaves the switch, and any kind not listed also reaches QuietRule.
        break;
    }
    return QuietRule(before, window);
}

std::array<const TLineSeries*, 2> SeriesOf(const TWindowFixture& window, const TChart* chart)
{
    // Chart1 maps to Series1 and Series2; any other pointer, including null, maps to Series3 and
    // Series4.
    if (chart == window.Chart("Chart1")) {
        return {window.Form->Series1, window.Form->Series2};
    }
    return {window.Form->Series3, window.Form->Series4};
}

// The smallest to the largest X and Y of the chart's points; 0 to 0 without points.
std::array<orvelis::chart::TAxisSpan, 2> DataSpans(const TWindowFixture& window, const TChart* chart)
{
    std::optional<orvelis::chart::TAxisSpan> x, y;
    const auto widen = [](std::optional<orvelis::chart::TAxisSpan>& span, double value) {
        // The first point seeds the span as value to value, and each later point only widens it.
        span = span ? orvelis::chart::TAxisSpan{std::min(span->Min, value), std::max(span->Max, value)}
                    : orvelis::chart::TAxisSpan{value, value};
    };
    for (const TLineSeries* series : SeriesOf(window, chart)) {
        for (int i = 0; i < series->Count(); ++i) {
            widen(x, series->X(i));
            widen(y, series->Y(i));
        }
    }
    return {x.value_or(orvelis::chart::TAxisSpan{}), y.value_or(orvelis::chart::TAxisSpan{})};
}

QString Spanned(const orvelis::chart::TAxisSpan& span)
{
    // Seventeen significant digits, so spans that differ only in their last bits still print
    // differently.
    return QStringLiteral("%1 to %2").arg(span.Min, 0, 'g', 17).arg(span.Max, 0, 'g', 17);
}

QString ChartRule(const TEvent& event, const TWindowState& before, const TWindowFixture& window)
{
    // All four axes are checked after every event, whichever chart it touched.
    for (const orvelis::chart::TAxisSpan& span : Observe(window).Spans) {
        if (!std::isfinite(span.Min) || !std::isfinite(span.Max) || span.Min > span.Max) {
            return QStringLiteral("an axis spans %1").arg(Spanned(span));
        }
    }
    // Events without a chart skip the gesture checks.
    if (event.Chart == nullptr) {
        return {};
    }
    const std::array<orvelis::chart::TAxisSpan, 2> shown{event.Chart->BottomAxisSpan(),
                                                         event.Chart->LeftAxisSpan()};
    const bool altitude = event.Chart == window.Chart("Chart1");
    // Matches Observe's order: indices 0 and 1 belong to Chart1, 2 and 3 to Chart2.
    const std::array<orvelis::chart::TAxisSpan, 2> earlier{before.Spans[altitude ? 0 : 2],
                                                           before.Spans[altitude ? 1 : 3]};
    const bool unchanged = shown == earlier;
    // A full view must equal the data's span exactly, so 0 to 0 when the chart has no points.
    if (event.Gesture == TGesture::FullView && shown != DataSpans(window, event.Chart)) {
        return QStringLiteral("the full view spans %1 and %2").arg(Spanned(shown[0]), Spanned(shown[1]));
    }
    if (event.Gesture == TGesture::Pan && altitude && !unchanged) {
        return QStringLiteral("a right drag moved the altitude chart");
    }
    if (event.Gesture == TGesture::Click && !altitude && !unchanged) {
        return QStringLiteral("a click moved the azimuth chart");
    }
    return {};
}

} // namespace

TWindowState Observe(const TWindowFixture& window)
{
    // Observe's span order must match the indices ChartRule reads from before.Spans.
    TChart* altitude = window.Chart("Chart1");
    TChart* azimuth = window.Chart("Chart2");
    return {window.Counts(),
            {altitude->BottomAxisSpan(), altitude->LeftAxisSpan(), azimuth->BottomAxisSpan(),
             azimuth->LeftAxisSpan()},
            LastExportName,
            window.Form->SaveDialog1.FileName};
}

QString BrokenRule(const TEvent& event, const TWindowState& before, const TWindowFixture& window)
{
    const QList<int> counts = window.Counts();
    // Counts are checked before anything else, because every event, whatever its kind, must leave
    // them in one of these three forms.
    if (counts != Empty && counts != FullRun && !IsFaultedRun(counts)) {
        return QStringLiteral("the series hold %1").arg(Counted(counts));
    }
    // The month list must hold 12 entries and the day list 31, whatever text was typed.
    if (window.Combo("ComboBox1")->count() != 12 || window.Combo("ComboBox2")->count() != 31) {
        return QStringLiteral("a list no longer holds exactly its entries");
    }
    const QString broken = CommandRule(event, before, window);
    // The command's rule comes first; the chart's rule is checked only when the command broke
    // nothing.
    return broken.isEmpty() ? ChartRule(event, before, window) : broken;
}

} // namespace monkey

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/step_keys.h"

#include "app/locale/regional_format.h"
#include "app/locale/short_decimal.h"
#include "app/window/month_list.h"
#include "solar/calendar.h"
#include "solar/conversions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string_view>

namespace orvelis {
namespace {

// How far a key or a wheel's notch moves a field, and the highest value the checks accept; the lowest is 0.
struct TFieldSteps
{
    long double Small;
    long double Large; // with Shift
    long double Most;
};

constexpr TFieldSteps TiltSteps{0.5L, 5, 40};
constexpr TFieldSteps LatitudeSteps{1, 10, 90};
constexpr int MonthsInYear = 12;
constexpr int WheelNotch = 120; // eighths of a degree

// A plot that repeats of a held key ask for, posted once and run from the event loop.
QEvent::Type FoldedPlot()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

std::optional<long double> ReadNumber(const QString& text, char32_t separator)
{
    const QByteArray bytes = text.toUtf8();
    try {
        return solar::StrToFloat(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 separator);
    } catch (const solar::EConvertError&) {
        return std::nullopt;
    }
}

// The date the lists show, when it is a day of the model's year.
std::optional<solar::TMonthDay> ShownDate(const QComboBox& day, const QComboBox& month)
{
    const QByteArray bytes = day.currentText().toUtf8();
    try {
        const std::int32_t number =
            solar::StrToInt(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        const solar::TMonthDay date{number, MonthPosition(month)};
        return solar::DayNumber(date.Day, date.MonthPosition) ? std::optional(date) : std::nullopt;
    } catch (const solar::EConvertError&) {
        return std::nullopt;
    }
}

solar::TMonthDay DaysOn(const solar::TMonthDay& date, int days)
{
    const std::int32_t number = *solar::DayNumber(date.Day, date.MonthPosition) - 1 + days;
    return *solar::MonthDayOf((number % solar::DaysInYear + solar::DaysInYear) % solar::DaysInYear + 1);
}

solar::TMonthDay MonthsOn(const solar::TMonthDay& date, int months)
{
    const int month = ((date.MonthPosition + months) % MonthsInYear + MonthsInYear) % MonthsInYear;
    std::int32_t day = date.Day;
    while (!solar::DayNumber(day, month)) {
        --day; // a shorter month: its last day
    }
    return {day, month};
}

// Page Down and Page Up move forward and back; Ctrl moves by months. The keypad's keys count the same.
std::optional<int> PageDirection(const QKeyEvent& key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) {
        return std::nullopt;
    }
    if (key.key() == Qt::Key_PageDown) {
        return 1;
    }
    if (key.key() == Qt::Key_PageUp) {
        return -1;
    }
    return std::nullopt;
}

} // namespace

TStepKeys::TStepKeys(QWidget& window, const TSteppedInputs& inputs, const TRegionalFormat& format,
                     std::function<void()> plot)
    : QObject(&window), m_window(window), m_inputs(inputs), m_format(format), m_plot(std::move(plot))
{
    // The keys work wherever the focus is, so they are taken before any of the window's widgets sees them.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TStepKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel) {
        return false;
    }
    // An open list, a menu or a message is a window of its own: its keys are its own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &m_window) {
        return false;
    }
    return type == QEvent::KeyPress ? StepByKey(watched, static_cast<const QKeyEvent&>(*event))
                                    : StepByWheel(watched, static_cast<const QWheelEvent&>(*event));
}

bool TStepKeys::StepByKey(QObject* watched, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (const std::optional<int> direction = PageDirection(key, modifiers)) {
        const bool byMonth = modifiers == Qt::ControlModifier;
        StepDate(byMonth ? 0 : *direction, byMonth ? *direction : 0);
    } else {
        const bool arrow = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
        const bool large = modifiers == Qt::ShiftModifier;
        if (!arrow || (modifiers != Qt::NoModifier && !large) ||
            !StepField(watched, key.key() == Qt::Key_Up ? 1 : -1, large)) {
            return false;
        }
    }
    Plot(key.isAutoRepeat());
    return true;
}

bool TStepKeys::StepByWheel(QObject* watched, const QWheelEvent& wheel)
{
    if (watched != &m_inputs.Tilt && watched != &m_inputs.Latitude) {
        return false;
    }
    // A fine-grained wheel sends parts of a notch; a step is taken for each whole one.
    m_wheelAngle += wheel.angleDelta().y();
    const int notches = m_wheelAngle / WheelNotch;
    m_wheelAngle %= WheelNotch;
    if (notches == 0) {
        return true;
    }
    const bool large = (wheel.modifiers() & Qt::ShiftModifier) != 0;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        StepField(watched, notches > 0 ? 1 : -1, large);
    }
    // A turn of the wheel comes as a burst of events, as a held key's repeats do.
    Plot(true);
    return true;
}

bool TStepKeys::StepField(const QObject* watched, int direction, bool large)
{
    const bool tilt = watched == &m_inputs.Tilt;
    if (!tilt && watched != &m_inputs.Latitude) {
        return false;
    }
    QLineEdit& field = tilt ? m_inputs.Tilt : m_inputs.Latitude;
    const TFieldSteps& steps = tilt ? TiltSteps : LatitudeSteps;
    if (const std::optional<long double> value = ReadNumber(field.text(), m_format.DecimalSeparator())) {
        const long double stepped = *value + direction * (large ? steps.Large : steps.Small);
        field.setText(ShortDecimal(static_cast<double>(std::clamp(stepped, 0.0L, steps.Most)), m_format));
    }
    return true;
}

void TStepKeys::StepDate(int days, int months)
{
    const std::optional<solar::TMonthDay> shown = ShownDate(m_inputs.Day, m_inputs.Month);
    if (!shown) {
        return;
    }
    const solar::TMonthDay date = months != 0 ? MonthsOn(*shown, months) : DaysOn(*shown, days);
    m_inputs.Day.setCurrentIndex(date.Day - 1);
    m_inputs.Month.setCurrentIndex(date.MonthPosition);
}

void TStepKeys::Plot(bool repeated)
{
    if (!repeated) {
        m_plotWaiting = false; // this plot stands for it
        m_plot();
        return;
    }
    if (m_plotWaiting) {
        return;
    }
    m_plotWaiting = true;
    QCoreApplication::postEvent(this, new QEvent(FoldedPlot()));
}

bool TStepKeys::event(QEvent* event)
{
    if (event->type() != FoldedPlot()) {
        return QObject::event(event);
    }
    if (m_plotWaiting) {
        m_plotWaiting = false;
        m_plot();
    }
    return true;
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_play.h"

#include "app/shell/message_operations.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace orvelis {
namespace {

constexpr char PlayControlProperty[] = "playControl";
constexpr char PlaySurfaceProperty[] = "playSurface";

// A step that the day keys ask for, posted once and run from the event loop.
QEvent::Type WaitingStep()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Notes whether a message or an error report is shown while it lives, passing each on as it is.
class TMessageWatch
{
public:
    TMessageWatch() : m_saved(MessageOperations())
    {
        MessageOperations().Show = [this](const QString& text) { Pass(m_saved.Show, text); };
        MessageOperations().ReportError = [this](const QString& text) { Pass(m_saved.ReportError, text); };
    }
    ~TMessageWatch() { MessageOperations() = m_saved; }
    TMessageWatch(const TMessageWatch&) = delete;
    TMessageWatch& operator=(const TMessageWatch&) = delete;

    bool Shown() const { return m_shown; }

private:
    void Pass(const std::function<void(const QString&)>& operation, const QString& text)
    {
        m_shown = true;
        operation(text);
    }

    TMessageOperations m_saved;
    bool m_shown = false;
};

solar::TMonthDay DaysOn(std::int32_t dayNumber, int days)
{
    const std::int32_t index =
        ((dayNumber - 1 + days) % solar::DaysInYear + solar::DaysInYear) % solar::DaysInYear;
    return *solar::MonthDayOf(index + 1);
}

bool OnPlayControl(const QWidget& widget)
{
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (w->property(PlayControlProperty).toBool()) {
            return true;
        }
    }
    return false;
}

bool IsModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

TSeasonPlay::TSeasonPlay(QObject* parent, TPlayCommands commands)
    : QObject(parent), m_commands(std::move(commands))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TSeasonPlay::Step);
    // The play keys work on every surface, and any gesture of the user's anywhere in the program stops play,
    // so the events are looked at before any widget sees them.
    QApplication::instance()->installEventFilter(this);
}

TSeasonPlay::~TSeasonPlay() = default;

void TSeasonPlay::AddSurface(QWidget& surface)
{
    surface.setProperty(PlaySurfaceProperty, true);
}

void TSeasonPlay::AddControl(QWidget& control)
{
    control.setProperty(PlayControlProperty, true);
}

std::optional<TSeasonPlay::TMode> TSeasonPlay::Mode() const
{
    return Playing() ? std::optional(m_mode) : std::nullopt;
}

void TSeasonPlay::Start(TMode mode)
{
    Stop();
    if (!Accepted(m_commands.Plot)) {
        return;
    }
    m_mode = mode;
    m_sample = 0;
    m_stepsRun = 0;
    m_stepsDropped = 0;
    m_timer.start(1000 / m_rate);
    m_sinceStep.start();
    emit playingChanged(true);
}

void TSeasonPlay::Stop()
{
    if (!Playing()) {
        return;
    }
    m_timer.stop();
    emit playingChanged(false);
}

void TSeasonPlay::Toggle(TMode mode)
{
    if (Playing()) {
        Stop();
    } else {
        Start(mode);
    }
}

void TSeasonPlay::SetRate(int stepsPerSecond)
{
    m_rate = std::clamp(stepsPerSecond, SlowestRate, FastestRate);
    if (Playing()) {
        m_timer.setInterval(1000 / m_rate);
    }
}

void TSeasonPlay::Plotted(std::int32_t dayNumber)
{
    m_plottedDay = dayNumber;
    ++m_plots;
}

void TSeasonPlay::StepBy(int days)
{
    if (!m_plottedDay) {
        return;
    }
    m_waitingDays += days;
    if (!m_stepWaiting) {
        m_stepWaiting = true;
        QApplication::postEvent(this, new QEvent(WaitingStep()));
    }
}

bool TSeasonPlay::event(QEvent* event)
{
    if (event->type() != WaitingStep()) {
        return QObject::event(event);
    }
    m_stepWaiting = false;
    const int days = std::exchange(m_waitingDays, 0);
    if (m_plottedDay && days != 0) {
        m_commands.PlotDate(DaysOn(*m_plottedDay, days));
    }
    return true;
}

bool TSeasonPlay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool escape = (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (type == QEvent::KeyPress && escape && std::exchange(m_escapeStopped, false)) {
        return true; // Escape only stops play
    }
    if (type == QEvent::KeyPress && PlayKey(watched, static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    if (type == QEvent::ShortcutOverride && OnPlayKey(watched, static_cast<const QKeyEvent&>(*event))) {
        // Taken here, so that it goes on to the window as no shortcut, which would stop play.
        event->accept();
        return true;
    }
    if (!Playing() || !StopsPlay(watched, *event)) {
        return false;
    }
    Stop();
    if (escape && type == QEvent::ShortcutOverride) {
        // Taken as a key, not as the window's shortcut, so that it does not close the window too.
        event->accept();
        m_escapeStopped = true;
        return true;
    }
    return false;
}

// Whether the key is Space or Shift+Space, on a surface or on a play control.
bool TSeasonPlay::OnPlayKey(QObject* watched, const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const auto* widget = qobject_cast<QWidget*>(watched);
    return key.key() == Qt::Key_Space && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) &&
           widget != nullptr && (widget->property(PlaySurfaceProperty).toBool() || OnPlayControl(*widget));
}

// Space and Shift+Space on a surface; a held key's repeats are swallowed, so that holding it does not start
// and stop play in turn.
bool TSeasonPlay::PlayKey(QObject* watched, const QKeyEvent& key)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!OnPlayKey(watched, key) || !widget->property(PlaySurfaceProperty).toBool()) {
        return false;
    }
    if (!key.isAutoRepeat()) {
        Toggle((key.modifiers() & Qt::ShiftModifier) != 0 ? TMode::Day : TMode::Year);
    }
    return true;
}

bool TSeasonPlay::StopsPlay(QObject* watched, const QEvent& event) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr) {
        return false; // the same gesture comes to its widget next
    }
    switch (event.type()) {
    case QEvent::ShortcutOverride: // a key that is a shortcut comes only as this
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return !IsModifier(key.key()) && !OnPlayKey(watched, key);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return !OnPlayControl(*widget);
    default:
        return false;
    }
}

void TSeasonPlay::Step()
{
    // A dialog or a menu opened by a shortcut takes the user's attention, and plots under it would too.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        Stop();
        return;
    }
    if (m_stepping) {
        return;
    }
    CountLateness();
    ++m_stepsRun;
    if (m_mode == TMode::Year) {
        StepYear();
    } else {
        StepDay();
    }
}

void TSeasonPlay::StepYear()
{
    const solar::TMonthDay next = DaysOn(m_plottedDay.value_or(1), 1);
    if (!Accepted([this, next] { m_commands.PlotDate(next); })) {
        Stop();
    }
}

// The readout walks the day's samples once, 0 to 24 h.
void TSeasonPlay::StepDay()
{
    if (m_sample >= m_commands.Samples()) {
        Stop();
        return;
    }
    m_commands.ShowSample(m_sample++);
}

bool TSeasonPlay::Accepted(const std::function<void()>& command)
{
    const int before = m_plots;
    const TMessageWatch watch;
    m_stepping = true;
    command();
    m_stepping = false;
    return m_plots > before && !watch.Shown();
}

// A step that comes a whole interval or more late stands for the steps that did not run in between.
void TSeasonPlay::CountLateness()
{
    const qint64 elapsed = m_sinceStep.restart();
    const qint64 late = elapsed / std::max(1, m_timer.interval()) - 1;
    if (late > 0) {
        m_stepsDropped += static_cast<int>(late);
    }
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/monkey/window_monkey.h"

#include "tests/app/monkey/random_texts.h"
#include "tests/support/mouse_drag.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cstdlib>

namespace monkey {
namespace {

// Texts longer than this are pasted: typing thousands of keys would spend the run's time in the line edit.
constexpr int LongestTyped = 60;
// The longest move, in pixels, that a left drag may make one way and still be a click.
constexpr int LongestClickMove = 16;

// The text as the log shows it: characters that look alike or not at all spelt out, long runs cut short.
QString Readable(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40)) {
        const bool plain = c.unicode() < 0x7F ? c.isPrint() : c.isLetterOrNumber();
        shown += plain ? QString(c) : QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    if (text.size() > 40) {
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    }
    return u'\'' + shown + u'\'';
}

// The key a character's key press carries: its own for printable ASCII, Tab for a tab, none for the rest,
// which a keyboard layout or an input method delivers as text.
Qt::Key KeyOf(QChar c)
{
    if (c == u'\t') {
        return Qt::Key_Tab;
    }
    return c.unicode() < 0x7F && c.isPrint() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
}

const char* GestureName(TGesture gesture)
{
    switch (gesture) {
    case TGesture::Click:
        return "click";
    case TGesture::ZoomIn:
        return "zoom in";
    case TGesture::FullView:
        return "full view";
    case TGesture::Pan:
        return "pan";
    case TGesture::None:
        break;
    }
    return "nothing";
}

// The monkey's own reading of the gesture rule, kept apart from the chart's on purpose, as an independent
// check. A left drag over more than LongestClickMove pixels both ways zooms in when it goes right and down
// and restores the full view any other way; anything shorter is a click.
TGesture LeftDragGesture(QPoint move)
{
    if (std::abs(move.x()) <= LongestClickMove || std::abs(move.y()) <= LongestClickMove) {
        return TGesture::Click;
    }
    return move.x() > 0 && move.y() > 0 ? TGesture::ZoomIn : TGesture::FullView;
}

} // namespace

TWindowMonkey::TWindowMonkey(TWindowFixture& window, std::uint32_t seed, const QString& exportFolder)
    : m_window(window), m_random(seed), m_exportFolder(exportFolder)
{
    m_window.Form->SaveDialog1.Ask = [this](const QString&, const QString& offered) {
        m_lastOffered = offered;
        return m_pendingAnswer;
    };
}

TEvent TWindowMonkey::Next()
{
    // Typing and choosing outnumber the commands, so that most presses find inputs changed since the last.
    struct TAction
    {
        int Weight;
        TEvent (TWindowMonkey::*Run)();
    };
    static constexpr std::array<TAction, 11> Actions{{{12, &TWindowMonkey::EditTilt},
                                                      {12, &TWindowMonkey::EditLatitude},
                                                      {12, &TWindowMonkey::EditDay},
                                                      {8, &TWindowMonkey::StepMonth},
                                                      {5, &TWindowMonkey::TypeMonth},
                                                      {17, &TWindowMonkey::PressPlot},
                                                      {5, &TWindowMonkey::PressStepKey},
                                                      {7, &TWindowMonkey::ClickChart},
                                                      {12, &TWindowMonkey::DragOnChart},
                                                      {9, &TWindowMonkey::SaveChart},
                                                      {1, &TWindowMonkey::PressExit}}};
    int roll = Uniform(m_random, 1, 100);
    for (const TAction& action : Actions) {
        if (roll <= action.Weight) {
            return (this->*action.Run)();
        }
        roll -= action.Weight;
    }
    return PressPlot();
}

TEvent TWindowMonkey::EditTilt()
{
    return EditDegrees("Edit1", 40);
}

TEvent TWindowMonkey::EditLatitude()
{
    return EditDegrees("Edit2", 90);
}

TEvent TWindowMonkey::EditDegrees(const char* name, int highest)
{
    const QString text = RandomDegreesText(m_random, highest);
    return {.Description = QLatin1String(name) + QStringLiteral(": ") + EditField(m_window.Edit(name), text)};
}

TEvent TWindowMonkey::EditDay()
{
    QComboBox* days = m_window.Combo("ComboBox2");
    if (Chance(m_random, 20)) {
        const Qt::Key key = Pick(m_random, {Qt::Key_Up, Qt::Key_Down});
        PressKeys(days, key, Uniform(m_random, 1, 5));
        return {.Description = QStringLiteral("ComboBox2: arrow keys to ") + Readable(days->currentText())};
    }
    const QString text = RandomDayText(m_random);
    QString description = QStringLiteral("ComboBox2: ") + EditField(days->lineEdit(), text);
    // Return in a closed list runs the plot.
    const bool enter = Chance(m_random, 15);
    if (enter) {
        QTest::keyClick(days->lineEdit(), Qt::Key_Return);
        description += QStringLiteral(", Enter");
    }
    return {.Kind = enter ? TEvent::TKind::Plot : TEvent::TKind::Quiet, .Description = description};
}

TEvent TWindowMonkey::StepMonth()
{
    QComboBox* months = m_window.Combo("ComboBox1");
    // Page Up and Page Down step the date in the whole window.
    const Qt::Key key = Pick(m_random, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
    PressKeys(months, key, Uniform(m_random, 1, 4));
    return {.Description = QStringLiteral("ComboBox1: keys to position %1").arg(months->currentIndex())};
}

TEvent TWindowMonkey::TypeMonth()
{
    QComboBox* months = m_window.Combo("ComboBox1");
    const QString text = RandomMonthText(m_random);
    QString description = QStringLiteral("ComboBox1: ") + EditField(months->lineEdit(), text);
    const bool enter = Chance(m_random, 25);
    if (enter) {
        QTest::keyClick(months->lineEdit(), Qt::Key_Return);
        description += QStringLiteral(", Enter");
    }
    return {.Kind = enter ? TEvent::TKind::Plot : TEvent::TKind::Quiet,
            .Description = description + QStringLiteral(", position %1").arg(months->currentIndex())};
}

// One stepping key, each of which plots: the date's keys wherever the focus is, the arrows in a field.
TEvent TWindowMonkey::PressStepKey()
{
    const bool date = Chance(m_random, 50);
    const char* field = Chance(m_random, 50) ? "Edit1" : "Edit2";
    QWidget* target = date ? Pick(m_random, {static_cast<QWidget*>(m_window.Edit(field)),
                                             static_cast<QWidget*>(m_window.Combo("ComboBox1")),
                                             static_cast<QWidget*>(m_window.Chart("Chart2"))})
                           : m_window.Edit(field);
    const Qt::Key key = date ? Pick(m_random, {Qt::Key_PageUp, Qt::Key_PageDown})
                             : Pick(m_random, {Qt::Key_Up, Qt::Key_Down});
    const Qt::KeyboardModifiers modifiers =
        Chance(m_random, 30) ? (date ? Qt::ControlModifier : Qt::ShiftModifier) : Qt::NoModifier;
    QTest::keyClick(target, key, modifiers);
    return {.Kind = TEvent::TKind::Plot,
            .Description = QStringLiteral("%1: step key %2")
                               .arg(target->objectName())
                               .arg(QKeySequence(QKeyCombination(modifiers, key)).toString())};
}

TEvent TWindowMonkey::PressPlot()
{
    m_window.Press("Button1");
    return {.Kind = TEvent::TKind::Plot, .Description = QStringLiteral("Button1")};
}

TEvent TWindowMonkey::ClickChart()
{
    TChart* chart = RandomChart();
    const QPoint at = RandomPointIn(chart->viewport()->rect());
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, at);
    const bool plots = chart == m_window.Chart("Chart1");
    return {.Kind = plots ? TEvent::TKind::Plot : TEvent::TKind::Quiet,
            .Description =
                QStringLiteral("%1: click at (%2, %3)").arg(chart->objectName()).arg(at.x()).arg(at.y()),
            .Chart = chart,
            .Gesture = TGesture::Click};
}

TEvent TWindowMonkey::DragOnChart()
{
    TChart* chart = RandomChart();
    QWidget* viewport = chart->viewport();
    const Qt::MouseButton button = Chance(m_random, 70) ? Qt::LeftButton : Qt::RightButton;
    const QPoint from = RandomPointIn(viewport->rect());
    const int dx = RandomDragLength();
    const QPoint to = from + QPoint(dx, RandomDragLength());
    DragOn(viewport, button, from, to);
    const TGesture gesture = button == Qt::LeftButton ? LeftDragGesture(to - from) : TGesture::Pan;
    // A left release over the altitude chart runs the plot, whatever the drag did.
    const bool plots =
        button == Qt::LeftButton && chart == m_window.Chart("Chart1") && viewport->rect().contains(to);
    return {.Kind = plots ? TEvent::TKind::Plot : TEvent::TKind::Quiet,
            .Description =
                QStringLiteral("%1: %2 drag (%3, %4) to (%5, %6), %7")
                    .arg(chart->objectName(), QLatin1String(button == Qt::LeftButton ? "left" : "right"))
                    .arg(from.x())
                    .arg(from.y())
                    .arg(to.x())
                    .arg(to.y())
                    .arg(QLatin1String(GestureName(gesture))),
            .Chart = chart,
            .Gesture = gesture};
}

TEvent TWindowMonkey::SaveChart()
{
    const bool altitude = Chance(m_random, 50);
    const char* button = altitude ? "Button2" : "Button3";
    m_pendingAnswer = RandomAnswer();
    m_lastOffered.clear();
    m_window.Press(button);
    const QString answer = m_pendingAnswer ? Readable(*m_pendingAnswer) : QStringLiteral("cancel");
    return {.Kind = TEvent::TKind::Export,
            .Description = QStringLiteral("%1: save as %2").arg(QLatin1String(button), answer),
            .Chart = m_window.Chart(altitude ? "Chart1" : "Chart2"),
            .Offered = m_lastOffered,
            .Answer = m_pendingAnswer};
}

TEvent TWindowMonkey::PressExit()
{
    m_window.Press("Button4");
    return {.Kind = TEvent::TKind::Exit, .Description = QStringLiteral("Button4")};
}

// Changes a field the ways a user does: replaces all of it by typing or pasting, types into its middle,
// rubs out its end, or empties it. Returns what it did, for the log.
QString TWindowMonkey::EditField(QLineEdit* field, const QString& text)
{
    // Mostly the whole text is replaced, so that a field holds what the generator meant for long enough.
    const int way = Uniform(m_random, 0, 19);
    if (way == 0) {
        const int from = Uniform(m_random, 0, 3);
        // Cut short, but never between the two halves of one character.
        const bool split = text.size() > LongestTyped && text[LongestTyped].isLowSurrogate();
        const QString typed = text.left(split ? LongestTyped - 1 : LongestTyped);
        QTest::keyClick(field, Qt::Key_Home);
        PressKeys(field, Qt::Key_Right, from);
        TypeText(field, typed);
        return QStringLiteral("typed %1 after %2 characters").arg(Readable(typed)).arg(from);
    }
    if (way == 1) {
        const int count = Uniform(m_random, 1, 2);
        QTest::keyClick(field, Qt::Key_End);
        PressKeys(field, Qt::Key_Backspace, count);
        return QStringLiteral("rubbed out %1 characters").arg(count);
    }
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (way == 2) {
        QTest::keyClick(field, Qt::Key_Delete);
        return QStringLiteral("emptied");
    }
    if (way < 9 || text.size() > LongestTyped) {
        Paste(field, text);
        return QStringLiteral("pasted ") + Readable(text);
    }
    TypeText(field, text);
    return QStringLiteral("typed ") + Readable(text);
}

// One key press per character; a character beyond the 16-bit range comes as one press with both its halves.
void TWindowMonkey::TypeText(QWidget* field, const QString& text) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, field, KeyOf(text[i]), text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void TWindowMonkey::Paste(QWidget* field, const QString& text) const
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void TWindowMonkey::PressKeys(QWidget* widget, Qt::Key key, int times) const
{
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(widget, key);
    }
}

TChart* TWindowMonkey::RandomChart()
{
    return m_window.Chart(Chance(m_random, 50) ? "Chart1" : "Chart2");
}

QPoint TWindowMonkey::RandomPointIn(const QRect& area)
{
    const int x = Uniform(m_random, area.left(), area.right());
    return {x, Uniform(m_random, area.top(), area.bottom())};
}

// Mostly long enough to zoom, sometimes too short; either way, and now and then past the chart's edge.
int TWindowMonkey::RandomDragLength()
{
    const int length = Chance(m_random, 25) ? Uniform(m_random, 0, LongestClickMove)
                                            : Uniform(m_random, LongestClickMove + 1, 400);
    return Chance(m_random, 50) ? length : -length;
}

std::optional<QString> TWindowMonkey::RandomAnswer()
{
    const QString name =
        Pick(m_random, {QStringLiteral("a"), QStringLiteral("график.bmp"), QStringLiteral("Chart 2"),
                        QStringLiteral(" leading blank"), QStringLiteral("trailing blank "),
                        QStringLiteral("dots..."), QStringLiteral(".hidden"), QStringLiteral("дата 22.06")});
    switch (Uniform(m_random, 0, 7)) {
    case 0:
    case 1:
        return std::nullopt;
    case 2:
        return QDir(m_exportFolder).filePath(QStringLiteral("нет/") + name);
    case 3:
        return m_exportFolder;
    default:
        return QDir(m_exportFolder).filePath(name);
    }
}

} // namespace monkey

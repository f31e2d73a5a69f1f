// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/enter_press.h"

#include <QKeyEvent>
#include <QPushButton>

namespace orvelis {
namespace {

// A window's buttons take Return and Enter only inside a dialog; elsewhere the keys would go nowhere.
class TEnterPress : public QObject
{
public:
    TEnterPress(QWidget& field, QPushButton& button) : QObject(&field), m_button(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key == nullptr || !IsEnter(*key)) {
            return QObject::eventFilter(watched, event);
        }
        // A key held down repeats its press; the button takes the first.
        if (!key->isAutoRepeat()) {
            m_button.click();
        }
        return true;
    }

private:
    static bool IsEnter(const QKeyEvent& key)
    {
        const bool enterKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return enterKey && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    QPushButton& m_button;
};

} // namespace

void PressOnEnter(QPushButton& button)
{
    PressOnEnter(button, button);
}

void PressOnEnter(QWidget& field, QPushButton& button)
{
    field.installEventFilter(new TEnterPress(field, button));
}

} // namespace orvelis

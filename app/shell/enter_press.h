// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;
class QWidget;

namespace orvelis {

// Lets Return and the keypad's Enter press the button while it has the focus, as Space does; a key held down
// presses it once. Keys with Ctrl, Alt, Shift or Meta are left to the button. The button owns what this
// installs.
void PressOnEnter(QPushButton& button);

// The same keys in `field` press `button`, as a click on it would. A list's open popup takes the keys itself,
// so there they still choose the entry. The field owns what this installs.
void PressOnEnter(QWidget& field, QPushButton& button);

} // namespace orvelis

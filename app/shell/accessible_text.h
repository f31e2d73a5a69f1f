// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace orvelis {

// Tells assistive technology what a control is, in Russian: `name` where the control has no caption of its
// own (empty keeps the caption Qt reads), `description` where the caption does not say what the control
// holds or does, and the `label` beside it on the screen, which a screen reader then reads with it. The
// typing field of an editable list, where its focus rests, is told alike.
void DescribeForAccess(QWidget& control, const QString& name, const QString& description,
                       QLabel* label = nullptr);

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvelis {

class TRegionalFormat;

// The year window's "сравнить с наклоном …": a check box, the other tilt's field in degrees (0 by default,
// the tilt without seasons) and, beside it, what is wrong with its text. Off by default. The check box
// turns the comparison on and off; Return in the field applies its text, and turns the comparison on when
// the text is right. A wrong text keeps the text and the comparison shown before it.
class TCompareRow : public QWidget
{
    Q_OBJECT

public:
    // The field's text is read in `format`, the window's.
    TCompareRow(const TRegionalFormat& format, QWidget* parent);

    // The tilt compared with, in radians; none while the comparison is off.
    std::optional<long double> Tilt() const { return m_tilt; }

signals:
    void tiltChanged();

private:
    void Apply();

    const TRegionalFormat& m_format;
    QCheckBox* m_check;
    QLineEdit* m_field;
    QLabel* m_problem;
    std::optional<long double> m_tilt;
};

} // namespace orvelis

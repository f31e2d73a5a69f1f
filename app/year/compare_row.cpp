// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/compare_row.h"

#include "app/day/compare_tilt.h"
#include "app/locale/regional_format.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace orvelis {
namespace {

// The field's description while its text has no problem; Apply puts it back once a problem is
// cleared.
const QString FieldDescription =
    QStringLiteral("Другое наклонение оси, от 0 до 40 градусов; Return включает сравнение.");

} // namespace

// The format is held by reference and read on every Apply, so the row follows later changes to the
// window's format. The field starts at "0" with the box unchecked.
TCompareRow::TCompareRow(const TRegionalFormat& format, QWidget* parent)
    : QWidget(parent), m_format(format), m_check(new QCheckBox(QStringLiteral("сравнить с наклоном"), this)),
      m_field(new QLineEdit(QStringLiteral("0"), this)), m_problem(new QLabel(this))
{
    setObjectName(QStringLiteral("YearCompareRow"));
    m_check->setObjectName(QStringLiteral("YearCompareCheck"));
    m_field->setObjectName(QStringLiteral("YearCompareTiltField"));
    m_field->setMaximumWidth(60);
    m_field->setAccessibleName(QStringLiteral("Наклон для сравнения"));
    m_field->setAccessibleDescription(FieldDescription);
    m_problem->setObjectName(QStringLiteral("YearCompareTiltProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    // Two lines kept for it from the start, and no width asked: a message that comes or goes must neither
    // widen the window nor take height from the charts.
    m_problem->setWordWrap(true);
    m_problem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_problem->setFixedHeight(2 * m_problem->fontMetrics().lineSpacing());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_check);
    layout->addWidget(m_field);
    layout->addWidget(new QLabel(QStringLiteral("град"), this));
    // Stretch factor 1 gives the message the row's spare width.
    layout->addWidget(m_problem, 1);

    // Each toggle re-reads the field: on applies its text, off clears the tilt.
    connect(m_check, &QCheckBox::toggled, this, &TCompareRow::Apply);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        // Checking an unchecked box applies the text through its own signal.
        if (m_check->isChecked()) {
            Apply();
        } else {
            m_check->setChecked(true);
        }
    });
}

void TCompareRow::Apply()
{
    std::optional<long double> tilt;
    QString problem;
    // While unchecked, the tilt and the problem both stay empty, so Apply turns the comparison off
    // and clears any message.
    if (m_check->isChecked()) {
        const TCompareTilt read = ReadCompareTilt(m_field->text(), m_format.DecimalSeparator());
        tilt = read.Radians;
        // A reading that gives no tilt and names no problem of its own shows a general request for
        // a number from 0 to 40, so a failed reading never leaves the label blank.
        problem = read.Radians || !read.Problem.isEmpty()
                      ? read.Problem
                      : QStringLiteral("Впишите наклон для сравнения: число от 0 до 40");
    }
    m_problem->setText(problem);
    m_field->setAccessibleDescription(problem.isEmpty() ? FieldDescription : problem);
    // The tilt and the signal change only when there is no problem and the tilt differs. A wrong
    // text keeps the earlier comparison, and applying the same tilt again emits nothing.
    if (problem.isEmpty() && tilt != m_tilt) {
        m_tilt = tilt;
        emit tiltChanged();
    }
}

} // namespace orvelis

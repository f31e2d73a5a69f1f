// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/axis_span.h"
#include "app/chart/drawn_axis.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>

#include <vector>

namespace orvelis::chart {

// One axis of a chart: spans exactly what it is given and labels round values inside that span, in the
// number format of the locale. Each label sits on its value, at the high end of a category (TDrawnAxis).
class TChartAxis
{
public:
    // Adds a new axis to the chart at Qt::AlignBottom or Qt::AlignLeft, its texts in `font`, black; the
    // labels keep that font.
    TChartAxis(QChart& chart, Qt::Alignment alignment, const QFont& font);

    // The axis with the title and the line.
    QCategoryAxis& Axis() const { return m_drawn.Axis(); }
    // The axis the chart's series are attached to.
    QValueAxis& SeriesAxis() const { return m_drawn.SeriesAxis(); }

    // The span reported to callers, drawn from the next Update() on. Qt draws nothing over an empty range, so
    // a span of one value v is drawn from v to v + 1 with the single label v.
    void SetSpan(TAxisSpan span) { m_span = span; }
    TAxisSpan Span() const { return m_span; }

    // The range as drawn, which differs from Span() only for a span of one value.
    TAxisSpan DrawnSpan() const;

    // Hands the span to the series' axis and draws the marks at round values for an axis `axisPixels` long,
    // each far enough from the next to stay readable in the axis font, in the number format of the locale.
    // Returns whether the labels changed.
    bool Update(double axisPixels);

    QStringList Labels() const { return m_drawn.Categories().Labels; }

    // Whose separators the labels are written with; the default locale until set.
    void SetLocale(const QLocale& locale) { m_locale = locale; }

    // How far, in pixels, the label of the highest tick reaches beyond the high end of an axis `axisPixels`
    // long: the room it needs outside the plot to show whole.
    double HighEndOverhang(double axisPixels) const;

private:
    TCategories RoundCategories(double axisPixels) const;
    double NeededSpacing(const QStringList& labels) const;
    double LabelWidth(const QString& label) const;

    TDrawnAxis m_drawn;
    TAxisSpan m_span;
    QLocale m_locale;
    QFontMetricsF m_metrics; // of the labels' font
    // Each label text is measured once: the ticks are fitted again at every new span.
    mutable QHash<QString, double> m_labelWidths;
};

} // namespace orvelis::chart

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_accessible.h"
#include "app/chart/chart_axis.h"
#include "app/chart/chart_legend.h"
#include "app/chart/chart_navigation.h"
#include "app/chart/chart_overlay.h"
#include "app/chart/line_series.h"
#include "app/chart/readable_view.h"

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>

#include <memory>
#include <optional>
#include <vector>

// A two-dimensional line chart with a bottom and a left axis, set up from a form through its properties.
// Each axis spans exactly the values plotted against it and labels round values inside that span; the mouse
// zooms, restores and pans (see TChartNavigation). Lines and axes are brought up to date once, just before
// the chart is next drawn.
class TChart : public orvelis::chart::TReadableView
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(bool titleVisible READ titleVisible WRITE setTitleVisible)
    Q_PROPERTY(QString bottomAxisTitle READ bottomAxisTitle WRITE setBottomAxisTitle)
    Q_PROPERTY(QString leftAxisTitle READ leftAxisTitle WRITE setLeftAxisTitle)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool gradientVisible READ gradientVisible WRITE setGradientVisible)
    Q_PROPERTY(QColor gradientStartColor READ gradientStartColor WRITE setGradientStartColor)
    Q_PROPERTY(int marginLeft READ marginLeft WRITE setMarginLeft)
    Q_PROPERTY(int marginTop READ marginTop WRITE setMarginTop)
    Q_PROPERTY(int marginRight READ marginRight WRITE setMarginRight)
    Q_PROPERTY(int marginBottom READ marginBottom WRITE setMarginBottom)
    Q_PROPERTY(bool panning READ panning WRITE setPanning)

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // The title line above the plot. A visible title with an empty text still takes one line.
    QString titleText() const { return m_titleText; }
    void setTitleText(const QString& text);
    bool titleVisible() const { return m_titleVisible; }
    void setTitleVisible(bool visible);

    QString bottomAxisTitle() const;
    void setBottomAxisTitle(const QString& title);
    QString leftAxisTitle() const;
    void setLeftAxisTitle(const QString& title);

    // The background: a solid back colour, or, while the gradient is visible, a gradient from the start
    // colour at the top to white at the bottom.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    bool gradientVisible() const { return m_gradientVisible; }
    void setGradientVisible(bool visible);
    QColor gradientStartColor() const { return m_gradientStartColor; }
    void setGradientStartColor(const QColor& color);

    // The room between the chart's edges and its titles and axes, in pixels.
    int marginLeft() const { return m_margins.left(); }
    void setMarginLeft(int pixels);
    int marginTop() const { return m_margins.top(); }
    void setMarginTop(int pixels);
    int marginRight() const { return m_margins.right(); }
    void setMarginRight(int pixels);
    int marginBottom() const { return m_margins.bottom(); }
    void setMarginBottom(int pixels);

    // Whether a right-button drag moves the view in both directions.
    bool panning() const { return m_navigation.panning(); }
    void setPanning(bool on) { m_navigation.setPanning(on); }

    // The zoom, restore and pan of the axes' spans.
    orvelis::chart::TChartNavigation& Navigation() { return m_navigation; }

    // The locale whose separators the axis labels are written with; the default locale until set.
    void SetNumberLocale(const QLocale& locale);

    // A new, empty line series on this chart, drawn `penWidth` pixels wide over the series added before it;
    // the chart owns it.
    TLineSeries* AddSeries(int penWidth);
    // The same, drawn beneath every series AddSeries gives, whenever it is added.
    TLineSeries* AddSeriesBeneath(int penWidth);

    // The legend in the plot's top left corner, drawn on screen and into images; none while empty.
    void SetLegend(const QList<orvelis::chart::TLegendEntry>& entries);
    const QList<orvelis::chart::TLegendEntry>& Legend() const { return m_legend->Entries(); }

    // What the axes show now: the data's own span in the full view (0 to 0 on an empty chart), the chosen
    // one after a zoom or pan; and the texts of their tick labels, lowest value first.
    orvelis::chart::TAxisSpan BottomAxisSpan();
    orvelis::chart::TAxisSpan LeftAxisSpan();
    QStringList BottomAxisLabels();
    QStringList LeftAxisLabels();

    // Shows the readout at bottom-axis value x: a line through the plot, a marker at each of `values`
    // (left-axis values; a value outside the view gets none) and the lines of `text` in a box beside it. A
    // moment outside the bottom axis's view shows nothing. Never drawn into an exported image.
    void ShowReadout(double x, const QList<double>& values, const QStringList& text);
    void HideReadout();
    // The readout's moment and lines while one is shown, as assistive technology is told them.
    const std::optional<orvelis::chart::TChartReading>& Reading() const { return m_reading; }

signals:
    // The left button was released over the chart; sent before the chart handles the release itself, so a
    // zoom drag's end comes after whatever the receivers do.
    void released();
    // Besides, as any readable view: pointedAt, over the plot only; menuRequested, for a right click only as
    // the button is released without a move in between (a right drag pans); pointerLeft, also as a drag
    // begins; readoutKey for Left, Right, Home, End and Escape.

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool TakesMouseMenu() const override { return m_menuFromRelease; }

private:
    using TSeriesSpan = std::optional<orvelis::chart::TAxisSpan> (TLineSeries::*)() const;

    void ApplyTitle();
    void ApplyBackground();
    void SetMargins(const QMargins& margins);
    void ScheduleUpdate();
    void BringUpToDate();
    bool Refresh();
    bool UpdateAxes(const QRectF& plot);
    QMargins Margins(const QRectF& plot) const;
    orvelis::chart::TAxisSpan DataSpan(TSeriesSpan span) const;
    void TrackPointer(QPoint at);
    void SetReading(std::optional<orvelis::chart::TChartReading> reading);
    QList<QGraphicsItem*> AddLine(int penWidth);

    QString m_titleText;
    bool m_titleVisible = true;
    QColor m_backColor = Qt::white;
    bool m_gradientVisible = false;
    QColor m_gradientStartColor = Qt::white;
    QMargins m_margins{2, 2, 2, 2};

    orvelis::chart::TChartAxis m_bottomAxis;
    orvelis::chart::TChartAxis m_leftAxis;
    std::vector<std::unique_ptr<TLineSeries>> m_series;
    // What Qt draws the first series AddSeries gave with, owned by the chart; the lowest of those lines.
    QGraphicsItem* m_lowestLine = nullptr;
    orvelis::chart::TChartNavigation m_navigation;
    std::optional<orvelis::chart::TChartReading> m_reading;
    orvelis::chart::TChartLegend* m_legend; // owned by the chart

    // The Qt chart lags behind the series, the axes' spans, the properties or the size.
    bool m_outOfDate = false;
    // A request to bring it up to date waits in the event queue.
    bool m_requestPosted = false;
    // The context menu event under way comes from a right click's release, not from the platform's press.
    bool m_menuFromRelease = false;
};

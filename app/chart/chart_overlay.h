// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

namespace orvelis::chart {

// What a readout shows, in pixels of the chart's viewport: a vertical line through the plot, a marker on
// each line of the chart, and a box of text beside the line.
struct TReadoutPicture
{
    QLineF Line;
    QList<QPointF> Markers;
    QStringList Text;
};

// What a chart shows on the screen only, over its plot: the focus frame and the readout of the values at
// one moment. It lies over the whole viewport, takes no mouse events, and is left out of saved and copied
// images.
class TChartOverlay : public QWidget
{
public:
    explicit TChartOverlay(QWidget& viewport);

    // The chart beneath was drawn anew: a picture of it taken earlier is out of date.
    void ChartChanged();
    void SetFocusFrame(bool shown);
    bool FocusFrame() const { return m_focusFrame; }
    void ShowReadout(const TReadoutPicture& picture);
    void HideReadout();
    bool ReadoutShown() const { return m_readoutShown; }
    const TReadoutPicture& Readout() const { return m_readout; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TakeUnderlay();
    void DropUnderlay();
    QRect ReadoutArea() const;
    QRectF TextBox() const;

    // A readout's line laid out once in the overlay's font, and its width.
    struct TLaidOutLine
    {
        QStaticText Text;
        double Width;
    };
    const TLaidOutLine& LaidOut(const QString& line) const;

    QPixmap m_underlay;                             // the chart beneath while a readout is shown
    mutable QHash<QString, TLaidOutLine> m_laidOut; // the lines of the readouts shown lately
    TReadoutPicture m_readout;
    bool m_readoutShown = false;
    bool m_focusFrame = false;
};

} // namespace orvelis::chart

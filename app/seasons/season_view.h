// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/seasons/season_labels.h"
#include "app/seasons/season_painter.h"
#include "app/seasons/season_picture.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace orvelis {

// The drawing "Орбита и освещение": the orbit from above and the lit globe from the side, with the numbers
// beside them (PaintSeasons). Empty until it is shown a picture. It takes the focus; Left and Right ask for
// the day before or after, and the menu keys for its menu.
class TSeasonView : public QWidget
{
    Q_OBJECT

public:
    explicit TSeasonView(QWidget* parent = nullptr);

    void Show(const TSeasonPicture& picture, const TSeasonLabels& labels);
    const std::optional<TSeasonPicture>& Picture() const { return m_picture; }
    const TSeasonLabels& Labels() const { return m_labels; }

    QSize sizeHint() const override;

signals:
    // A day before (-1) or after (+1) the one shown, asked for by Left or Right.
    void stepAsked(int days);
    // The menu, asked for by a right click, the Menu key or Shift+F10, at a place in global screen pixels.
    void menuRequested(QPoint globalAt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The device pixels that the view covers whole: the first one's corner as a point of the view, their
    // count and the device's pixels per unit.
    struct TWholePixels
    {
        QPointF At;
        QSize Size;
        double Ratio;

        bool operator==(const TWholePixels&) const = default;
    };
    // None where the painter draws other than a bitmap, or turns or skews what it draws.
    static std::optional<TWholePixels> WholePixels(const QPainter& painter, const QRectF& area);

    // What the still layer was drawn for: it is drawn again when any of it changes.
    struct TStillKey
    {
        TSeasonLayout Layout;
        TWholePixels Pixels;
        std::array<TSeasonMark, 4> Marks;
        TOrbitPoint Axis;
        std::array<QString, 4> MarkNames;

        bool operator==(const TStillKey&) const = default;
    };

    const QPixmap& Still(const TSeasonLayout& layout, const TWholePixels& pixels);

    std::optional<TSeasonPicture> m_picture;
    TSeasonLabels m_labels;
    // The still layer of bitmaps, the screen's included, kept while the date runs at one tilt; an SVG or a
    // PDF is drawn whole.
    std::optional<TStillKey> m_stillKey;
    QPixmap m_still;
};

} // namespace orvelis

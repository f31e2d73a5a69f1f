// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

namespace orvelis {

// A child widget whose property ScreenOnlyProperty is true shows something on the screen only (a focus frame,
// a readout under the pointer). While the widget is drawn for an image, its property DrawingForImageProperty
// is true, and it paints nothing.
inline constexpr char ScreenOnlyProperty[] = "screenOnly";
inline constexpr char DrawingForImageProperty[] = "drawingForImage";

// Tells the widget's screen-only children, for as long as it lives, that the widget is drawn for an image or
// a page. Hiding them instead would repaint the widget on the screen in the middle of this drawing.
class TScreenOnlyLeftOut
{
public:
    explicit TScreenOnlyLeftOut(QWidget& widget);
    ~TScreenOnlyLeftOut();
    TScreenOnlyLeftOut(const TScreenOnlyLeftOut&) = delete;
    TScreenOnlyLeftOut& operator=(const TScreenOnlyLeftOut&) = delete;

private:
    void SetDrawingForImage(bool drawing);

    QList<QWidget*> m_children;
};

} // namespace orvelis

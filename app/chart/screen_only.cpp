// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/screen_only.h"

#include <QVariant>

namespace orvelis {

TScreenOnlyLeftOut::TScreenOnlyLeftOut(QWidget& widget)
{
    // findChildren searches all descendants, not only direct children. The list is taken once,
    // here, so a screen-only child added later is not told.
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        if (child->property(ScreenOnlyProperty).toBool()) {
            m_children.append(child);
        }
    }
    // Set for the object's whole life and cleared in the destructor, on the same list of children.
    SetDrawingForImage(true);
}

TScreenOnlyLeftOut::~TScreenOnlyLeftOut()
{
    SetDrawingForImage(false);
}

void TScreenOnlyLeftOut::SetDrawingForImage(bool drawing)
{
    for (QWidget* child : m_children) {
        child->setProperty(DrawingForImageProperty, drawing);
    }
}

} // namespace orvelis

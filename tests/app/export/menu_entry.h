// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/app/window/window_fixture.h"

#include <QAction>
#include <QMenu>

// The entry of that text in a chart's menu ("Chart1" for the altitude chart's), or null.
inline QAction* MenuEntry(const TWindowFixture& window, const char* chart, const QString& text)
{
    const auto* menu = window.Find<QMenu>((QByteArray(chart) + "Menu").constData());
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

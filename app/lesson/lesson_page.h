// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/page_out.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvelis {

// The lesson's table on paper: its title, its header row and its rows of texts, black on white.
struct TLessonPage
{
    QString Title;
    QStringList Headers;
    std::vector<QStringList> Rows;
};

// The page's set-up (A4 landscape, 15 mm margins) and drawing: the title, then the table in a grid, scaled
// down to fit where it is larger than the page.
TPageDrawing LessonDrawing(const TLessonPage& page);

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/table.h"
#include "app/lesson/lesson_days.h"

#include <QString>
#include <QStringList>

namespace orvelis {

class TRegionalFormat;

// The table as the window and the page show it, in the words of the main window's key-numbers line.

// The cells of one day, in the order of LessonColumnNames: sunrise and sunset ("3:18", or the polar state
// in words), the time above the horizon ("17 ч 23 мин"), the highest altitude ("57,40°") and the mean
// insolation ("412 Вт/м²").
QStringList LessonCells(const TLessonDay& day, const TRegionalFormat& format);

// The names of one tilt's columns.
QStringList LessonColumnNames();

// "при наклоне 23,5°": what tells one tilt's column group from the other's.
QString TiltGroupText(long double tilt, const TRegionalFormat& format);

// Every column's header, each group's names followed by its tilt on a line of its own.
QStringList LessonHeaders(const TLessonSetup& setup, const TRegionalFormat& format);

// A row's header: "56,1°, 22 июня".
QString LessonRowHeader(const TLessonRow& row, const TRegionalFormat& format);

// The title of the table and its page: "Таблица для урока: наклонение оси 23,5°".
QString LessonTitle(const TLessonSetup& setup, const TRegionalFormat& format);

// The table for the data writers: the latitude and the date, then each tilt's sunrise, sunset, day length,
// noon height and insolation as numbers (hours, degrees, W/m2) and its polar state in words.
TTable LessonTable(const TLessonSetup& setup, const std::vector<TLessonRow>& rows,
                   const TRegionalFormat& format);

} // namespace orvelis

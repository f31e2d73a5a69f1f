// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's default table: 8 latitudes at 4 dates at two tilts, computed and written as the window shows
// it; its aim is 5 ms at most.
#include "app/lesson/lesson_days.h"
#include "app/lesson/lesson_setup.h"
#include "app/lesson/lesson_texts.h"
#include "app/locale/regional_format.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

void BM_LessonDefaultTable(benchmark::State& state)
{
    const orvelis::TRegionalFormat format{QLocale(QLocale::Russian, QLocale::Russia)};
    const orvelis::TLessonSetup setup =
        orvelis::DefaultLesson(orvelis::InputRadians(23.5L), orvelis::InputRadians(56.1L));
    for (auto _ : state) {
        const std::vector<orvelis::TLessonRow> rows = orvelis::LessonRows(setup);
        QStringList cells = orvelis::LessonHeaders(setup, format);
        for (const orvelis::TLessonRow& row : rows) {
            cells << orvelis::LessonRowHeader(row, format);
            for (const orvelis::TLessonDay& day : row.Days) {
                cells << orvelis::LessonCells(day, format);
            }
        }
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_LessonDefaultTable)->Unit(benchmark::kMicrosecond);

} // namespace

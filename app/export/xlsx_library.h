// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xlsxwriter.h>

namespace orvelis {

// The workbook library's functions that Orvelis calls, each once in this list.
#define ORVELIS_XLSX_FUNCTIONS(X)                                                                            \
    X(workbook_new_opt)                                                                                      \
    X(workbook_add_worksheet)                                                                                \
    X(workbook_add_format)                                                                                   \
    X(workbook_add_chart)                                                                                    \
    X(workbook_close)                                                                                        \
    X(lxw_workbook_free)                                                                                     \
    X(lxw_strerror)                                                                                          \
    X(format_set_bold)                                                                                       \
    X(format_set_text_wrap)                                                                                  \
    X(format_set_num_format)                                                                                 \
    X(worksheet_write_number)                                                                                \
    X(worksheet_write_string)                                                                                \
    X(worksheet_insert_chart_opt)                                                                            \
    X(worksheet_freeze_panes)                                                                                \
    X(worksheet_set_column)                                                                                  \
    X(chart_add_series)                                                                                      \
    X(chart_axis_set_crossing)                                                                               \
    X(chart_axis_set_label_position)                                                                         \
    X(chart_axis_set_line)                                                                                   \
    X(chart_axis_set_major_unit)                                                                             \
    X(chart_axis_set_max)                                                                                    \
    X(chart_axis_set_min)                                                                                    \
    X(chart_axis_set_name)                                                                                   \
    X(chart_legend_set_position)                                                                             \
    X(chart_series_set_categories)                                                                           \
    X(chart_series_set_line)                                                                                 \
    X(chart_series_set_name)                                                                                 \
    X(chart_series_set_values)                                                                               \
    X(chart_title_off)

// The workbook library, loaded the first time a workbook is made rather than at start-up: linked, it and the
// cryptography library it links would bring about 1.6 MB of relocated pages into every start of the program,
// for a file that few save. Called through the members, which have the functions' names and types.
struct TXlsxLibrary
{
#define ORVELIS_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    ORVELIS_XLSX_FUNCTIONS(ORVELIS_XLSX_MEMBER)
#undef ORVELIS_XLSX_MEMBER
};

// The loaded library. Throws EWorkbookError when it or one of its functions cannot be found.
const TXlsxLibrary& Xlsx();

} // namespace orvelis

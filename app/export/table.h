// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvelis {

// One column of a table for the data writers: its header, the decimals a reader is shown, and one cell a
// row: a number, none for an empty cell, or, in a column of words (dates, states), a word.
struct TTableColumn
{
    QString Header;
    int Decimals;
    // The values are exact at those decimals, as the sample times are; the angles are measurements.
    bool Exact;
    std::vector<std::optional<double>> Values;
    std::vector<QString> Words; // a column of words has these in place of values
};

// One of the inputs a table was made of: its label, its value as the user wrote it, and that value as a
// number for a workbook's cell, where it is one.
struct TTableInput
{
    QString Label;
    QString Text;
    std::optional<double> Number;
};

// A table as the data writers give it out: the inputs it was made of (the tilt, the latitude, the date),
// which files that carry them write on a line of their own above it, then the columns.
struct TTable
{
    std::vector<TTableInput> Inputs;
    std::vector<TTableColumn> Columns;
};

// The rows below the header.
std::size_t RowCount(const std::vector<TTableColumn>& columns);

} // namespace orvelis

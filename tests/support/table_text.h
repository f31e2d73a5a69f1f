// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>

namespace table_text {

// A table's rows split into cells, its header first.
inline QList<QStringList> Rows(const QString& text, QChar separator, const QString& lineEnd)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(lineEnd, Qt::SkipEmptyParts)) {
        rows << line.split(separator);
    }
    return rows;
}

// A cell read back as a number written with the given decimal separator: none for an empty cell, NaN for one
// that is no number.
inline std::optional<double> Number(QString cell, const QString& separator)
{
    if (cell.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = cell.replace(separator, QStringLiteral(".")).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::optional<double>(std::nan(""));
}

} // namespace table_text

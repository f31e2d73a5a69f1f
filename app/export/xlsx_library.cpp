// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/xlsx_library.h"

#include "app/export/workbook.h"

#include <QLibrary>

namespace orvelis {
namespace {

template <class Function> Function Resolved(QLibrary& file, const char* name)
{
    const QFunctionPointer function = file.resolve(name);
    if (function == nullptr) {
        throw EWorkbookError(QStringLiteral("в библиотеке книг нет функции %1").arg(QLatin1String(name)));
    }
    return reinterpret_cast<Function>(function);
}

TXlsxLibrary Loaded()
{
    // The version the program was built against; kept loaded for the rest of the run, as a linked one is.
    static QLibrary file(QStringLiteral("xlsxwriter"), QStringLiteral(LXW_SOVERSION));
    if (!file.load()) {
        throw EWorkbookError(QStringLiteral("не загрузилась библиотека книг (%1)").arg(file.errorString()));
    }
    TXlsxLibrary library;
#define ORVELIS_XLSX_RESOLVE(name) library.name = Resolved<decltype(&::name)>(file, #name);
    ORVELIS_XLSX_FUNCTIONS(ORVELIS_XLSX_RESOLVE)
#undef ORVELIS_XLSX_RESOLVE
    return library;
}

} // namespace

const TXlsxLibrary& Xlsx()
{
    // A failed load throws before the library is kept, and the next workbook tries again.
    static const TXlsxLibrary library = Loaded();
    return library;
}

} // namespace orvelis

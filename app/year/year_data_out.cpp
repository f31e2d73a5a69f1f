// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_data_out.h"

#include "app/export/file_errors.h"
#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/widget_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSaveFile>

namespace orvelis {
namespace {

// Replaces the file whole or leaves it as it was; a failure says why in Russian.
void SaveWhole(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    try {
        SaveFileBytes(file, bytes);
    } catch (const EFileCreateError&) {
        throw EYearFileError(
            fileName, QStringLiteral("его не удалось создать или заменить; есть ли такая папка и можно "
                                     "ли в неё записывать?"));
    } catch (const EStreamWriteError&) {
        throw EYearFileError(fileName, QStringLiteral("он записан не целиком; хватает ли места на диске?"));
    }
}

bool AskForFile(TSaveDialog& dialog)
{
    dialog.InitialDir = QCoreApplication::applicationDirPath();
    return dialog.Execute();
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

EYearFileError::EYearFileError(const QString& fileName, const QString& reason)
    : std::runtime_error(
          QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(fileName, reason).toStdString())
{
}

const std::vector<TTableFileType>& TableFileTypes()
{
    static const std::vector<TTableFileType> types{{QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"),
                                                    [](const TTableSource& table, const TRegionalFormat&) {
                                                        return CsvBytes(table(ProgramNumbers()));
                                                    }}};
    return types;
}

void CopyTable(const TTableSource& table, const TRegionalFormat& format)
{
    QGuiApplication::clipboard()->setText(TabText(table(RegionalNumbers(format))));
}

void SaveTable(TSaveDialog& dialog, const TTableSource& table, const TRegionalFormat& format)
{
    if (!AskForFile(dialog)) {
        return;
    }
    SaveWhole(dialog.FileName, TableFileTypes().front().Bytes(table, format));
}

void SaveImage(TSaveDialog& dialog, QWidget& widget)
{
    if (!AskForFile(dialog)) {
        return;
    }
    SaveWhole(dialog.FileName, PngBytes(ExportedImage(widget)));
}

void PrepareTableDialog(TSaveDialog& dialog)
{
    dialog.Filter = TableFileTypes().front().Filter;
}

void PrepareImageDialog(TSaveDialog& dialog)
{
    dialog.Filter = QStringLiteral("PNG (*.png)");
}

} // namespace orvelis

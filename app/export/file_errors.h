// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <stdexcept>

namespace orvelis {

// A file that cannot be created or moved into place. what() is "Cannot create file " followed by the name
// exactly as the caller gave it, in UTF-8.
struct EFileCreateError : std::runtime_error
{
    explicit EFileCreateError(const QString& fileName)
        : std::runtime_error(QStringLiteral("Cannot create file %1").arg(fileName).toStdString())
    {
    }
};

// A write that stored fewer bytes than asked, as on a full disk. what() is "Stream write error".
struct EStreamWriteError : std::runtime_error
{
    EStreamWriteError() : std::runtime_error("Stream write error") {}
};

// A data file, picture or page that could not be saved, in the window's language: what() is
// "Не удалось сохранить файл «name»: reason", in UTF-8.
struct EFileSaveError : std::runtime_error
{
    EFileSaveError(const QString& fileName, const QString& reason)
        : std::runtime_error(
              QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(fileName, reason).toStdString())
    {
    }
};

// A page the printer did not take: what() is "Не удалось напечатать страницу: принтер «name» её не принял",
// in UTF-8.
struct EPrintError : std::runtime_error
{
    explicit EPrintError(const QString& printer)
        : std::runtime_error(QStringLiteral("Не удалось напечатать страницу: принтер «%1» её не принял")
                                 .arg(printer)
                                 .toStdString())
    {
    }
};

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/file_saving.h"

#include "app/export/file_errors.h"

namespace orvelis {
namespace {

void WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) == bytes.size()) {
        return;
    }
    // A save file counts only its own failures; told nothing, it would commit the short copy over the target.
    // Committing a cancelled file removes the temporary one.
    file.cancelWriting();
    file.commit();
    throw EStreamWriteError();
}

} // namespace

void SaveFileBytes(QSaveFile& file, const QByteArray& bytes)
{
    // Unbuffered, so a disk that runs out of room fails the write itself, not a flush hidden in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw EFileCreateError(file.fileName());
    }
    WriteAll(file, bytes);
    if (!file.commit()) {
        throw EFileCreateError(file.fileName());
    }
}

} // namespace orvelis

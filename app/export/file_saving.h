// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace orvelis {

// Where a save went wrong: the system's error number (0 when the toolkit refused on its own, as for a name
// that is a folder) and the toolkit's own words.
struct TSaveFailure
{
    enum class TStep
    {
        Open,   // the temporary file beside the target could not be created
        Write,  // it took fewer bytes than asked
        Commit, // it could not be completed or put in place over the target
    };
    TStep Step;
    int SystemError;
    QString Text;
};

// Writes bytes into a save file that names its target and is not open yet, then puts it in place over the
// target, so that an existing file is replaced whole or left as it was. Unless it returns none, nothing
// written remains.
std::optional<TSaveFailure> TrySaveFileBytes(QSaveFile& file, const QByteArray& bytes);

// The same, for the bitmap export: throws EFileCreateError when the file cannot be created or put in place,
// EStreamWriteError when a write stores fewer bytes than asked.
void SaveFileBytes(QSaveFile& file, const QByteArray& bytes);

// The same for every other file the program writes: throws EFileSaveError naming the file and, in Russian,
// the reason.
void SaveDataFile(QSaveFile& file, const QByteArray& bytes);
void SaveDataFile(const QString& fileName, const QByteArray& bytes);

// The reason of a failure in Russian, as EFileSaveError gives it: "на диске не хватило места".
QString FailureReason(const TSaveFailure& failure, const QString& fileName);

} // namespace orvelis

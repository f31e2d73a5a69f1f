// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/file_saving.h"

#include "app/export/file_errors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace orvelis {
namespace {

// The failure of the call just made, with the system's error number; the caller clears errno before the call,
// so that an older number is not taken for its reason.
TSaveFailure Failure(TSaveFailure::TStep step, const QSaveFile& file)
{
    return {step, errno, file.errorString()};
}

std::optional<TSaveFailure> WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    errno = 0;
    if (file.write(bytes) == bytes.size()) {
        return std::nullopt;
    }
    const TSaveFailure failure = Failure(TSaveFailure::TStep::Write, file);
    // A save file counts only its own failures; told nothing, it would commit the short copy over the target.
    // Committing a cancelled file removes the temporary one.
    file.cancelWriting();
    file.commit();
    return failure;
}

// The toolkit refuses an existing file it may not write before it touches the folder, so a refusal may come
// from the file while the folder is fine.
bool IsReadOnlyFile(const QFileInfo& target)
{
    return target.exists() && !target.isDir() && !target.isWritable();
}

const QString ReadOnlyFileReason = QStringLiteral("файл защищён от записи");

} // namespace

std::optional<TSaveFailure> TrySaveFileBytes(QSaveFile& file, const QByteArray& bytes)
{
    errno = 0;
    // Unbuffered, so a disk that runs out of room fails the write itself, not a flush hidden in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failure(TSaveFailure::TStep::Open, file);
    }
    if (std::optional<TSaveFailure> failure = WriteAll(file, bytes)) {
        return failure;
    }
    errno = 0;
    if (!file.commit()) {
        return Failure(TSaveFailure::TStep::Commit, file);
    }
    return std::nullopt;
}

void SaveFileBytes(QSaveFile& file, const QByteArray& bytes)
{
    const std::optional<TSaveFailure> failure = TrySaveFileBytes(file, bytes);
    if (!failure) {
        return;
    }
    if (failure->Step == TSaveFailure::TStep::Write) {
        throw EStreamWriteError();
    }
    throw EFileCreateError(file.fileName());
}

void SaveDataFile(QSaveFile& file, const QByteArray& bytes)
{
    if (const std::optional<TSaveFailure> failure = TrySaveFileBytes(file, bytes)) {
        const QString name = QDir::toNativeSeparators(file.fileName());
        throw EFileSaveError(name, FailureReason(*failure, file.fileName()));
    }
}

void SaveDataFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    SaveDataFile(file, bytes);
}

QString FailureReason(const TSaveFailure& failure, const QString& fileName)
{
    const QFileInfo target(fileName);
    switch (failure.SystemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске не хватило места");
    case EROFS:
        return QStringLiteral("диск открыт только для чтения");
    case EACCES:
    case EPERM:
        if (IsReadOnlyFile(target)) {
            return ReadOnlyFileReason;
        }
        return QStringLiteral("нет права записи в папку «%1»")
            .arg(QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папки «%1» нет")
            .arg(QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case EIO:
        return QStringLiteral("ошибка чтения или записи на диске");
    case 0:
        break;
    default:
        return QString::fromLocal8Bit(std::strerror(failure.SystemError));
    }
    if (IsReadOnlyFile(target)) {
        return ReadOnlyFileReason;
    }
    if (target.isDir()) {
        return QStringLiteral("так называется папка");
    }
    return failure.Text;
}

} // namespace orvelis

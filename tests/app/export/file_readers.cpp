// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/export/file_readers.h"

#include <QFile>
#include <QProcess>

namespace file_readers {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that fails to start, runs for more than 60 seconds, crashes or exits nonzero gives
    // empty output; standard error is never read.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

QStringList ZipEntries(const QString& zip)
{
    // -Z1 prints one entry name per line. SkipEmptyParts drops the empty string after the final
    // newline.
    return QString::fromUtf8(Output(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray ZipEntry(const QString& zip, const QString& entry)
{
    // -p writes the entry's bytes to standard output with no other text.
    return Output(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
}

} // namespace file_readers

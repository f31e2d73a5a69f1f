// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the program's files back with other programs, independently of what wrote them. Each returns what
// the program printed, or empty when it failed or is not installed.
namespace file_readers {

// The whole file, empty when it cannot be read.
QByteArray Contents(const QString& path);

// The bytes a program prints to its standard output for these arguments.
QByteArray Output(const QString& program, const QStringList& arguments);

// The names of a zip archive's entries (unzip -Z1), and one entry's bytes (unzip -p).
QStringList ZipEntries(const QString& zip);
QByteArray ZipEntry(const QString& zip, const QString& entry);

} // namespace file_readers

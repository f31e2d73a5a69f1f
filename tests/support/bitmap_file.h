// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtEndian>

// Reads a 32-bit bitmap file back, independently of the encoder, for the export tests.
namespace bitmap_file {

// The whole file at `path`, empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// The little-endian number of type T at a byte offset of the file.
template <typename T> T FieldAt(const QByteArray& file, qsizetype offset)
{
    return qFromLittleEndian<T>(file.constData() + offset);
}

// Checks both headers, field by field, of an uncompressed 32-bit bottom-up file of the given size in pixels,
// and that the file is exactly headers plus pixels long. Callers test QTest::currentTestFailed() after it.
void CompareHeaders(const QByteArray& file, int width, int height);

// The four bytes of pixel (x, y), y counted from the top, read as 0xAARRGGBB from blue, green, red, fourth.
QRgb PixelAt(const QByteArray& file, int width, int height, int x, int y);

// The file's pixels as an opaque image of the given size, the file's last row at the image's top.
QImage PixelsOf(const QByteArray& file, QSize size);

// Checks every pixel of the file against the image, opaque: a pixel of the image's top row must be in the
// file's last row. Callers test QTest::currentTestFailed() after it.
void ComparePixels(const QByteArray& file, const QImage& expected);

} // namespace bitmap_file

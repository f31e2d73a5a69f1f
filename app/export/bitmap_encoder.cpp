// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/bitmap_encoder.h"

#include <QtEndian>

#include <algorithm>

namespace orvelis {
namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;
constexpr qsizetype PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr qsizetype BytesPerPixel = 4;
constexpr quint16 BitsPerPixel = 32;
constexpr quint32 NoCompression = 0;
constexpr qint32 PixelsPerMetreAt96Dpi = 3780;
// Stores value little-endian at out and returns the position after it.
template <typename T> char* Put(char* out, T value)
{
    qToLittleEndian(value, out);
    return out + sizeof(T);
}

char* PutFileHeader(char* out, qsizetype fileSize)
{
    out = std::copy_n("BM", 2, out);
    out = Put(out, static_cast<quint32>(fileSize));
    out = Put<quint16>(out, 0);
    out = Put<quint16>(out, 0);
    return Put(out, static_cast<quint32>(PixelOffset));
}

char* PutInfoHeader(char* out, const QImage& image, qsizetype imageSize)
{
    out = Put(out, static_cast<quint32>(InfoHeaderSize));
    out = Put<qint32>(out, image.width());
    out = Put<qint32>(out, image.height());
    out = Put<quint16>(out, 1);
    out = Put(out, BitsPerPixel);
    out = Put(out, NoCompression);
    out = Put(out, static_cast<quint32>(imageSize));
    out = Put(out, PixelsPerMetreAt96Dpi);
    out = Put(out, PixelsPerMetreAt96Dpi);
    // Colours used and colours important: none, there is no colour table.
    out = Put<quint32>(out, 0);
    return Put<quint32>(out, 0);
}

// A 32-bit row is always a whole number of 4-byte words, so it needs no padding. An RGB32 pixel, 0xFFRRGGBB,
// stored little-endian is already the bitmap's blue, green, red and a fourth byte of 255, which keeps the
// image opaque in readers that take that unused byte for alpha.
char* PutRowsBottomUp(char* out, const QImage& rgb32)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are copied as they lie in memory");
    const auto rowBytes = static_cast<std::size_t>(BytesPerPixel * rgb32.width());
    for (int y = rgb32.height() - 1; y >= 0; --y) {
        out = std::copy_n(reinterpret_cast<const char*>(rgb32.constScanLine(y)), rowBytes, out);
    }
    return out;
}

} // namespace

QByteArray EncodeBitmap32(const QImage& image)
{
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    const qsizetype imageSize = BytesPerPixel * rgb32.width() * rgb32.height();
    const qsizetype fileSize = PixelOffset + imageSize;
    QByteArray bytes(fileSize, Qt::Uninitialized);
    char* out = PutFileHeader(bytes.data(), fileSize);
    out = PutInfoHeader(out, rgb32, imageSize);
    PutRowsBottomUp(out, rgb32);
    return bytes;
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/bitmap_file.h"

#include <QFile>
#include <QTest>

namespace bitmap_file {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QCOMPARE returns from this function at the first mismatch, so the size check comes first: a
// short file stops the test before any FieldAt reads past its end.
void CompareHeaders(const QByteArray& file, int width, int height)
{
    // Four bytes a pixel and no row padding, since a 32-bit row is always a multiple of four
    // bytes: 3 by 2 pixels give 24 bytes and a 78-byte file.
    const auto pixelBytes = static_cast<quint32>(4 * width * height);
    QCOMPARE(file.size(), 54 + qsizetype{pixelBytes});
    QCOMPARE(file.left(2), QByteArray("BM"));
    // The 54 is the 14-byte file header plus the 40-byte info header that offset 14 declares; a
    // positive height at offset 22 means rows run bottom-up.
    QCOMPARE(FieldAt<quint32>(file, 2), 54 + pixelBytes);
    QCOMPARE(FieldAt<quint16>(file, 6), quint16{0});
    QCOMPARE(FieldAt<quint16>(file, 8), quint16{0});
    QCOMPARE(FieldAt<quint32>(file, 10), quint32{54});
    QCOMPARE(FieldAt<quint32>(file, 14), quint32{40});
    QCOMPARE(FieldAt<qint32>(file, 18), width);
    QCOMPARE(FieldAt<qint32>(file, 22), height);
    QCOMPARE(FieldAt<quint16>(file, 26), quint16{1});
    QCOMPARE(FieldAt<quint16>(file, 28), quint16{32});
    QCOMPARE(FieldAt<quint32>(file, 30), quint32{0});
    QCOMPARE(FieldAt<quint32>(file, 34), pixelBytes);
    QCOMPARE(FieldAt<qint32>(file, 38), 3780);
    QCOMPARE(FieldAt<qint32>(file, 42), 3780);
    QCOMPARE(FieldAt<quint32>(file, 46), quint32{0});
    QCOMPARE(FieldAt<quint32>(file, 50), quint32{0});
}

QRgb PixelAt(const QByteArray& file, int width, int height, int x, int y)
{
    // For height 2, image row 0 is file row 1, at byte 54 + 4 * (width + x).
    const qsizetype rowFromBottom = height - 1 - y;
    return FieldAt<quint32>(file, 54 + 4 * (rowFromBottom * width + x));
}

QImage PixelsOf(const QByteArray& file, QSize size)
{
    // The fourth byte is forced opaque, so whatever the file stores there never shows in the
    // image.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, PixelAt(file, size.width(), size.height(), x, y) | 0xFF000000u);
    return image;
}

void ComparePixels(const QByteArray& file, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb stored = PixelAt(file, expected.width(), expected.height(), x, y);
            // Only the wanted colour is made opaque, so a pixel matches only when the file's
            // fourth byte is 0xFF.
            const QRgb wanted = expected.pixel(x, y) | 0xFF000000u;
            if (stored != wanted) {
                // Stops at the first differing pixel and prints both values as eight hex digits.
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, wanted %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(stored, 8, 16, QChar('0'))
                                     .arg(wanted, 8, 16, QChar('0'))));
            }
        }
    }
}

} // namespace bitmap_file

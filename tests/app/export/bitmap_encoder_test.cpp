// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/bitmap_encoder.h"

#include "tests/support/bitmap_file.h"

#include <QImage>
#include <QObject>
#include <QTest>

namespace {

// A colour that differs from pixel to pixel and from row to row, so a swapped, shifted or mirrored pixel
// shows.
QRgb PatternAt(int x, int y)
{
    // Each channel is reduced modulo 256, so it stays within 0 to 255. Red steps by 37 per column,
    // green changes only from row to row, and blue changes with both. For example, (0, 0) gives
    // (0, 7, 101) and (1, 0) gives (37, 7, 114).
    return qRgb((x * 37 + y) % 256, (y * 59 + 7) % 256, (x * 13 + y * 29 + 101) % 256);
}

// Builds the pattern in the requested format. qRgb gives alpha 255, so the premultiplied row keeps
// the colours exactly as set.
QImage PatternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, PatternAt(x, y));
        }
    }
    return image;
}

} // namespace

class BitmapEncoderTest : public QObject
{
    Q_OBJECT

private slots:
    void encodesBottomUpRows_data();
    void encodesBottomUpRows();
    void dropsAlpha();
};

void BitmapEncoderTest::encodesBottomUpRows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QImage::Format>("format");
    // The 3-pixel rows check that odd widths need no row padding at 32 bits per pixel. The 529 by
    // 209 row uses the chart's size, and the last two rows check conversion from other pixel
    // formats.
    QTest::newRow("one pixel") << 1 << 1 << QImage::Format_RGB32;
    QTest::newRow("odd width, two rows") << 3 << 2 << QImage::Format_RGB32;
    QTest::newRow("taller than wide") << 2 << 5 << QImage::Format_RGB32;
    QTest::newRow("altitude chart size") << 529 << 209 << QImage::Format_RGB32;
    QTest::newRow("from 24-bit pixels") << 3 << 2 << QImage::Format_RGB888;
    QTest::newRow("from premultiplied alpha") << 3 << 2 << QImage::Format_ARGB32_Premultiplied;
}

void BitmapEncoderTest::encodesBottomUpRows()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QImage::Format, format);
    const QImage image = PatternImage(width, height, format);

    const QByteArray file = orvelis::EncodeBitmap32(image);

    // A failed QCOMPARE inside a helper returns only from that helper. This check stops the test
    // before the pixels are read through broken headers.
    bitmap_file::CompareHeaders(file, width, height);
    if (QTest::currentTestFailed()) {
        return;
    }
    bitmap_file::ComparePixels(file, image);
    // Qt's own reader must see the same picture.
    QCOMPARE(QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32),
             image.convertToFormat(QImage::Format_RGB32));
}

void BitmapEncoderTest::dropsAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 128));

    const QByteArray file = orvelis::EncodeBitmap32(image);

    // The pixels start after the 54 header bytes and are stored blue, green, red, then alpha. So
    // (10, 20, 30, 0) becomes 1e 14 0a ff, and (200, 100, 50, 128) becomes 32 64 c8 ff. Alpha is
    // always written as ff, and the colour of the non-premultiplied half-transparent pixel is
    // unchanged.
    QCOMPARE(file.mid(54), QByteArray::fromHex("1e140aff"
                                               "3264c8ff"));
}

// Runs the tests on a core application only, since encoding a QImage needs no windows.
QTEST_GUILESS_MAIN(BitmapEncoderTest)
#include "bitmap_encoder_test.moc"

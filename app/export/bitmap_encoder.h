// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace orvelis {

// Encodes an image as an uncompressed 32-bit Windows bitmap file: the 14-byte file header, the 40-byte
// information header (positive height, so rows run bottom-up; 3780 pixels per metre, i.e. 96 dpi), no
// colour table, then the rows bottom-up, each pixel as the bytes blue, green, red, 255. Any image format is
// taken; alpha is dropped. The file is 54 + 4 x width x height bytes: 442,298 at 529 x 209.
QByteArray EncodeBitmap32(const QImage& image);

} // namespace orvelis

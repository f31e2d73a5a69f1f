// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSaveFile>

namespace orvelis {

// Writes bytes into a save file that names its target and is not open yet, then puts it in place over the
// target, so that an existing file is replaced whole or left as it was. Throws EFileCreateError when the file
// cannot be created or put in place, EStreamWriteError when a write stores fewer bytes than asked; either
// way nothing written remains.
void SaveFileBytes(QSaveFile& file, const QByteArray& bytes);

} // namespace orvelis

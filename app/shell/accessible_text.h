// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;

namespace orvelis {

// Gives the typing field of an editable list the list's accessible name and description, which the form
// sets on the list: the focus rests in that field, and a screen reader reads what has the focus.
void TellTypingFieldAsItsList(QComboBox& list);

} // namespace orvelis

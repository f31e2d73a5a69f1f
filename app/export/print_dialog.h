// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace orvelis {

// The platform's print dialog: the user picks the printer and its settings for one page.
class TPrintDialog
{
public:
    // Sets the printer up as the user chooses and returns true, or returns false when the user cancels.
    // Replaceable, so that tests answer instead of a user, for instance by printing into a PDF file.
    using TAsk = std::function<bool(QPrinter& printer)>;

    explicit TPrintDialog(QWidget* parent);

    bool Execute(QPrinter& printer) const { return Ask(printer); }

    TAsk Ask;
};

} // namespace orvelis

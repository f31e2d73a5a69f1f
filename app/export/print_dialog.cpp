// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace orvelis {

TPrintDialog::TPrintDialog(QWidget* parent)
    : Ask([parent](QPrinter& printer) {
          QPrintDialog dialog(&printer, parent);
          // One page: there is nothing to choose among pages or copies to collate.
          dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
          dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
          return dialog.exec() == QDialog::Accepted;
      })
{
}

} // namespace orvelis

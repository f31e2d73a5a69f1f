// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

namespace orvelis {

// The program's help in a window of its own beside the main one, not modal: what it computes, the fields,
// the charts' mouse gestures and keys, and the model's accuracy. Its text is the resource
// ":/help/help_ru.html". Escape closes it; H and Shift+H select the next and the previous heading, which a
// screen reader then reads.
class THelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    // The resource that holds the text.
    static const QString Source;

    explicit THelpWindow(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Selects the nearest heading after (`forward`) or before the caret's line; stays where it is when there
    // is none.
    void GoToHeading(bool forward);
};

// Shows the owner's one help window, made on first use, and brings it to the front.
void ShowHelp(QWidget& owner);

} // namespace orvelis

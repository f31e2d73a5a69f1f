// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace orvelis {

// The two modal message operations every command uses. Both are replaceable, so that tests can capture the
// texts instead of blocking on a dialog.
struct TMessageOperations
{
    // An information message with one "OK"; returns when the user has closed it.
    std::function<void(const QString& text)> Show;
    // The default error report of an error that left a command, with the stop icon.
    std::function<void(const QString& text)> ReportError;
};

// The operations in force; at start they show real message boxes.
TMessageOperations& MessageOperations();

// Shows text with the information message in force.
void show(const QString& text);

// The error report's text: the error's message with a period appended, unless the message is empty or ends in
// a character at or below "." (a blank, "!" or "." gets none).
QString ErrorReportText(const QString& message);

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/message_operations.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orvelis {
namespace {

// Messages break their lines with LF CR; the dialog's text drawing wants a plain line feed.
QString DisplayText(QString text)
{
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

void ShowMessageBox(QMessageBox::Icon icon, const QString& text)
{
    // No parent: the box is centred on the screen and, run by exec(), modal to the whole application.
    QMessageBox box(icon, QCoreApplication::applicationName(), DisplayText(text), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

TMessageOperations& MessageOperations()
{
    static TMessageOperations operations{
        [](const QString& text) { ShowMessageBox(QMessageBox::NoIcon, text); },
        [](const QString& text) { ShowMessageBox(QMessageBox::Critical, text); },
    };
    return operations;
}

void show(const QString& text)
{
    MessageOperations().Show(text);
}

QString ErrorReportText(const QString& message)
{
    if (message.isEmpty() || message.back() <= QLatin1Char('.')) {
        return message;
    }
    return message + QLatin1Char('.');
}

} // namespace orvelis

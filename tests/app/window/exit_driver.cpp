// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program and works its exit path as a user would, for the exit tests to watch from outside:
// "exit" presses the exit button and reads and closes the credit box; "close" closes the window by its frame.
#include "app/window/form1.h"
#include "app/window/start_up.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Prints what the real credit box shows, then presses its button with Enter, as a user would.
void ReadAndCloseCreditBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        QTimer::singleShot(10, ReadAndCloseCreditBox);
        return;
    }
    const bool okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
    // The toolkit's own texts, as its dialogs would show them.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The type column of the save dialogs, for a folder and for the root.
    const QFileIconProvider types;
    const QString folder = types.type(QFileInfo(QDir::tempPath()));
    const QString drive = types.type(QFileInfo(QDir::rootPath()));
    std::printf("caption=%s\nicon=%d\nok-default=%d\ncancel=%s\nfolder=%s\ndrive=%s\ntext=%s\n",
                qPrintable(box->windowTitle()), static_cast<int>(box->icon()), okIsDefault ? 1 : 0,
                cancel.toUtf8().constData(), folder.toUtf8().constData(), drive.toUtf8().constData(),
                box->text().toUtf8().constData());
    std::fflush(stdout);
    box->button(QMessageBox::Ok)->click();
}

} // namespace

int main(int argc, char** argv)
{
    const bool viaExitButton = argc > 1 && std::strcmp(argv[1], "exit") == 0;
    return orvelis::RunOrvelis(argc, argv, [viaExitButton](TForm1& form) {
        QTimer::singleShot(0, &form, [&form, viaExitButton] {
            if (viaExitButton) {
                QTimer::singleShot(0, ReadAndCloseCreditBox);
                form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
            } else {
                form.close();
            }
        });
    });
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One plot and both exports through the real start-up and window, left by the exit button: the run that
// tools/valgrind watches. Types 22 June, plots, saves the altitude and the azimuth chart into a temporary
// folder and exits. Returns 0 when both bitmap files have their size and the credit was the only message.
#include "app/shell/message_operations.h"
#include "app/window/form1.h"
#include "app/window/start_up.h"
#include "tests/support/months.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// The bitmap files' sizes: the two headers, then 32-bit rows of the charts at the form's design size.
constexpr qint64 AltitudeFileSize = 54 + 4 * 529 * 209;
constexpr qint64 AzimuthFileSize = 54 + 4 * 529 * 305;

QPushButton* Button(TForm1& form, const char* name)
{
    return form.findChild<QPushButton*>(QLatin1String(name));
}

void PlotAndExport(TForm1& form, const QTemporaryDir& folder)
{
    QTest::keyClicks(form.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->lineEdit(),
                     QStringLiteral("22"));
    auto* months = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    while (months->currentIndex() < June) {
        QTest::keyClick(months, Qt::Key_Down);
    }
    QTest::mouseClick(Button(form, "Button1"), Qt::LeftButton);
    QStringList answers{folder.filePath(QStringLiteral("altitude")),
                        folder.filePath(QStringLiteral("azimuth"))};
    form.SaveDialog1.Ask = [answers](const QString&, const QString&) mutable {
        return std::optional<QString>(answers.takeFirst());
    };
    QTest::mouseClick(Button(form, "Button2"), Qt::LeftButton);
    QTest::mouseClick(Button(form, "Button3"), Qt::LeftButton);
    QTest::mouseClick(Button(form, "Button4"), Qt::LeftButton);
}

bool HasSize(const QString& path, qint64 size)
{
    const qint64 found = QFileInfo(path).size();
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(found));
    return found == size;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    QStringList messages;
    const auto record = [&messages](const QString& text) {
        std::printf("message: %s\n", text.toUtf8().constData());
        messages << text;
    };
    orvelis::RunOrvelis(argc, argv, [&](TForm1& form) {
        orvelis::MessageOperations() = {record, record};
        QTimer::singleShot(0, &form, [&form, &folder] { PlotAndExport(form, folder); });
    });
    const bool filesWritten = HasSize(folder.filePath(QStringLiteral("altitude")), AltitudeFileSize) &&
                              HasSize(folder.filePath(QStringLiteral("azimuth")), AzimuthFileSize);
    const bool onlyCredit = messages.size() == 1 && messages.front().startsWith(QStringLiteral("Автор "));
    return filesWritten && onlyCredit ? 0 : 1;
}

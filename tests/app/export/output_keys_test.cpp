// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/export/day_page.h"
#include "app/export/widget_export.h"
#include "tests/app/export/file_readers.h"
#include "tests/app/export/menu_entry.h"
#include "tests/support/months.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An entry of the charts' menus the window holds, with its keys.
struct TWindowEntry
{
    // Compared with the text of the menu action, so it must match exactly, ellipsis included.
    const char* Text;
    QKeyCombination Keys;
    // Whether the entry stays disabled until a day is plotted.
    bool NeedsAPlot;
};

// The order matches the indices of m_asked that CountAsks assigns: data 0, image 1, print 2, page
// 3.
const std::array<TWindowEntry, 4> Entries{{
    {"Сохранить данные…", QKeyCombination(Qt::ControlModifier, Qt::Key_S), true},
    {"Сохранить изображение…", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S), false},
    {"Печать…", QKeyCombination(Qt::ControlModifier, Qt::Key_P), true},
    {"Сохранить страницу PDF…", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P), true},
}};

// pdftotext writes to standard output when given "-". simplified() collapses line breaks and runs
// of spaces, so a phrase wrapped across lines still matches.
QString PdfText(const QString& path)
{
    return QString::fromUtf8(file_readers::Output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
        .simplified();
}

} // namespace

// The entries that give the day out as files and on paper, from the menus and by their keys.
class OutputKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void bothMenusShowTheEntriesWithTheirKeys();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void pictureIsOfTheChartWithTheFocus_data();
    void pictureIsOfTheChartWithTheFocus();
    void pictureLeavesTheReadoutOut();
    void pageAndPrintGiveTheWindowsDay();

private:
    // Counts each entry's dialogs as they are asked, answering with a cancel.
    void CountAsks(TWindowFixture& window);

    // One count per entry, in the order of Entries.
    QList<int> m_asked;
};

void OutputKeysTest::CountAsks(TWindowFixture& window)
{
    // Reset for each window, so a count belongs to one test run only.
    m_asked = {0, 0, 0, 0};
    // Each closure keeps its own entry index and returns no path, so every dialog is cancelled and
    // nothing is written.
    const auto cancel = [this](int entry) {
        return [this, entry](const QString&, const QString&) -> std::optional<QString> {
            ++m_asked[entry];
            return std::nullopt;
        };
    };
    window.Form->DataSaveDialog.Ask = cancel(0);
    window.Form->ImageSaveDialog.Ask = cancel(1);
    // The print dialog has its own signature; returning false cancels it.
    window.Form->PrintDialog.Ask = [this](QPrinter&) {
        ++m_asked[2];
        return false;
    };
    window.Form->PageSaveDialog.Ask = cancel(3);
}

void OutputKeysTest::bothMenusShowTheEntriesWithTheirKeys()
{
    TWindowFixture window;
    for (const TWindowEntry& entry : Entries) {
        const QString text = QString::fromUtf8(entry.Text);
        QAction* action = MenuEntry(window, "Chart1", text);
        QVERIFY2(action != nullptr, entry.Text);
        // One action in both menus, its keys the window's.
        QCOMPARE(MenuEntry(window, "Chart2", text), action);
        QCOMPARE(action->shortcut(), QKeySequence(entry.Keys));
        // A window shortcut on an action added to the form fires whichever child has the focus,
        // which keysWorkWhereverTheFocusIs checks.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(window.Form->actions().contains(action));
        // Before any plot only the image entry is enabled.
        QCOMPARE(action->isEnabled(), !entry.NeedsAPlot);
    }
}

void OutputKeysTest::keysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("plotted");
    // Two rows per focus target, one before a plot and one after, giving eight rows.
    for (const char* focus : {"Edit1", "ComboBox2", "Button1", "Chart2"}) {
        QTest::addRow("%s, before a plot", focus) << focus << false;
        QTest::addRow("%s, after a plot", focus) << focus << true;
    }
}

// Before a plot only the picture can be given out, as the bitmap export can.
void OutputKeysTest::keysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(bool, plotted);
    TWindowFixture window;
    if (plotted) {
        window.Plot(QStringLiteral("22"), June);
    }
    CountAsks(window);
    auto* target = window.Form->findChild<QWidget*>(focus);
    target->setFocus();
    // QTRY_VERIFY waits, since the focus may only move once the window has been activated.
    QTRY_VERIFY(target->hasFocus());
    // Keys go to the widget the application reports as focused, as a user's keys would.
    QWidget* focused = QApplication::focusWidget();
    for (const TWindowEntry& entry : Entries) {
        QTest::keyClick(focused, entry.Keys.key(), entry.Keys.keyboardModifiers());
    }
    // After a plot each dialog is asked once. Before a plot only the image dialog is asked,
    // because the other actions are disabled.
    QCOMPARE(m_asked, plotted ? QList<int>({1, 1, 1, 1}) : QList<int>({0, 1, 0, 0}));
    QCOMPARE(window.Errors, QStringList());
}

void OutputKeysTest::pictureIsOfTheChartWithTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("shown");
    // Edit2 is not a chart, so its row expects the altitude chart, Chart1.
    QTest::newRow("keys on the azimuth chart") << "Chart2" << false << "Chart2";
    QTest::newRow("keys on the altitude chart") << "Chart1" << false << "Chart1";
    QTest::newRow("keys in a field: the altitude chart") << "Edit2" << false << "Chart1";
    QTest::newRow("menu of the azimuth chart") << "Chart2" << true << "Chart2";
    QTest::newRow("menu of the altitude chart") << "Chart1" << true << "Chart1";
}

void OutputKeysTest::pictureIsOfTheChartWithTheFocus()
{
    QFETCH(QString, focus);
    QFETCH(bool, byMenu);
    QFETCH(QString, shown);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    // Focus starts in a field, so the menu rows prove that the right click moves the focus to the
    // chart.
    window.Edit("Edit1")->setFocus();
    const QTemporaryDir folder;
    window.Form->ImageSaveDialog.Ask = [&](const QString&, const QString&) {
        // The answer has no extension, and the test then waits for chart.png.
        return folder.filePath(QStringLiteral("chart"));
    };
    if (byMenu) {
        // A right click, as a user opens the menu, focuses its chart.
        TChart* chart = window.Chart(qPrintable(focus));
        QTest::mouseClick(chart->viewport(), Qt::RightButton, {}, QPoint(200, 100));
        QMenu* menu = window.Find<QMenu>(qPrintable(focus + QStringLiteral("Menu")));
        QTRY_VERIFY(menu->isVisible());
        QAction* entry = MenuEntry(window, qPrintable(focus), QStringLiteral("Сохранить изображение…"));
        menu->setActiveAction(entry);
        // Return triggers the menu's active action, which is the image entry.
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        auto* target = window.Form->findChild<QWidget*>(focus);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // QTRY_VERIFY waits in case the file is written after further events are processed.
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("chart.png"))));
    // The chart under its caption, with no legend below it without pins.
    const QImage saved =
        QImage(folder.filePath(QStringLiteral("chart.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage chart = orvelis::ExportedImage(*window.Chart(qPrintable(shown)));
    // Only a strip at the bottom of the picture, as tall as the chart, is compared; the caption
    // above it is not.
    QCOMPARE(saved.copy(0, saved.height() - chart.height(), saved.width(), chart.height()), chart);
}

// A readout and the focus frame show on the screen only.
void OutputKeysTest::pictureLeavesTheReadoutOut()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* chart = window.Chart("Chart1");
    chart->setFocus();
    // Home brings up the readout, and the next line waits until it is shown.
    QTest::keyClick(chart, Qt::Key_Home);
    QTRY_VERIFY(chart->Overlay().ReadoutShown());
    const QTemporaryDir folder;
    window.Form->ImageSaveDialog.FilterIndex = 2;
    window.Form->ImageSaveDialog.Ask = [&](const QString&, const QString&) {
        return folder.filePath(QStringLiteral("chart.svg"));
    };
    QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QString svg =
        QString::fromUtf8(file_readers::Contents(folder.filePath(QStringLiteral("chart.svg"))));
    QVERIFY(svg.contains(QStringLiteral("НАД ГОРИЗОНТОМ, град")));
    // The readout text is absent from the picture, while the axis title above proves the chart was
    // drawn.
    QVERIFY(!svg.contains(QStringLiteral("высота ")));
    // Saving does not hide the readout on screen.
    QVERIFY(chart->Overlay().ReadoutShown());
}

void OutputKeysTest::pageAndPrintGiveTheWindowsDay()
{
    TWindowFixture window;
    // Latitude 80 on 22 December is a polar night: the sun stays below the horizon all day.
    window.Type(window.Edit("Edit2"), QStringLiteral("80"));
    window.Plot(QStringLiteral("22"), December);
    // The window's own summary text is the expected key numbers on both pages.
    const QString keyNumbers = window.Find<QLabel>("DaySummaryLabel")->text();
    const QTemporaryDir folder;
    window.Form->PageSaveDialog.Ask = [&](const QString&, const QString&) {
        return folder.filePath(QStringLiteral("page"));
    };
    window.Form->PrintDialog.Ask = [&](QPrinter& printer) {
        // Printing to a file lets pdftotext read the print back.
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        return true;
    };
    // Ctrl+Shift+P saves the PDF page and Ctrl+P prints; both are pressed from a field, not from a
    // chart.
    QTest::keyClick(window.Edit("Edit1"), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window.Edit("Edit1"), Qt::Key_P, Qt::ControlModifier);
    for (const char* name : {"page.pdf", "printed.pdf"}) {
        const QString text = PdfText(folder.filePath(QString::fromLatin1(name)));
        QVERIFY2(text.contains(QStringLiteral("Наклонение оси 23.5°, широта 80°, 22 декабря")),
                 qPrintable(text));
        QVERIFY2(text.contains(keyNumbers), qPrintable(keyNumbers));
        QVERIFY(text.contains(orvelis::AccuracyNote));
    }
    QCOMPARE(window.Errors, QStringList());
}

QTEST_MAIN(OutputKeysTest)
#include "output_keys_test.moc"

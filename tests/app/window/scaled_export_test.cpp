// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on a 1280 x 1024 screen at a scale factor of 1.5, where the charts are drawn in more device pixels
// than their sizes in the form say.
#include "tests/app/window/window_fixture.h"

#include "app/export/widget_export.h"
#include "app/shell/application.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/months.h"

#include <QTemporaryDir>
#include <QTest>

#ifndef SCREEN_CONFIG_PATH
#error "SCREEN_CONFIG_PATH names the offscreen platform's configuration of a 1280 x 1024 screen"
#endif

// Saves each chart through its save button and checks that the saved bitmap, the chart's own grab
// and the exported image agree in size and pixels at a device pixel ratio of 1.5.
class ScaledExportTest : public QObject
{
    Q_OBJECT

private slots:
    void savesTheChartInItsScreenPixels_data();
    void savesTheChartInItsScreenPixels();
};

void ScaledExportTest::savesTheChartInItsScreenPixels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QSize>("pixels");
    // 529 x 209 and 529 x 305 times 1.5, rounded.
    QTest::newRow("altitude") << "Button2"
                              << "Chart1" << QSize(794, 314);
    // 529 × 1.5 = 793.5 and 305 × 1.5 = 457.5, so both halves round up.
    QTest::newRow("azimuth") << "Button3"
                             << "Chart2" << QSize(794, 458);
}

void ScaledExportTest::savesTheChartInItsScreenPixels()
{
    QFETCH(QString, button);
    QFETCH(QString, chart);
    QFETCH(QSize, pixels);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* drawn = window.Chart(qPrintable(chart));
    // The ratio comes from the QT_SCALE_FACTOR set in main.
    QCOMPARE(drawn->devicePixelRatio(), 1.5);
    const QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("chart"));
    // No dialog is shown: Ask hands back the temporary path, and the file is then read from
    // exactly that path.
    window.Form->SaveDialog1.Ask = [name](const QString&, const QString&) { return name; };
    window.Press(qPrintable(button));
    QCOMPARE(window.Errors, QStringList());
    const QByteArray file = bitmap_file::ReadFile(name);
    bitmap_file::CompareHeaders(file, pixels.width(), pixels.height());
    // The pixel comparisons rely on the header sizes having matched, so a failure there ends the
    // test.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The grab is made at the device pixel ratio, so its size is in device pixels.
    const QImage ownRendering = drawn->grab().toImage();
    QCOMPARE(ownRendering.size(), pixels);
    bitmap_file::ComparePixels(file, ownRendering);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QImage exported = orvelis::ExportedImage(*drawn);
    QCOMPARE(exported.devicePixelRatio(), 1.5);
    bitmap_file::ComparePixels(file, exported);
}

int main(int argc, char** argv)
{
    // Both variables must be set before the application object is built, since the platform plugin
    // and the scale factor are read when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_CONFIG_PATH);
    qputenv("QT_SCALE_FACTOR", "1.5");
    orvelis::TApplication application(argc, argv);
    ScaledExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_export_test.moc"

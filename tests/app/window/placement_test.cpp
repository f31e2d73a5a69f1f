// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window goes on screens too small for it: the rule as a table, then the real window on a
// 1280 x 1024 screen at several scale factors, each in a process of its own, since the factor is read once
// when the application starts.
#include "app/shell/application.h"
#include "app/shell/window_placement.h"

#include <QProcess>
#include <QTest>
#include <QTextStream>

#include <cstdlib>

#ifndef PLACEMENT_DRIVER_PATH
#error "PLACEMENT_DRIVER_PATH names the program the placement tests run"
#endif
#ifndef SCREEN_CONFIG_PATH
#error "SCREEN_CONFIG_PATH names the offscreen platform's configuration of a 1280 x 1024 screen"
#endif

namespace {

const QSize ScreenPixels(1280, 1024);
const QPoint DesignPosition(210, 105);
const QSize ClientSize(692, 540);

// What the driver saw, in device-independent pixels but for the ratio.
struct TShownWindow
{
    QRect Frame;
    QRect Available;
    QSize Client;
    double Ratio = 0;
};

TShownWindow ShowAt(const QString& scale)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" SCREEN_CONFIG_PATH));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLACEMENT_DRIVER_PATH), {});
    TShownWindow shown;
    if (!program.waitForFinished(30000) || program.exitCode() != 0) {
        return shown;
    }
    QTextStream line(program.readAllStandardOutput());
    int x, y, width, height, areaX, areaY, areaWidth, areaHeight, clientWidth, clientHeight;
    line >> x >> y >> width >> height >> areaX >> areaY >> areaWidth >> areaHeight >> clientWidth >>
        clientHeight >> shown.Ratio;
    shown.Frame = QRect(x, y, width, height);
    shown.Available = QRect(areaX, areaY, areaWidth, areaHeight);
    shown.Client = QSize(clientWidth, clientHeight);
    return shown;
}

// The frame in the screen's own pixels, as the window system places it.
QRectF InDevicePixels(const QRect& frame, double ratio)
{
    return {frame.x() * ratio, frame.y() * ratio, frame.width() * ratio, frame.height() * ratio};
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void frameFitsTheArea_data();
    void frameFitsTheArea();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
};

void PlacementTest::frameFitsTheArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect design(210, 105, 696, 544);
    QTest::newRow("fits: stays") << design << QRect(0, 0, 1280, 1024) << design;
    QTest::newRow("touches the right and bottom edges")
        << QRect(584, 480, 696, 544) << QRect(0, 0, 1280, 1024) << QRect(584, 480, 696, 544);
    QTest::newRow("overhangs the right edge: moved left just enough")
        << design << QRect(0, 0, 853, 683) << QRect(157, 105, 696, 544);
    QTest::newRow("overhangs the bottom: moved up just enough")
        << design << QRect(0, 0, 1024, 600) << QRect(210, 56, 696, 544);
    QTest::newRow("above a panel at the top: moved down onto the area")
        << QRect(210, 10, 696, 544) << QRect(0, 32, 1280, 992) << QRect(210, 32, 696, 544);
    QTest::newRow("off the left edge: moved right")
        << QRect(-50, 105, 696, 544) << QRect(0, 0, 1280, 1024) << QRect(0, 105, 696, 544);
    QTest::newRow("area of a screen beside the first")
        << design << QRect(1280, 0, 1280, 1024) << QRect(1280, 105, 696, 544);
    QTest::newRow("wider than the area: cut, at its left")
        << design << QRect(0, 0, 600, 1024) << QRect(0, 105, 600, 544);
    QTest::newRow("larger both ways: the whole area")
        << design << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512);
    QTest::newRow("larger both ways, area below a panel")
        << design << QRect(0, 24, 640, 488) << QRect(0, 24, 640, 488);
}

void PlacementTest::frameFitsTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(orvelis::FitWithin(frame, available), fitted);
}

void PlacementTest::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("client");
    // The offscreen platform draws a frame of two device pixels around the client area.
    QTest::newRow("scale 1: at the design place")
        << "1" << QRect(DesignPosition, QSize(696, 544)) << ClientSize;
    // 853 x 683 available: only the right edge overhangs, so the window moves left and keeps its size.
    QTest::newRow("scale 1.5: moved left just enough") << "1.5" << QRect(159, 105, 694, 542) << ClientSize;
    // 640 x 512 available: smaller both ways than the window, which fills it.
    QTest::newRow("scale 2: cut to the whole area") << "2" << QRect(0, 0, 640, 512) << QSize(638, 510);
}

void PlacementTest::windowStaysOnTheScreen()
{
    QFETCH(QString, scale);
    QFETCH(QRect, frame);
    QFETCH(QSize, client);
    const TShownWindow shown = ShowAt(scale);
    QCOMPARE(shown.Ratio, scale.toDouble());
    const QString seen = QStringLiteral("frame %1,%2 %3x%4")
                             .arg(shown.Frame.x())
                             .arg(shown.Frame.y())
                             .arg(shown.Frame.width())
                             .arg(shown.Frame.height());
    QVERIFY2(shown.Available.contains(shown.Frame), qPrintable(seen));
    QVERIFY2(QRectF(QPointF(0, 0), ScreenPixels).contains(InDevicePixels(shown.Frame, shown.Ratio)),
             qPrintable(seen));
    // A frame a fraction of a pixel wide rounds to one side or the other.
    const QMargins apart(shown.Frame.left() - frame.left(), shown.Frame.top() - frame.top(),
                         shown.Frame.right() - frame.right(), shown.Frame.bottom() - frame.bottom());
    QVERIFY2(std::abs(apart.left()) <= 1 && std::abs(apart.top()) <= 1 && std::abs(apart.right()) <= 1 &&
                 std::abs(apart.bottom()) <= 1,
             qPrintable(seen));
    QCOMPARE(shown.Client, client);
    if (scale == QStringLiteral("1")) {
        QCOMPARE(shown.Frame.topLeft(), DesignPosition);
    }
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "placement_test.moc"

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Days pinned on the charts for comparison: drawn beneath the plotted run, named in a legend, read by the
// readout, copied with the data and saved with the charts.
#include "tests/app/window/window_fixture.h"

#include "app/export/widget_export.h"
#include "app/locale/regional_format.h"
#include "app/shell/application.h"
#include "solar/calendar.h"
#include "solar/solar_path.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/months.h"
#include "tests/support/pixel_probe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using orvelis::chart::TLegendEntry;

const QString PinEntry = QStringLiteral("Закрепить для сравнения");
const QString UnpinEntry = QStringLiteral("Убрать закреплённые");
const QColor Black(0, 0, 0), Purple(0xAA, 0x33, 0x77), DarkBlue(0x22, 0x22, 0x55), Rose(0xCC, 0x66, 0x77),
    DarkRed(0x66, 0x33, 0x33);
const QColor Red(0xFF, 0, 0), Blue(0, 0, 0xFF);

QString Separator()
{
    return orvelis::TRegionalFormat::FromSystem().SeparatorText();
}

QString Regional(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), Separator());
}

std::vector<solar::TPathSample> CoreSamples(int day, int month)
{
    return solar::SampleDay(
               solar::PrepareDay({SolarState.Tilt, SolarState.Latitude, *solar::DayNumber(day, month)}))
        .Samples;
}

QImage Drawn(TChart& chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a value lands in the chart's pixels.
QPoint PixelAt(TChart& chart, double t, double value)
{
    chart.BottomAxisSpan(); // brought up to date
    return chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->mapToPosition({t, value})));
}

} // namespace

class CompareTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<TWindowFixture>(); }
    void cleanup() { m_window.reset(); }
    void pinnedDayStaysBeneathTheNextPlot();
    void sixthPinDropsTheOldest();
    void pinsNeedAnAcceptedPlotAndTheExitClearsThem();
    void axesSpanThePlottedRunAndThePins();
    void savedChartsShowThePinsAndNoneAfterTheyGo();
    void copiedDataHasThePinsColumns();
    void readoutReadsThePinsAtTheSameMoment();
    void picturesNameEveryLineAndCoverNone();
    void readoutBoxHoldsEveryLineOfFivePins_data();
    void readoutBoxHoldsEveryLineOfFivePins();

private:
    // Ctrl+K on the focused azimuth chart, as a user pins the plotted day.
    void Pin() const;
    QAction* Entry(const QString& text) const;
    QString SavedChart(const char* button, const QString& name) const;

    std::unique_ptr<TWindowFixture> m_window;
    QTemporaryDir m_folder;
};

void CompareTest::Pin() const
{
    TChart* chart = m_window->Chart("Chart2");
    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());
    QTest::keyClick(chart, Qt::Key_K, Qt::ControlModifier);
}

QAction* CompareTest::Entry(const QString& text) const
{
    for (QAction* action : m_window->Find<QMenu>("Chart1Menu")->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Saves the chart of the button under the name in the test's folder and gives the file's full name.
QString CompareTest::SavedChart(const char* button, const QString& name) const
{
    const QString path = m_folder.filePath(name);
    m_window->Form->SaveDialog1.Ask = [path](const QString&, const QString&) { return path; };
    m_window->Press(button);
    return path;
}

void CompareTest::pinnedDayStaysBeneathTheNextPlot()
{
    m_window->Plot(QStringLiteral("22"), June);
    Pin();
    m_window->Plot(QStringLiteral("22"), December);
    QVERIFY(m_window->Shown.isEmpty());
    // The plotted series hold the new run alone.
    QCOMPARE(m_window->Counts(), QList<int>({121, 121, 61, 60}));
    const std::vector<solar::TPathSample> december = CoreSamples(22, December);
    for (int i = 0; i < solar::SamplesPerDay; ++i) {
        QCOMPARE(m_window->Form->Series1->Y(i), *december[static_cast<std::size_t>(i)].Altitude);
    }
    const QList<TLegendEntry> legend{{Black, Qt::SolidLine, Regional("23.5°, 56.1°, 22 июня")}};
    QCOMPARE(m_window->Chart("Chart1")->Legend(), legend);
    QCOMPARE(m_window->Chart("Chart2")->Legend(), legend);
    // The pin's line in its colour at its noon, the plotted one's in red at its own.
    TChart& altitude = *m_window->Chart("Chart1");
    const std::vector<solar::TPathSample> june = CoreSamples(22, June);
    const QImage drawn = Drawn(altitude);
    QVERIFY(HasColourNear(drawn, PixelAt(altitude, june[60].T, *june[60].Altitude), Black));
    QVERIFY(HasColourNear(drawn, PixelAt(altitude, december[60].T, *december[60].Altitude), Red));
    // Where the pin crosses the horizon, the plotted horizon line lies over it.
    std::size_t rising = 0;
    while (!(*june[rising].Altitude < 0 && *june[rising + 1].Altitude >= 0)) {
        ++rising;
    }
    const double a = *june[rising].Altitude, b = *june[rising + 1].Altitude;
    const double crossing = june[rising].T + (june[rising + 1].T - june[rising].T) * a / (a - b);
    const QPoint onHorizon = PixelAt(altitude, crossing, 0);
    QCOMPARE(drawn.pixelColor(onHorizon), Blue);
    QVERIFY(!HasColourNear(drawn, onHorizon, Black));
}

void CompareTest::sixthPinDropsTheOldest()
{
    for (int day = 1; day <= 6; ++day) {
        m_window->Plot(QStringLiteral("%1").arg(day), June);
        Pin();
    }
    // The first pin is gone; the sixth takes the look it left.
    QList<TLegendEntry> legend;
    const QList<QColor> colours{Purple, DarkBlue, Rose, DarkRed, Black};
    const QList<Qt::PenStyle> styles{Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                     Qt::SolidLine};
    for (int pin = 0; pin < 5; ++pin) {
        legend.append({colours[pin], styles[pin], Regional("23.5°, 56.1°, %1 июня").arg(pin + 2)});
    }
    QCOMPARE(m_window->Chart("Chart2")->Legend(), legend);
}

void CompareTest::pinsNeedAnAcceptedPlotAndTheExitClearsThem()
{
    QVERIFY(!Entry(PinEntry)->isEnabled());
    QVERIFY(!Entry(UnpinEntry)->isEnabled());
    Pin();
    m_window->Press("Button1"); // no day, no month: rejected
    QVERIFY(!m_window->Shown.isEmpty());
    QVERIFY(!Entry(PinEntry)->isEnabled());
    Pin();
    QVERIFY(m_window->Chart("Chart1")->Legend().isEmpty());

    m_window->Plot(QStringLiteral("22"), June);
    QVERIFY(Entry(PinEntry)->isEnabled());
    Pin();
    QVERIFY(Entry(UnpinEntry)->isEnabled());
    Entry(UnpinEntry)->trigger();
    QVERIFY(m_window->Chart("Chart1")->Legend().isEmpty());
    QVERIFY(!Entry(UnpinEntry)->isEnabled());

    Pin();
    m_window->Press("Button4");
    QVERIFY(m_window->Chart("Chart2")->Legend().isEmpty());
    QVERIFY(!Entry(PinEntry)->isEnabled());
    QVERIFY(!Entry(UnpinEntry)->isEnabled());
}

void CompareTest::axesSpanThePlottedRunAndThePins()
{
    m_window->Plot(QStringLiteral("22"), June);
    Pin();
    m_window->Plot(QStringLiteral("22"), December);
    // December's lowest and June's highest altitude.
    const auto june = CoreSamples(22, June), december = CoreSamples(22, December);
    const orvelis::chart::TAxisSpan altitudes{*december[0].Altitude, *june[60].Altitude};
    QCOMPARE(m_window->Chart("Chart1")->LeftAxisSpan(), altitudes);
    Entry(UnpinEntry)->trigger();
    QCOMPARE(m_window->Chart("Chart1")->LeftAxisSpan(),
             (orvelis::chart::TAxisSpan{*december[0].Altitude, *december[60].Altitude}));
}

void CompareTest::savedChartsShowThePinsAndNoneAfterTheyGo()
{
    m_window->Plot(QStringLiteral("22"), December);
    const QByteArray before = bitmap_file::ReadFile(SavedChart("Button2", QStringLiteral("before")));
    Pin();
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("0"));
    m_window->Press("Button1");
    for (const auto& [button, chart, size] : {std::tuple{"Button2", "Chart1", QSize(529, 209)},
                                              std::tuple{"Button3", "Chart2", QSize(529, 305)}}) {
        const QImage saved =
            bitmap_file::PixelsOf(bitmap_file::ReadFile(SavedChart(button, QLatin1String(chart))), size);
        QCOMPARE(saved, Drawn(*m_window->Chart(chart)));
        // The legend's stroke for the pin, in its colour, just inside the plot's top left corner.
        const QPoint corner = m_window->Chart(chart)->chart()->plotArea().topLeft().toPoint();
        QVERIFY(HasColourNear(saved, corner + QPoint(12, 13), Black, 3));
    }
    // The pin's line on the saved altitude chart: 22 December's noon at a tilt of 23.5.
    SolarState.Tilt = 23.5L * solar::PiApprox / 180;
    const auto pinned = CoreSamples(22, December);
    const QImage altitude =
        bitmap_file::PixelsOf(bitmap_file::ReadFile(m_folder.filePath("Chart1")), QSize(529, 209));
    QVERIFY(HasColourNear(altitude, PixelAt(*m_window->Chart("Chart1"), pinned[60].T, *pinned[60].Altitude),
                          Black));
    // Without pins again, the same inputs save the same bytes as before any pin.
    Entry(UnpinEntry)->trigger();
    m_window->Type(m_window->Edit("Edit1"), Regional("23.5"));
    m_window->Press("Button1");
    QCOMPARE(bitmap_file::ReadFile(SavedChart("Button2", QStringLiteral("after"))), before);
}

void CompareTest::copiedDataHasThePinsColumns()
{
    m_window->Plot(QStringLiteral("22"), June);
    Pin();
    m_window->Type(m_window->Edit("Edit2"), QStringLiteral("80"));
    m_window->Plot(QStringLiteral("22"), December);
    Pin();
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("0"));
    m_window->Press("Button1");
    Entry(QStringLiteral("Копировать данные"))->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + solar::SamplesPerDay);
    const QString june = Regional("23.5°, 56.1°, 22 июня"), december = Regional("23.5°, 80°, 22 декабря");
    QCOMPARE(lines.front().split(u'\t'),
             QStringList({"Время, ч", "Высота, град", "Азимут, град", "Высота, град (" + june + ")",
                          "Азимут, град (" + june + ")", "Высота, град (" + december + ")",
                          "Азимут, град (" + december + ")"}));
    // The pins' columns read back to their days' samples, to four decimals.
    SolarState.Tilt = 23.5L * solar::PiApprox / 180;
    SolarState.Latitude = 56.1L * solar::PiApprox / 180;
    const auto junePin = CoreSamples(22, June);
    SolarState.Latitude = 80.0L * solar::PiApprox / 180;
    const auto decemberPin = CoreSamples(22, December);
    for (std::size_t i = 0; i < junePin.size(); ++i) {
        const QStringList cells = lines[static_cast<qsizetype>(i) + 1].split(u'\t');
        QCOMPARE(cells.size(), 7);
        const auto near = [&cells](int cell, double want) {
            return std::abs(QString(cells[cell]).replace(Separator(), ".").toDouble() - want) <=
                   0.5e-4 + 1e-12;
        };
        QVERIFY(near(3, *junePin[i].Altitude) && near(4, *junePin[i].Azimuth));
        QVERIFY(near(5, *decemberPin[i].Altitude) && near(6, *decemberPin[i].Azimuth));
    }
}

void CompareTest::readoutReadsThePinsAtTheSameMoment()
{
    m_window->Plot(QStringLiteral("22"), June);
    Pin();
    m_window->Plot(QStringLiteral("22"), December);
    TChart& altitude = *m_window->Chart("Chart1");
    QTest::mouseMove(altitude.viewport(), PixelAt(altitude, 12.05, 0));
    const QStringList text{"12" + Separator() + "0 ч", Regional("высота 10.40°"), Regional("азимут 179.91°"),
                           Regional("23.5°, 56.1°, 22 июня: 57.40° / 179.75°")};
    for (const char* chart : {"Chart1", "Chart2"}) {
        QCOMPARE(m_window->Chart(chart)->Overlay().Readout().Text, text);
        // A marker on the plotted line and one on the pin's.
        QCOMPARE(m_window->Chart(chart)->Overlay().Readout().Markers.size(), 2);
    }
    // Pinning again puts away a readout that no longer names every pin.
    Pin();
    QVERIFY(!altitude.Overlay().ReadoutShown());
}

void CompareTest::picturesNameEveryLineAndCoverNone()
{
    m_window->Plot(QStringLiteral("22"), June);
    Pin();
    m_window->Plot(QStringLiteral("22"), December);
    TChart& altitude = *m_window->Chart("Chart1");
    const QList<TLegendEntry> pins = altitude.Legend();
    // The chart as its picture holds it: drawn without the legend that lies over its plot.
    altitude.SetLegend({});
    const QImage plain = orvelis::ExportedImage(altitude);
    altitude.SetLegend(pins);
    const QImage withLegend = orvelis::ExportedImage(altitude);
    QVERIFY(plain != withLegend);
    altitude.setFocus();
    QTRY_VERIFY(altitude.hasFocus());
    const QString png = m_folder.filePath(QStringLiteral("chart.png"));
    m_window->Form->ImageSaveDialog.FilterIndex = 1;
    m_window->Form->ImageSaveDialog.Ask = [&](const QString&, const QString&) { return png; };
    QTest::keyClick(&altitude, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    bool found = false;
    for (int top = 0; top + plain.height() <= saved.height() && !found; ++top) {
        found = saved.copy(0, top, plain.width(), plain.height()) == plain;
    }
    QVERIFY2(found, "the chart, free of the legend over its lines, is not in the picture");
    QVERIFY(saved.height() > plain.height() + 40);
    // The screen keeps its legend.
    QCOMPARE(orvelis::ExportedImage(altitude), withLegend);
    // The PDF's words, read by poppler: the caption's and the legend's, the plotted day's lines too.
    const QString pdf = m_folder.filePath(QStringLiteral("chart.pdf"));
    m_window->Form->ImageSaveDialog.FilterIndex = 3;
    m_window->Form->ImageSaveDialog.Ask = [&](const QString&, const QString&) { return pdf; };
    QTest::keyClick(&altitude, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString& words : {QStringLiteral("График высоты Солнца над горизонтом"),
                                 Regional("Наклонение оси 23.5°, широта 56.1°, 22 декабря"),
                                 QStringLiteral("высота, построено: 22 декабря"), QStringLiteral("горизонт"),
                                 Regional("23.5°, 56.1°, 22 июня")}) {
        QVERIFY2(text.contains(words), qPrintable(text));
    }
}

void CompareTest::readoutBoxHoldsEveryLineOfFivePins_data()
{
    QTest::addColumn<QString>("chart");
    QTest::newRow("altitude") << QStringLiteral("Chart1");
    QTest::newRow("azimuth") << QStringLiteral("Chart2");
}

void CompareTest::readoutBoxHoldsEveryLineOfFivePins()
{
    QFETCH(QString, chart);
    for (int day = 1; day <= 5; ++day) {
        m_window->Plot(QString::number(day), June);
        Pin();
    }
    m_window->Plot(QStringLiteral("6"), June);
    TChart& shown = *m_window->Chart(qPrintable(chart));
    QTest::mouseMove(shown.viewport(), PixelAt(shown, 5.2, shown.LeftAxisSpan().Min));
    QTRY_COMPARE(shown.Overlay().Readout().Text.size(), 8);
    // The box is the only place of its pale yellow. The last two lines differ only in digits, so their
    // glyphs' ink, row by row, is as tall: a cut last line is shorter.
    const QColor paper(255, 255, 225);
    const QImage drawn = shown.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, y) == paper) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    QList<int> inkHeights{0};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool ink = false;
        for (int x = box.left() + 1; x < box.right() && !ink; ++x) {
            ink = drawn.pixelColor(x, y) != paper;
        }
        if (ink) {
            ++inkHeights.back();
        } else if (inkHeights.back() > 0) {
            inkHeights.append(0);
        }
    }
    inkHeights.removeAll(0);
    QCOMPARE(inkHeights.size(), 8);
    QCOMPARE(inkHeights[7], inkHeights[6]);
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv); // with the program's fonts, whose metrics the box meets
    CompareTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "compare_test.moc"

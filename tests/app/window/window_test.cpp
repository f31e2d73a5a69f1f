// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "solar/messages.h"
#include "tests/support/core_text.h"
#include "tests/support/months.h"
#include "tests/support/mouse_drag.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/series_counts.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Where a value is drawn on a chart, from its axes' spans and its plot area.
QPoint PixelOf(TChart* chart, double x, double y)
{
    // The spans first: reading them brings the chart, and so its plot area, up to date.
    const orvelis::chart::TAxisSpan bottom = chart->BottomAxisSpan();
    const orvelis::chart::TAxisSpan left = chart->LeftAxisSpan();
    const QRectF area = chart->chart()->plotArea();
    // The value's share of the span scales the plot area's width, so x = 12 on a span of 0 to 24
    // lands in the middle.
    const double px = area.left() + (x - bottom.Min) / (bottom.Max - bottom.Min) * area.width();
    // Pixel rows grow downwards, so the share is measured up from the area's bottom.
    const double py = area.bottom() - (y - left.Min) / (left.Max - left.Min) * area.height();
    // Plot area coordinates are scene coordinates, and the result is in viewport pixels, where
    // mouse events go.
    return chart->mapFromScene(QPointF(px, py));
}

// The span of every value a chart's lines hold along one axis.
template <class Value> orvelis::chart::TAxisSpan ValuesSpan(const QList<TLineSeries*>& lines, Value value)
{
    // The span stays empty until the first value, which then seeds both ends.
    std::optional<orvelis::chart::TAxisSpan> span;
    for (const TLineSeries* line : lines) {
        for (int i = 0; i < line->Count(); ++i) {
            const double v = value(*line, i);
            span = span ? orvelis::chart::TAxisSpan{std::min(span->Min, v), std::max(span->Max, v)}
                        : orvelis::chart::TAxisSpan{v, v};
        }
    }
    // With no points in any line, the default span is returned.
    return span.value_or(orvelis::chart::TAxisSpan{});
}

// Whether the chart shows its lines whole: each axis from the smallest to the largest value plotted.
bool ShowsItsFullSpans(TChart* chart, const QList<TLineSeries*>& lines)
{
    const auto x = [](const TLineSeries& line, int i) { return line.X(i); };
    const auto y = [](const TLineSeries& line, int i) { return line.Y(i); };
    // The chart must be in full view, and each axis must equal exactly the least and greatest
    // plotted values.
    return chart->Navigation().FullView() && chart->BottomAxisSpan() == ValuesSpan(lines, x) &&
           chart->LeftAxisSpan() == ValuesSpan(lines, y);
}

} // namespace

// Checks the form's layout and texts, the plot command's results and messages, chart zooming, and
// the title and error texts the application derives.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsSitWhereTheFormPutsThem_data();
    void controlsSitWhereTheFormPutsThem();
    void windowAndListsStartEmpty();
    void tabOrderFollowsTheForm();
    void firstPressWithDefaultsWantsDayAndMonth();
    void validDatePlotsOneCopyOfEachLine();
    void clickOnAltitudeChartRunsThePlot();
    void rejectedCommandLeavesTheCharts();
    void abortedCommandEndsInTheErrorReport();
    void equatorWithoutTiltFillsOnlyTheAltitudeChart();
    void linesAreDrawnWhereTheValuesSay();
    void typedMonthIsNoChoice();
    void applicationTitleComesFromTheFileName_data();
    void applicationTitleComesFromTheFileName();
    void errorReportEndsInAPeriod_data();
    void errorReportEndsInAPeriod();
    void zoomDragAndItsReset();
    void everyAcceptedPlotShowsTheWholeDay();
};

void WindowTest::controlsSitWhereTheFormPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The control's name serves both as the row's tag and as the column's value.
    const auto row = [](const char* name, QRect geometry, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text);
    };
    row("Label1", {8, 8, 122, 16}, "Наклонение оси");
    row("Label3", {56, 32, 35, 16}, "град");
    row("Label4", {8, 72, 105, 16}, "Широта места");
    row("Label5", {56, 96, 35, 16}, "град");
    row("Label6", {8, 240, 111, 16}, "Число и месяц ");
    row("Label7", {8, 136, 97, 16}, "Для справки:");
    row("Label8", {8, 152, 99, 13}, "равноденствия -");
    row("Label9", {8, 168, 136, 13}, "21 марта, 23 сентября");
    row("Label10", {8, 184, 99, 13}, "солнцестояния -");
    row("Label11", {8, 200, 124, 13}, "22 июня, 22 декабря");
    row("Label2", {8, 408, 126, 13}, "(НАД ГОРИЗОНТОМ)");
    row("Label12", {40, 480, 61, 13}, "(АЗИМУТ)");
    row("Edit1", {8, 32, 41, 21}, "23.5");
    row("Edit2", {8, 96, 41, 21}, "56.1");
    row("ComboBox1", {64, 264, 73, 21}, "");
    row("ComboBox2", {8, 264, 41, 21}, "");
    row("Button1", {8, 304, 129, 41}, "ГРАФИКИ !");
    row("Button2", {8, 376, 129, 25}, "Сохранить график");
    row("Button3", {8, 448, 129, 25}, "Сохранить график");
    row("Button4", {8, 512, 129, 25}, "ВЫЙТИ");
    row("Chart1", {152, 8, 529, 209}, "");
    row("Chart2", {152, 232, 529, 305}, "");
}

void WindowTest::controlsSitWhereTheFormPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    TWindowFixture window;
    // Every control must be found by its object name.
    QWidget* control = window.Form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    // Only labels, edits and buttons have their text checked, while the lists and charts are
    // checked for geometry alone.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // A text that does not fit its box would be cut off on screen.
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= geometry.width(), qPrintable(name));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        // Each of the four buttons must be bold.
        QVERIFY(button->font().bold());
    }
}

void WindowTest::windowAndListsStartEmpty()
{
    TWindowFixture window;
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("Orvelis"));
    QCOMPARE(window.Form->size(), QSize(692, 540));
    QCOMPARE(window.Form->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));
    QComboBox* months = window.Combo("ComboBox1");
    QComboBox* days = window.Combo("ComboBox2");
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(0), QStringLiteral("январь"));
    QCOMPARE(months->itemText(11), QStringLiteral("декабрь"));
    // Days run from "01" to "31", two digits each.
    QCOMPARE(days->count(), 31);
    QCOMPARE(days->itemText(0), QStringLiteral("01"));
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    for (QComboBox* list : {months, days}) {
        QVERIFY(list->isEditable());
        // Both lists start editable with nothing chosen, so currentText is empty.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
    }
    QCOMPARE(window.Counts(), Empty);
}

void WindowTest::tabOrderFollowsTheForm()
{
    TWindowFixture window;
    // Tab from Edit1 visits nine controls and returns to Edit1 as the tenth, so the order is a
    // closed ring.
    const QStringList expected{QStringLiteral("Edit2"),     QStringLiteral("ComboBox1"),
                               QStringLiteral("ComboBox2"), QStringLiteral("Button1"),
                               QStringLiteral("Button2"),   QStringLiteral("Button3"),
                               QStringLiteral("Button4"),   QStringLiteral("Chart1"),
                               QStringLiteral("Chart2"),    QStringLiteral("Edit1")};
    window.Edit("Edit1")->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable list's focus rests in its line edit.
        while (focus != nullptr && focus->objectName().isEmpty()) {
            focus = focus->parentWidget();
        }
        // A widget with no named ancestor is recorded as an empty name, which fails the
        // comparison.
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, expected);
}

void WindowTest::firstPressWithDefaultsWantsDayAndMonth()
{
    TWindowFixture window;
    // With both lists empty, the day message and then the month message come, and nothing is
    // plotted.
    window.Press("Button1");
    QCOMPARE(window.Shown,
             QStringList({Text(solar::messages::DayFormat), Text(solar::messages::MonthNotChosen)}));
    QCOMPARE(window.Counts(), Empty);
}

void WindowTest::validDatePlotsOneCopyOfEachLine()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(window.Counts(), FullRun);
    // A second press replaces the lines, so the counts stay those of one run.
    window.Press("Button1");
    QCOMPARE(window.Counts(), FullRun);
    // The last of the 121 samples is compared bit for bit, just under 24.
    QCOMPARE(window.Form->Series1->X(120), 23.999999999999947);
}

void WindowTest::clickOnAltitudeChartRunsThePlot()
{
    TWindowFixture window;
    // A click on the azimuth chart runs nothing.
    QTest::mouseClick(window.Chart("Chart2")->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(window.Shown, QStringList());
    QTest::mouseClick(window.Chart("Chart1")->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    // A click on the altitude chart runs the same command as the button, with the same two
    // messages on an empty date.
    QCOMPARE(window.Shown,
             QStringList({Text(solar::messages::DayFormat), Text(solar::messages::MonthNotChosen)}));
    window.TypeDay(QStringLiteral("21"));
    window.ChooseMonth(March);
    QTest::mouseClick(window.Chart("Chart1")->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(window.Counts(), FullRun);
}

void WindowTest::rejectedCommandLeavesTheCharts()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    // Sample 60 is 12 h, at 0.2 h per sample.
    const double noon = window.Form->Series1->Y(60);
    window.Type(window.Edit("Edit2"), QStringLiteral("95"));
    window.Press("Button1");
    // Latitude 95 is refused with a message, not with an error report.
    QCOMPARE(window.Shown, QStringList({Text(solar::messages::LatitudeAboveNinety)}));
    QCOMPARE(window.Counts(), FullRun);
    // The curve is left as it was, not cleared.
    QCOMPARE(window.Form->Series1->Y(60), noon);
}

void WindowTest::abortedCommandEndsInTheErrorReport()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    // The comma does not read as a number, so both a message and the error report come.
    window.Type(window.Edit("Edit1"), QStringLiteral("23,5"));
    window.Press("Button1");
    QCOMPARE(window.Shown, QStringList({Text(solar::messages::TiltFormat)}));
    QCOMPARE(window.Errors, QStringList({QStringLiteral("'23,5' is not a valid floating point value.")}));
    QCOMPARE(window.Counts(), FullRun);
    // The program runs on: the next command works.
    window.Type(window.Edit("Edit1"), QStringLiteral("10"));
    // After the error, the window still plots.
    window.Plot(QStringLiteral("01"), January);
    // No second error appears.
    QCOMPARE(window.Errors.size(), 1);
    QCOMPARE(window.Counts(), FullRun);
    // 1 January is stored as day 1 less 82.
    QCOMPARE(SolarState.D, 1 - 82);
}

void WindowTest::equatorWithoutTiltFillsOnlyTheAltitudeChart()
{
    TWindowFixture window;
    window.Type(window.Edit("Edit1"), QStringLiteral("0"));
    window.Type(window.Edit("Edit2"), QStringLiteral("0"));
    window.Plot(QStringLiteral("10"), June);
    // The altitude lines hold 121 points each, and the azimuth lines hold none.
    QCOMPARE(window.Counts(), QList<int>({121, 121, 0, 0}));
    // Only one azimuth message appears, not one per sample.
    QCOMPARE(window.Shown, QStringList({Text(solar::messages::AzimuthProblem)}));
}

void WindowTest::linesAreDrawnWhereTheValuesSay()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* altitude = window.Chart("Chart1");
    TChart* azimuth = window.Chart("Chart2");
    const QImage altitudeImage = altitude->grab().toImage();
    const QImage azimuthImage = azimuth->grab().toImage();
    const TLineSeries& sun = *window.Form->Series1;
    // Four samples across the day must show red within 2 pixels of where PixelOf puts them.
    for (int i : {10, 30, 60, 90}) {
        QVERIFY2(HasColourNear(altitudeImage, PixelOf(altitude, sun.X(i), sun.Y(i)), Qt::red, 2),
                 qPrintable(QString::number(i)));
    }
    // Blue must appear at altitude 0, the horizon line.
    QVERIFY(HasColourNear(altitudeImage, PixelOf(altitude, 3, 0), Qt::blue, 2));
    const QColor green(0, 0x80, 0);
    // Both azimuth lines must be green at their sample 30.
    QVERIFY(HasColourNear(
        azimuthImage, PixelOf(azimuth, window.Form->Series3->X(30), window.Form->Series3->Y(30)), green, 2));
    QVERIFY(HasColourNear(
        azimuthImage, PixelOf(azimuth, window.Form->Series4->X(30), window.Form->Series4->Y(30)), green, 2));
    QVERIFY(!HasColourNear(altitudeImage, PixelOf(altitude, 12, 0), Qt::red,
                           2)); // noon is high above the horizon
}

void WindowTest::zoomDragAndItsReset()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* chart = window.Chart("Chart1");
    const orvelis::chart::TAxisSpan fullBottom = chart->BottomAxisSpan();
    QCOMPARE(fullBottom.Min, 0.0);
    // The full span covers the day's samples, from 0 to the last X.
    QCOMPARE(fullBottom.Max, 23.999999999999947);
    const auto drag = [chart](QPoint from, QPoint to) {
        DragOn(chart->viewport(), Qt::LeftButton, from, to);
    };
    // Dragging down and to the right from (6 h, 40) to (12 h, 0) zooms to about that box.
    drag(PixelOf(chart, 6, 40), PixelOf(chart, 12, 0));
    QVERIFY(chart->BottomAxisSpan().Min > 5 && chart->BottomAxisSpan().Max < 13);
    QCOMPARE(window.Counts(), FullRun); // the release ran the plot command too
    // A drag up and to the left restores exactly the full span.
    drag(QPoint(300, 150), QPoint(200, 50));
    QCOMPARE(chart->BottomAxisSpan(), fullBottom);
}

void WindowTest::everyAcceptedPlotShowsTheWholeDay()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* altitude = window.Chart("Chart1");
    TChart* azimuth = window.Chart("Chart2");
    const QList<TLineSeries*> altitudeLines{window.Form->Series1, window.Form->Series2};
    const QList<TLineSeries*> azimuthLines{window.Form->Series3, window.Form->Series4};
    // A zoom on the altitude chart plots first and zooms after; a second one zooms within the first.
    DragOn(altitude->viewport(), Qt::LeftButton, PixelOf(altitude, 4, 50), PixelOf(altitude, 18, 0));
    const orvelis::chart::TAxisSpan zoomed = altitude->BottomAxisSpan();
    QVERIFY(zoomed.Min > 3 && zoomed.Max < 19);
    DragOn(altitude->viewport(), Qt::LeftButton, PixelOf(altitude, 8, 40), PixelOf(altitude, 12, 10));
    const orvelis::chart::TAxisSpan zoomedAgain = altitude->BottomAxisSpan();
    // The second box, 8 to 12 h, must fall well inside the first, at least 3 h in from its left
    // end and 5 h in from its right end.
    QVERIFY(zoomedAgain.Min > zoomed.Min + 3 && zoomedAgain.Max < zoomed.Max - 5);
    // The right button pans the azimuth chart.
    DragOn(azimuth->viewport(), Qt::RightButton, QPoint(300, 150), QPoint(200, 100));
    const orvelis::chart::TAxisSpan panned = azimuth->BottomAxisSpan();
    QVERIFY(!azimuth->Navigation().FullView());

    // A rejected and an aborted command leave the view as it is.
    window.Type(window.Edit("Edit2"), QStringLiteral("95"));
    // Latitude 95 is refused with a message only.
    window.Press("Button1");
    window.Type(window.Edit("Edit2"), QStringLiteral("5x"));
    // "5x" ends in the error report, which is the one error counted below.
    window.Press("Button1");
    QCOMPARE(window.Errors.size(), 1);
    QCOMPARE(altitude->BottomAxisSpan(), zoomedAgain);
    QCOMPARE(azimuth->BottomAxisSpan(), panned);

    // The polar night's curve lies wholly outside the zoomed view; both charts show it whole.
    window.Type(window.Edit("Edit2"), QStringLiteral("80"));
    // At latitude 80 on 22 December the Sun stays below the horizon, and the accepted plot resets
    // both views to the data.
    window.Plot(QStringLiteral("22"), December);
    QCOMPARE(window.Counts(), FullRun);
    QVERIFY(ShowsItsFullSpans(altitude, altitudeLines));
    QVERIFY(ShowsItsFullSpans(azimuth, azimuthLines));
    QCOMPARE(altitude->LeftAxisSpan().Max, 0.0); // the horizon, over a Sun that stays below it
}

void WindowTest::typedMonthIsNoChoice()
{
    TWindowFixture window;
    window.TypeDay(QStringLiteral("22"));
    window.ChooseMonth(June);
    QComboBox* months = window.Combo("ComboBox1");
    // Types over the chosen June in the month list's line edit.
    window.Type(months->lineEdit(), QStringLiteral("zzz"));
    // Return in either list plots, which refuses the typed month; neither list takes the text as an entry.
    QTest::keyClick(months, Qt::Key_Return);
    QTest::keyClick(window.Combo("ComboBox2"), Qt::Key_Return);
    // Neither list took the typed text as an entry.
    QCOMPARE(months->count(), 12);
    QCOMPARE(window.Combo("ComboBox2")->count(), 31);
    // Each Return gives one month message, so there are two.
    QCOMPARE(window.Shown, QStringList(2, Text(solar::messages::MonthNotChosen)));
    // The first press never ran, so nothing is plotted.
    QCOMPARE(window.Counts(), Empty);
    window.Shown.clear();
    // Choosing a month by keys makes it a choice again, and the day 22 typed earlier still stands.
    window.ChooseMonth(March);
    window.Press("Button1");
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(window.Counts(), FullRun);
}

void WindowTest::applicationTitleComesFromTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The title is the file name cut at its first dot, with its first letter kept as it is and the
    // rest lowered: "ORVELIS" becomes "Orvelis", and "orvelis" stays in lower case.
    QTest::newRow("plain") << "/usr/bin/orvelis"
                           << "orvelis";
    QTest::newRow("capital kept, rest lowered") << "/opt/ORVELIS"
                                                << "Orvelis";
    QTest::newRow("cut at the first dot") << "/tmp/Orvelis.bin.old"
                                          << "Orvelis";
    // A dot in a folder name does not cut the title.
    QTest::newRow("dot in the folder only") << "/home/a.b/orvelis"
                                            << "orvelis";
    QTest::newRow("cyrillic") << "/tmp/СОЛНЦЕ"
                              << "Солнце";
}

void WindowTest::applicationTitleComesFromTheFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(orvelis::ApplicationTitle(path), title);
}

void WindowTest::errorReportEndsInAPeriod_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");
    // A period is added except after an empty text, a trailing blank, '!' or '.'.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("quote") << "'x' is not a valid floating point value"
                           << "'x' is not a valid floating point value.";
    QTest::newRow("blank") << "Cannot create file "
                           << "Cannot create file ";
    QTest::newRow("exclamation") << "Done!"
                                 << "Done!";
    QTest::newRow("period") << "Done."
                            << "Done.";
    // A Cyrillic letter is followed by the period just like a Latin one.
    QTest::newRow("cyrillic") << "Ошибка"
                              << "Ошибка.";
}

void WindowTest::errorReportEndsInAPeriod()
{
    QFETCH(QString, message);
    QFETCH(QString, report);
    QCOMPARE(orvelis::ErrorReportText(message), report);
}

int main(int argc, char** argv)
{
    // The application object is built here rather than by QTEST_MAIN, so the tests run under
    // TApplication.
    orvelis::TApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"

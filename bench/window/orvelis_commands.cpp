// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times two of Orvelis's commands in the real window, shown on screen: the plot command from the button's
// click to both charts repainted, and the export of the altitude chart to a bitmap file; the readout, from a
// mouse move over the altitude chart to both charts' readouts repainted; and the files the plotted day is
// given out in, each made and saved as its command does after the dialog: the workbook, the altitude chart
// as SVG and as PDF, and the day's page as PDF. Prints one "plot-ms T", "export-ms T", "readout-ms T",
// "xlsx-ms T", "svg-ms T", "pdf-ms T" or "page-ms T" line per run, the plot and the readout each with the CPU
// time the program's thread spent ("<name>-cpu T"); exits non-zero when a run fails.
#include "bench/window/command_timing.h"
#include "bench/window/paint_watch.h"

#include "app/chart/chart.h"
#include "app/export/chart_image.h"
#include "app/export/day_page.h"
#include "app/export/day_workbook.h"
#include "app/export/file_saving.h"
#include "app/export/widget_export.h"
#include "app/locale/regional_format.h"
#include "app/window/form1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int PlotRuns = 201;
constexpr int ExportRuns = 101;
constexpr int ReadoutRuns = 201;
constexpr int FileRuns = 51;

double TimeExport(TChart& chart, const QString& fileName)
{
    const bench::Clock::time_point start = bench::Clock::now();
    orvelis::ExportWidgetBitmap(chart, fileName);
    return bench::MillisecondsSince(start);
}

// Makes a file's bytes and saves them as the command does; returns the milliseconds that took.
double TimeFile(const std::function<QByteArray()>& bytes, const QString& fileName)
{
    const bench::Clock::time_point start = bench::Clock::now();
    orvelis::SaveDataFile(fileName, bytes());
    return bench::MillisecondsSince(start);
}

void MeasureFiles(TForm1& form, TChart& altitude, TChart& azimuth, const QTemporaryDir& folder)
{
    const orvelis::TPlottedDay& day = form.PlottedDay();
    const orvelis::TRegionalFormat format = orvelis::TRegionalFormat::FromSystem();
    const orvelis::TDayPage page{day, altitude, azimuth, format};
    const orvelis::TAxisTitles altitudeTitles{altitude.bottomAxisTitle(), altitude.leftAxisTitle()};
    const orvelis::TAxisTitles azimuthTitles{azimuth.bottomAxisTitle(), azimuth.leftAxisTitle()};
    const std::vector<std::tuple<const char*, QString, std::function<QByteArray()>>> files{
        {"xlsx-ms", QStringLiteral("day.xlsx"),
         [&] {
             return orvelis::DayWorkbook({day, {}}, altitudeTitles, azimuthTitles);
         }},
        {"svg-ms", QStringLiteral("altitude.svg"),
         [&] { return orvelis::WidgetSvg(altitude, {}, QString()); }},
        {"pdf-ms", QStringLiteral("altitude.pdf"),
         [&] { return orvelis::WidgetPdf(altitude, {}, QString()); }},
        {"page-ms", QStringLiteral("page.pdf"), [&] { return orvelis::DayPagePdf(page); }},
    };
    for (const auto& [measure, name, bytes] : files) {
        for (int run = 0; run < FileRuns; ++run) {
            std::printf("%s %.3f\n", measure, TimeFile(bytes, folder.filePath(name)));
        }
        if (QFileInfo(folder.filePath(name)).size() == 0) {
            throw std::runtime_error("an empty file: " + name.toStdString());
        }
    }
}

// The file must hold the whole chart: both headers and four bytes a pixel.
void CheckBitmap(const QString& fileName, const QWidget& chart)
{
    const qint64 expected = 14 + 40 + 4LL * chart.width() * chart.height();
    if (QFileInfo(fileName).size() != expected) {
        throw std::runtime_error("the exported bitmap has not the chart's size");
    }
}

void MeasureCommands(TForm1& form, const QStringList& messages)
{
    auto& altitude = bench::Find<TChart>(form, "Chart1");
    auto& azimuth = bench::Find<TChart>(form, "Chart2");
    auto& plotButton = bench::Find<QPushButton>(form, "Button1");
    bench::Find<QComboBox>(form, "ComboBox2").setEditText(QStringLiteral("22"));
    bench::Find<QComboBox>(form, "ComboBox1").setCurrentIndex(5);

    bench::TPaintWatch charts({altitude.viewport(), azimuth.viewport()}, nullptr);
    bench::MeasureRuns("plot-ms", PlotRuns, charts, [&plotButton](int) { plotButton.click(); });
    bench::CheckNoMessage(messages);

    // Back and forth between two samples' places, so that every move shows another sample.
    bench::TPaintWatch readouts({&altitude.Overlay(), &azimuth.Overlay()}, nullptr);
    const QRect plot = altitude.viewport()->rect();
    bench::MeasureRuns("readout-ms", ReadoutRuns, readouts, [&](int run) {
        const QPoint at(plot.width() * (run % 2 == 0 ? 1 : 2) / 3, plot.height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, altitude.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(altitude.viewport(), &move);
    });

    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw std::runtime_error("no temporary folder for the exports");
    }
    const QString fileName = folder.filePath(QStringLiteral("altitude.bmp"));
    for (int run = 0; run < ExportRuns; ++run) {
        std::printf("export-ms %.3f\n", TimeExport(altitude, fileName));
    }
    bench::CheckNoMessage(messages);
    CheckBitmap(fileName, altitude);
    MeasureFiles(form, altitude, azimuth, folder);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::MeasureInTheShownWindow(argc, argv, "orvelis_commands", MeasureCommands);
}

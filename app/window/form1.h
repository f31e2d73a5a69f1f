// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "app/export/captioned_picture.h"
#include "app/export/print_dialog.h"
#include "app/export/save_dialog.h"
#include "app/locale/regional_format.h"
#include "solar/calendar.h"
#include "solar/solar_path.h"
#include "solar/solar_state.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class TChart;
class TLineSeries;

namespace orvelis {
class TComparison;
class TDayReadout;
class TSeasonEntry;
class TLessonEntry;
class TYearEntry;
class TEnergyEntry;
struct TDayPage;
} // namespace orvelis

namespace Ui {
class TForm1;
}

// The calculation state and the last export name live for the whole run, beside the window rather than in it.
extern solar::TSolarState SolarState;
extern QString LastExportName;

// The one window: the inputs on the left, the altitude and azimuth charts on the right, and its commands.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The chart lines: altitude and horizon on Chart1, the before-noon and after-noon azimuth on Chart2.
    TLineSeries* Series1;
    TLineSeries* Series2;
    TLineSeries* Series3;
    TLineSeries* Series4;

    // Asks for a file name and saves the chart there; replaceable in tests through its Ask operation.
    TSaveDialog SaveDialog1;
    // Ask for the name and type of the file to save the samples in, of a chart's picture, and of the day's
    // page as PDF; and for the printer of the page.
    TSaveDialog DataSaveDialog;
    TSaveDialog ImageSaveDialog;
    TSaveDialog PageSaveDialog;
    orvelis::TPrintDialog PrintDialog;

    // The last accepted plot, kept until the next one and emptied by the exit command; its 121 samples are
    // empty before any plot.
    const orvelis::TPlottedDay& PlottedDay() const { return m_plotted; }
    const std::vector<solar::TPathSample>& LastRun() const { return m_plotted.Samples; }

    // The plot command: checks the inputs and draws the Sun's path for them.
    void Button1Click();
    // Save the altitude chart, and the azimuth chart, as bitmap files.
    void Button2Click();
    void Button3Click();
    // The exit command: empties the charts, shows the credit and ends the program.
    void Button4Click();

    // The way into the year window "Солнце за год".
    orvelis::TYearEntry& YearEntry() const { return *m_yearEntry; }
    // The way into the window "Орбита и освещение", with the play of the year and of the day.
    orvelis::TSeasonEntry& SeasonEntry() const { return *m_seasonEntry; }
    // The way into the window "Энергия Солнца".
    orvelis::TEnergyEntry& EnergyEntry() const { return *m_energyEntry; }
    // The way into the lesson's table "Таблица для урока".
    orvelis::TLessonEntry& LessonEntry() const { return *m_lessonEntry; }

signals:
    // An accepted plot has put this day on the charts.
    void dayPlotted(const solar::TDayInputs& day);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateSeries();
    void MakeAccessible();
    void DescribeCharts();
    void CreateWindowEntries();
    void CreateChartMenu(TChart& chart);
    void EnableDataActions();
    void ShowDecimalDefaults();
    void ApplyRegionalFormat();
    void ExportChart(TChart& chart);
    orvelis::TDayRuns Runs() const;
    orvelis::TDayPage Page();
    TChart& FocusedChart() const;
    orvelis::TPictureCaption PictureCaption(TChart& chart) const;
    int MonthPosition() const;
    void PlotDate(const solar::TMonthDay& date);
    void PlotPlace(const solar::TMonthDay& date, std::optional<double> latitude);

    std::unique_ptr<Ui::TForm1> ui; // named as Qt names the generated form
    // The one regional number format in force; everything that writes numbers reads it from here.
    orvelis::TRegionalFormat m_format;
    orvelis::TPlottedDay m_plotted;
    std::unique_ptr<orvelis::TComparison> m_comparison; // reads m_plotted.Samples
    std::unique_ptr<orvelis::TDayReadout> m_readout;    // reads m_plotted.Samples and the pins
    // The data entries of both charts' menus, enabled while there is a run to give out.
    std::vector<QAction*> m_dataActions;
    orvelis::TYearEntry* m_yearEntry;     // owned by the window
    orvelis::TEnergyEntry* m_energyEntry; // owned by the window
    orvelis::TLessonEntry* m_lessonEntry; // owned by the window
    // The entries both charts' menus share, whose shortcuts work anywhere in the window.
    std::vector<QAction*> m_windowEntries;
    // Owned by the window.
    orvelis::TSeasonEntry* m_seasonEntry;
};

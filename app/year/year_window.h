// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/data_menu.h"
#include "app/export/save_dialog.h"
#include "app/year/year_comparison.h"
#include "solar/calendar.h"
#include "solar/prepared_day.h"
#include "solar/year_events.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;

namespace orvelis {

class TCompareRow;
class TMonthChart;
namespace chart {
class TReadableChart;
}
class TRegionalFormat;
class TSunPathChart;
class TYearReadout;

// The window "Солнце за год": the model's year at the tilt and latitude of the last accepted plot, with that
// plot's date marked. Its first tab shows the day over the months (sunrise, sunset, the daylight between,
// polar days and nights) and the Sun's highest and lowest altitude, with another tilt's laid over them on
// request; its second the Sun's paths across the
// sky. Not modal; Escape closes it. Each chart's menu copies and saves its data and its picture; a day
// chosen on a year chart is handed on to be plotted.
class TYearWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of the owner's, whose numbers are written in `format`, the owner's.
    TYearWindow(QWidget& owner, const TRegionalFormat& format);
    ~TYearWindow() override;

    // Shows the year of the plotted day's tilt and latitude, that day marked; drawn as the window and each
    // tab are shown.
    void ShowYear(const solar::TDayInputs& plotted);
    // Shows the window, beside its owner within the screen's available area when it was hidden, and brings it
    // to the front.
    void Open();

    // The year the charts last showed.
    const std::vector<solar::TYearDay>& Year() const { return m_year; }

    // Ask for the name of the file that a chart's data, or its picture, is saved in.
    TSaveDialog DataSaveDialog;
    TSaveDialog ImageSaveDialog;

signals:
    // A day chosen to be plotted in the main window.
    void dateChosen(solar::TMonthDay date);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DescribeCharts();
    void CreateMenu(chart::TReadableChart& chart, const TTableSource& table);
    TSunPathChart& SunPathChart();
    void ApplyRegionalFormat();
    void Refresh();
    void UpdateComparison(bool newPlace);
    QString PlaceText() const;

    QWidget& m_owner;
    const TRegionalFormat& m_format; // the owner's, read on every use
    QLabel* m_place;
    QTabWidget* m_tabs;
    TMonthChart* m_dayChart;
    TMonthChart* m_heightChart;
    TCompareRow* m_compareRow;
    QWidget* m_skyPage;                      // the sky diagram's tab
    TSunPathChart* m_sunPathChart = nullptr; // on m_skyPage once it is first shown
    std::unique_ptr<TYearReadout> m_readout; // reads m_year and m_comparison
    std::optional<solar::TDayInputs> m_plotted;
    std::vector<solar::TYearDay> m_year;
    solar::TDayInputs m_yearOf{};                // the tilt and latitude of m_year
    std::optional<TYearComparison> m_comparison; // at m_yearOf's latitude, while the comparison is on
    // The charts show m_plotted: the year's on the first tab, the sky diagram on the second.
    bool m_yearDrawn = false;
    bool m_skyDrawn = false;
};

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/energy/energy_charts.h"
#include "app/export/data_menu.h"
#include "app/export/save_dialog.h"
#include "app/export/table.h"
#include "solar/calendar.h"
#include "solar/insolation.h"
#include "solar/prepared_day.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace orvelis {

class TChartMenu;
class TEnergyMapView;
class TLatitudeChart;
class TMonthChart;
class TRegionalFormat;
struct TMapPlace;

// The window "Энергия Солнца": the daily insolation at the top of the atmosphere, on a level surface, at the
// tilt and latitude of the last accepted plot. Its tabs: the place's year beside the equator's, the map of
// every latitude's year, and the yearly mean by latitude; a tilt typed in "сравнить с наклоном" adds that
// tilt's curves and turns the map into the difference. The pointer and the keys read any point, Return
// plots it in the main window. Not modal; Escape closes it.
class TEnergyWindow : public QWidget
{
    Q_OBJECT

public:
    TEnergyWindow(QWidget& owner, const TRegionalFormat& format);
    ~TEnergyWindow() override;

    // Shows the plotted day's tilt and latitude, that day marked; drawn as the window and each tab are shown.
    void ShowEnergy(const solar::TDayInputs& plotted);
    void Open();

    // What the charts last showed: the place's year, then the equator's, then the other tilt's place.
    const std::vector<TNamedYear>& PlaceYears() const { return m_placeYears; }
    // The map of the last tab that showed one.
    const solar::TInsolationMap& Map() const { return m_map; }
    std::optional<long double> OtherTilt() const { return m_otherTilt; }

    // Ask for the name of the file that a view's data, or its picture, is saved in.
    TSaveDialog DataSaveDialog;
    TSaveDialog ImageSaveDialog;

signals:
    // A point chosen to be plotted in the main window: its date, and its latitude where the main window
    // takes it (0 to 90 degrees).
    void placeChosen(solar::TMonthDay date, std::optional<double> latitude);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CompareRow();
    TChartMenu* CreateMenu(QWidget& view, const TTableSource& table);
    std::vector<TTableInput> Inputs() const;
    void ApplyComparison();
    void Refresh();
    void PrepareMaps();
    void DrawPlaceYear();
    void DrawMeans();
    std::vector<TNamedYear> LatitudeMeans() const;
    void ReadDay(std::int32_t day);
    void ReadMap();
    void ReadLatitude(int latitude);
    void StepDay(int key);
    void StepLatitude(int key);
    void Tell(QWidget& chart, const QString& name, const QString& reading, double at);
    void Choose(std::int32_t day, std::optional<double> latitude);
    QString PlaceText() const;
    void Describe();
    void ApplyRegionalFormat();

    QWidget& m_owner;
    const TRegionalFormat& m_format; // the owner's, read on every use
    QLabel* m_place;
    QLineEdit* m_compareField;
    QLabel* m_compareProblem;
    QTabWidget* m_tabs;
    TMonthChart* m_yearChart;
    TEnergyMapView* m_mapView;
    TLatitudeChart* m_meansChart;
    QLabel* m_reading;

    std::optional<solar::TDayInputs> m_plotted;
    std::optional<long double> m_mapTilt; // the tilt of m_map
    solar::TInsolationMap m_map;
    std::optional<long double> m_otherTilt;
    std::optional<long double> m_otherMapTilt; // the tilt of m_otherMap
    solar::TInsolationMap m_otherMap;
    std::vector<TNamedYear> m_placeYears;
    std::optional<std::int32_t> m_readDay;
    std::optional<int> m_readLatitude;
    bool m_yearDrawn = false;
    bool m_mapDrawn = false;
    bool m_meansDrawn = false;
};

} // namespace orvelis

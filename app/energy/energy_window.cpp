// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_window.h"

#include "app/day/compare_tilt.h"
#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/day/plotted_day.h"
#include "app/energy/energy_map_view.h"
#include "app/energy/energy_tables.h"
#include "app/energy/energy_texts.h"
#include "app/energy/latitude_chart.h"
#include "app/energy/reading_accessible.h"
#include "app/export/data_menu.h"
#include "app/export/data_out.h"
#include "app/help/help_window.h"
#include "app/locale/regional_format.h"
#include "app/shell/application.h"
#include "app/shell/chart_menu.h"
#include "app/shell/window_placement.h"
#include "app/year/month_chart.h"
#include "app/year/year_readout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

constexpr QSize WindowSize(860, 640);

const QString YearName = QStringLiteral("Год места");
const QString MapName = QStringLiteral("Карта по широтам");
const QString MeansName = QStringLiteral("Среднее за год по широтам");

// The main window is handed only latitudes from 0 to 90; a southern latitude goes to placeChosen
// as no latitude, while the day is still passed.
std::optional<double> InMainWindowRange(double latitude)
{
    return latitude >= 0 && latitude <= 90 ? std::optional<double>(latitude) : std::nullopt;
}

} // namespace

// The compare field and its problem label are created without a parent here and are given one in
// CompareRow; the three views are reparented when they are added to m_tabs.
TEnergyWindow::TEnergyWindow(QWidget& owner, const TRegionalFormat& format)
    : QWidget(&owner, Qt::Window), DataSaveDialog(this), ImageSaveDialog(this), m_owner(owner),
      m_format(format), m_place(new QLabel(this)), m_compareField(new QLineEdit),
      m_compareProblem(new QLabel), m_tabs(new QTabWidget(this)), m_yearChart(new TMonthChart),
      m_mapView(new TEnergyMapView(format)), m_meansChart(new TLatitudeChart), m_reading(new QLabel(this))
{
    setObjectName(QStringLiteral("EnergyWindow"));
    setWindowTitle(QStringLiteral("Энергия Солнца"));
    m_place->setObjectName(QStringLiteral("EnergyPlaceLabel"));
    m_tabs->setObjectName(QStringLiteral("EnergyTabs"));
    m_yearChart->setObjectName(QStringLiteral("EnergyYearChart"));
    m_yearChart->SetTitle(
        QStringLiteral("СУТОЧНАЯ ИНСОЛЯЦИЯ ЗА ГОД: ВЕРХ АТМОСФЕРЫ, ГОРИЗОНТАЛЬНАЯ ПЛОЩАДКА"));
    m_yearChart->SetLeftAxisTitle(QStringLiteral("ИНСОЛЯЦИЯ, Вт/м²"));
    m_mapView->setObjectName(QStringLiteral("EnergyMap"));
    m_meansChart->setObjectName(QStringLiteral("EnergyMeansChart"));
    m_meansChart->chart()->setTitle(QStringLiteral("СРЕДНЯЯ ЗА ГОД СУТОЧНАЯ ИНСОЛЯЦИЯ ПО ШИРОТАМ"));
    m_meansChart->SetLeftAxisTitle(QStringLiteral("ИНСОЛЯЦИЯ, Вт/м²"));
    m_reading->setObjectName(QStringLiteral("EnergyReading"));
    m_reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A reading that comes or goes must not resize the charts above it, which would drop their readouts.
    m_reading->setMinimumHeight(m_reading->fontMetrics().height());
    m_reading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_tabs->addTab(m_yearChart, YearName);
    m_tabs->addTab(m_mapView, MapName);
    m_tabs->addTab(m_meansChart, MeansName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_place);
    layout->addWidget(CompareRow());
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_reading);
    resize(WindowSize);
    // In the constructor this only sets the chart locales: its Refresh returns at once because
    // nothing is plotted yet and the window is not shown.
    ApplyRegionalFormat();
    for (QWidget* chart : QList<QWidget*>{m_yearChart, m_mapView, m_meansChart}) {
        MakeReadable(*chart);
    }
    // With no year drawn yet, Describe takes its early branch and gives the year chart only its
    // key help.
    Describe();

    // A tab switch refreshes, which draws the newly shown view if a plot, tilt or format change
    // left it out of date.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TEnergyWindow::Refresh);
    connect(m_compareField, &QLineEdit::editingFinished, this, &TEnergyWindow::ApplyComparison);
    connect(m_yearChart, &chart::TReadableChart::pointedAt, this, [this](QPoint at) {
        // DayAt may find no day under the pointer, and then the reading is left as it was.
        if (const std::optional<std::int32_t> day = m_yearChart->DayAt(at)) {
            ReadDay(*day);
        }
    });
    // Keys pressed on the year chart's readout go to StepDay, which moves the read day or chooses
    // it.
    connect(m_yearChart, &chart::TReadableChart::readoutKey, this, &TEnergyWindow::StepDay);
    connect(m_yearChart, &chart::TReadableChart::doubleClicked, this, [this](QPoint at) {
        if (const std::optional<std::int32_t> day = m_yearChart->DayAt(at)) {
            Choose(*day, std::nullopt);
        }
    });
    connect(m_mapView, &TEnergyMapView::readingChanged, this, &TEnergyWindow::ReadMap);
    connect(m_mapView, &TEnergyMapView::chosen, this,
            [this](TMapPlace place) { Choose(place.Day, InMainWindowRange(place.Latitude)); });
    connect(m_meansChart, &chart::TReadableChart::pointedAt, this, [this](QPoint at) {
        if (const std::optional<int> latitude = m_meansChart->LatitudeAt(at)) {
            ReadLatitude(*latitude);
        }
    });
    connect(m_meansChart, &chart::TReadableChart::readoutKey, this, &TEnergyWindow::StepLatitude);
    connect(m_meansChart, &chart::TReadableChart::doubleClicked, this, [this](QPoint at) {
        if (const std::optional<int> latitude = m_meansChart->LatitudeAt(at)) {
            // A latitude chosen on the means chart is sent with the plotted day, since this chart
            // has no day axis.
            Choose(m_plotted->DayNumber, InMainWindowRange(*latitude));
        }
    });
    // The table sources are called only when a menu asks, so they take the years, map and inputs
    // current at that moment.
    const TTableSource yearTable = [this] { return PlaceYearTable(m_placeYears, Inputs()); };
    const TTableSource mapTable = [this] { return MapTable(m_map, Inputs()); };
    connect(m_yearChart, &chart::TReadableChart::menuRequested, CreateMenu(*m_yearChart, yearTable),
            &TChartMenu::Popup);
    connect(m_mapView, &TEnergyMapView::menuRequested, CreateMenu(*m_mapView, mapTable), &TChartMenu::Popup);
    connect(m_meansChart, &chart::TReadableChart::menuRequested,
            CreateMenu(*m_meansChart, [this] { return MeansTable(LatitudeMeans(), Inputs()); }),
            &TChartMenu::Popup);
    // Escape closes the window, and the help shortcut opens help for the owner.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { RunCommand([this] { ShowHelp(m_owner); }); });
}

TEnergyWindow::~TEnergyWindow() = default;

// Each view's menu copies and saves its table and its picture.
TChartMenu* TEnergyWindow::CreateMenu(QWidget& view, const TTableSource& table)
{
    // The caption lambda is run when a picture is made, so it takes the view's accessible name and
    // the place line as they read then; it holds the view by reference, and the view is a child of
    // this window.
    auto* menu = new TChartMenu(*this, view);
    // A picture says which view it is and of which place, as the window's first line does.
    const auto caption = [this, &view] {
        return TPictureCaption{{view.accessibleName(), m_place->text()}, {}};
    };
    AddDataEntries(*menu, view, {table, caption},
                   {DataSaveDialog, ImageSaveDialog, QStringLiteral("Энергия")}, m_format);
    return menu;
}

// The tilt, the latitude and the tilt compared with, for the files that carry a table's inputs.
std::vector<TTableInput> TEnergyWindow::Inputs() const
{
    // The tilt and the latitude always come first; the compared tilt is added as a third input
    // only while comparing.
    std::vector<TTableInput> inputs{{QStringLiteral("Наклонение оси, град"),
                                     InputNumber(m_plotted->Tilt, m_format), Degrees(m_plotted->Tilt)},
                                    {QStringLiteral("Широта, град"),
                                     InputNumber(m_plotted->Latitude, m_format),
                                     Degrees(m_plotted->Latitude)}};
    if (m_otherTilt) {
        inputs.push_back({QStringLiteral("Сравнение с наклоном, град"), InputNumber(*m_otherTilt, m_format),
                          Degrees(*m_otherTilt)});
    }
    return inputs;
}

QWidget* TEnergyWindow::CompareRow()
{
    // The row is parented to the window and takes ownership of the compare field and the problem
    // label by reparenting them.
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("сравнить с наклоном"), row);
    m_compareField->setParent(row);
    m_compareField->setObjectName(QStringLiteral("CompareTiltField"));
    m_compareField->setMaximumWidth(60);
    caption->setBuddy(m_compareField);
    m_compareField->setAccessibleName(QStringLiteral("Сравнить с наклоном"));
    m_compareField->setAccessibleDescription(QStringLiteral(
        "Другое наклонение оси, от 0 до 40 градусов; пусто — без сравнения. Return применяет."));
    m_compareProblem->setParent(row);
    m_compareProblem->setObjectName(QStringLiteral("CompareTiltProblem"));
    m_compareProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(caption);
    layout->addWidget(m_compareField);
    layout->addWidget(new QLabel(QStringLiteral("град"), row));
    layout->addWidget(m_compareProblem, 1);
    return row;
}

// The map and means descriptions are fixed; the year chart's description depends on whether a year
// has been drawn.
void TEnergyWindow::Describe()
{
    const QString dayKeys =
        QStringLiteral("Влево и Вправо — на день, Page Up и Page Down — на месяц, Home и End — "
                       "первый и последний день; Return строит день в главном окне.");
    m_yearChart->setAccessibleName(QStringLiteral("Энергия Солнца за год в месте построения"));
    m_mapView->setAccessibleName(QStringLiteral("Карта энергии Солнца по широтам и дням года"));
    m_mapView->setAccessibleDescription(
        QStringLiteral("Цвет — суточная инсоляция, серая штриховка — полярная ночь. ") + dayKeys +
        QStringLiteral(" Вверх и Вниз — на градус широты."));
    m_meansChart->setAccessibleName(QStringLiteral("Средняя за год энергия Солнца по широтам"));
    m_meansChart->setAccessibleDescription(
        QStringLiteral("Влево и Вправо — на градус, Page Up и Page Down — на 10 градусов; Return строит "
                       "широту в главном окне."));
    if (m_placeYears.empty()) {
        m_yearChart->setAccessibleDescription(dayKeys);
        return;
    }
    // The summary tells of the first year, the place at the plotted tilt; it also becomes the
    // window's own description.
    const QString summary = YearSummaryText(m_placeYears.front().Values, m_format);
    setAccessibleDescription(summary);
    m_yearChart->setAccessibleDescription(summary + QLatin1Char(' ') + dayKeys);
}

void TEnergyWindow::ShowEnergy(const solar::TDayInputs& plotted)
{
    // The year and the means mark the plotted latitude, so both are marked stale; m_mapDrawn is
    // left as it is, and PrepareMaps clears it only if the tilt changed.
    m_plotted = plotted;
    // The map stays for the same tilt; only its marks move.
    m_yearDrawn = false;
    m_meansDrawn = false;
    Refresh();
}

void TEnergyWindow::ApplyComparison()
{
    // The text is read with the regional decimal separator; its problem, if any, is shown beside
    // the field and replaces the field's accessible description.
    const TCompareTilt tilt = ReadCompareTilt(m_compareField->text(), m_format.DecimalSeparator());
    m_compareProblem->setText(tilt.Problem);
    m_compareField->setAccessibleDescription(
        tilt.Problem.isEmpty() ? QStringLiteral("Другое наклонение оси, от 0 до 40 градусов.")
                               : tilt.Problem);
    // A wrong text keeps what the charts show, as a rejected plot does.
    if (!tilt.Problem.isEmpty() || tilt.Radians == m_otherTilt) {
        return;
    }
    // Every view depends on the compared tilt, so all three are marked stale; PrepareMaps then
    // makes m_otherMap for it.
    m_otherTilt = tilt.Radians;
    m_yearDrawn = false;
    m_mapDrawn = false;
    m_meansDrawn = false;
    Refresh();
}

// Draws what is shown and out of date; the maps are made again only for a new tilt.
void TEnergyWindow::Refresh()
{
    // Nothing is drawn before the first ShowEnergy or while the window is hidden; showEvent calls
    // Refresh, so a hidden window catches up when it opens.
    if (!m_plotted || !isVisible()) {
        return;
    }
    QWidget* shown = m_tabs->currentWidget();
    // The maps are the costly part, made only for the tabs that show them.
    if (shown != m_yearChart) {
        // The map and means tabs both read m_map and m_otherMap, so either one needs them ready.
        PrepareMaps();
    }
    // DrawPlaceYear sets m_yearDrawn only when the year tab is shown, so on the other tabs the
    // year is computed again at each refresh.
    if (!m_yearDrawn) {
        DrawPlaceYear();
    }
    if (!m_mapDrawn && shown == m_mapView) {
        m_mapView->SetField(m_map, m_otherTilt ? &m_otherMap : nullptr);
        m_mapDrawn = true;
    }
    // Runs on every refresh of the map tab, since a new plotted day moves the marks without
    // clearing m_mapDrawn.
    if (shown == m_mapView) {
        m_mapView->SetPlotted(Degrees(m_plotted->Latitude), m_plotted->DayNumber);
    }
    if (!m_meansDrawn && shown == m_meansChart) {
        DrawMeans();
    }
    m_place->setText(PlaceText());
}

void TEnergyWindow::PrepareMaps()
{
    // Before the first map m_mapTilt is empty and compares unequal, so a map is made; a new map
    // clears m_mapDrawn so the view is given the new field.
    if (m_mapTilt != m_plotted->Tilt) {
        m_map = solar::InsolationMap(m_plotted->Tilt);
        m_mapTilt = m_plotted->Tilt;
        m_mapDrawn = false;
    }
    // m_mapDrawn is not cleared here, since ApplyComparison already cleared it when the compared
    // tilt changed.
    if (m_otherTilt && m_otherMapTilt != m_otherTilt) {
        m_otherMap = solar::InsolationMap(*m_otherTilt);
        m_otherMapTilt = m_otherTilt;
    }
}

// The place's year is drawn whatever the tab, since the window's description and the readouts tell of it.
void TEnergyWindow::DrawPlaceYear()
{
    // The read day refers to the old values, so it is dropped.
    m_readDay.reset();
    // The order is fixed: the place, then the equator, then the place at the compared tilt;
    // ReadDay and PlaceYearTable take their difference from indices 0 and 2.
    m_placeYears = {{solar::YearInsolation(m_plotted->Tilt, m_plotted->Latitude),
                     QStringLiteral("широта %1").arg(LatitudeText(Degrees(m_plotted->Latitude), m_format))},
                    {solar::YearInsolation(m_plotted->Tilt, 0), QStringLiteral("экватор")}};
    if (m_otherTilt) {
        m_placeYears.push_back({solar::YearInsolation(*m_otherTilt, m_plotted->Latitude),
                                QStringLiteral("широта %1 при наклоне %2")
                                    .arg(LatitudeText(Degrees(m_plotted->Latitude), m_format),
                                         InputDegrees(*m_otherTilt, m_format))});
    }
    if (m_tabs->currentWidget() == m_yearChart) {
        // The plotted day is clamped to 1..DaysInYear before it is marked.
        ShowPlaceYear(*m_yearChart, m_placeYears, std::clamp(m_plotted->DayNumber, 1, solar::DaysInYear));
        m_yearDrawn = true;
    }
    // Describe runs after the years are made, so the summary tells of the new year.
    Describe();
}

std::vector<TNamedYear> TEnergyWindow::LatitudeMeans() const
{
    // The first mean is labelled with m_mapTilt, the tilt m_map was made for, which PrepareMaps
    // must already have set.
    std::vector<TNamedYear> means{{{}, QStringLiteral("наклон %1").arg(InputDegrees(*m_mapTilt, m_format))}};
    if (m_otherTilt) {
        means.push_back({{}, QStringLiteral("наклон %1").arg(InputDegrees(*m_otherTilt, m_format))});
    }
    for (int latitude = solar::TInsolationMap::SouthLatitude;
         latitude <= solar::TInsolationMap::NorthLatitude; ++latitude) {
        // Values are indexed by latitude − SouthLatitude, the indexing that ReadLatitude relies
        // on.
        means[0].Values.push_back(m_map.YearMean(latitude));
        if (m_otherTilt) {
            means[1].Values.push_back(m_otherMap.YearMean(latitude));
        }
    }
    return means;
}

void TEnergyWindow::DrawMeans()
{
    // The read latitude belongs to the old chart, so it is dropped before the chart is drawn
    // again.
    m_readLatitude.reset();
    ShowLatitudeMeans(*m_meansChart, LatitudeMeans(), Degrees(m_plotted->Latitude));
    m_meansDrawn = true;
}

void TEnergyWindow::ReadDay(std::int32_t day)
{
    m_readDay = day;
    // Day 1 reads index 0, the same for every year.
    const auto at = static_cast<std::size_t>(day - 1);
    QList<double> values;
    QStringList lines{DateText(day)};
    for (const TNamedYear& year : m_placeYears) {
        values << year.Values[at];
        lines << year.Name + QStringLiteral(": ") + PowerText(year.Values[at], m_format);
    }
    // While comparing, a line is added for the place at the plotted tilt minus the place at the
    // other tilt, signed as DifferenceText writes it.
    if (m_otherTilt) {
        lines << QStringLiteral("разность: ") +
                     DifferenceText(m_placeYears[0].Values[at] - m_placeYears[2].Values[at], m_format);
    }
    m_yearChart->ShowDayReadout(day, values, lines);
    Tell(*m_yearChart, QStringLiteral("Энергия Солнца за год в месте построения"),
         lines.join(QStringLiteral("; ")), day);
}

void TEnergyWindow::ReadMap()
{
    const std::optional<TMapPlace> place = m_mapView->Read();
    // When the reading goes, only the line under the tabs is cleared.
    if (!place) {
        m_reading->clear();
        return;
    }
    const double value = m_map.At(place->Latitude, place->Day);
    const std::optional<double> other =
        m_otherTilt ? std::optional<double>(m_otherMap.At(place->Latitude, place->Day)) : std::nullopt;
    Tell(*m_mapView, QStringLiteral("Карта энергии Солнца"),
         QStringLiteral("%1, %2: %3")
             .arg(DateText(place->Day), LatitudeText(place->Latitude, m_format),
                  ValueWithComparison(value, other, m_otherTilt, m_format)),
         place->Day);
}

void TEnergyWindow::ReadLatitude(int latitude)
{
    m_readLatitude = latitude;
    const std::vector<TNamedYear> means = LatitudeMeans();
    // With SouthLatitude at -90, latitude 56 reads index 146.
    const auto at = static_cast<std::size_t>(latitude - solar::TInsolationMap::SouthLatitude);
    const std::optional<double> other =
        m_otherTilt ? std::optional<double>(means[1].Values[at]) : std::nullopt;
    // The plotted tilt's mean comes first, then the compared one, matching the order of the
    // chart's series.
    QList<double> values{means[0].Values[at]};
    if (other) {
        values << *other;
    }
    const QString text = QStringLiteral("%1: в среднем за год %2")
                             .arg(LatitudeText(latitude, m_format),
                                  ValueWithComparison(means[0].Values[at], other, m_otherTilt, m_format));
    m_meansChart->ShowLatitudeReadout(latitude, values, {text});
    Tell(*m_meansChart, QStringLiteral("Средняя за год энергия Солнца по широтам"), text, latitude);
}

void TEnergyWindow::StepDay(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_readDay) {
            Choose(*m_readDay, std::nullopt);
        }
        return;
    }
    // Without a reading, any key other than Return only shows the plotted day; the first Right
    // press shows it, and the next moves one day on.
    const std::int32_t from = m_readDay.value_or(std::clamp(m_plotted->DayNumber, 1, solar::DaysInYear));
    std::int32_t day = from;
    if (m_readDay) {
        switch (key) {
        case Qt::Key_Left:
            // Left and Right stop at the year's ends instead of wrapping.
            day = std::max(1, from - 1);
            break;
        case Qt::Key_Right:
            day = std::min(solar::DaysInYear, from + 1);
            break;
        case Qt::Key_PageUp:
            day = MonthStep(from, -1);
            break;
        case Qt::Key_PageDown:
            day = MonthStep(from, 1);
            break;
        case Qt::Key_Home:
            day = 1;
            break;
        case Qt::Key_End:
            day = solar::DaysInYear;
            break;
        default:
            break;
        }
    }
    ReadDay(day);
}

void TEnergyWindow::StepLatitude(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_readLatitude) {
            Choose(m_plotted->DayNumber, InMainWindowRange(*m_readLatitude));
        }
        return;
    }
    // Without a reading, the first key shows the plotted latitude rounded to a whole degree, e.g.
    // 55.7 gives 56.
    const int from = m_readLatitude.value_or(static_cast<int>(std::lround(Degrees(m_plotted->Latitude))));
    int latitude = from;
    if (m_readLatitude) {
        switch (key) {
        case Qt::Key_Left:
            latitude = from - 1;
            break;
        case Qt::Key_Right:
            latitude = from + 1;
            break;
        case Qt::Key_PageUp:
            // Page Up moves 10 degrees north and Page Down 10 south; the clamp below holds the
            // result inside the map, so 85 + 10 gives 90.
            latitude = from + 10;
            break;
        case Qt::Key_PageDown:
            latitude = from - 10;
            break;
        case Qt::Key_Home:
            latitude = solar::TInsolationMap::SouthLatitude;
            break;
        case Qt::Key_End:
            latitude = solar::TInsolationMap::NorthLatitude;
            break;
        default:
            break;
        }
    }
    ReadLatitude(
        std::clamp(latitude, solar::TInsolationMap::SouthLatitude, solar::TInsolationMap::NorthLatitude));
}

// The reading in the line under the tabs, and to a screen reader.
void TEnergyWindow::Tell(QWidget& chart, const QString& name, const QString& reading, double at)
{
    m_reading->setText(reading);
    // The means chart is read in latitudes, the year chart and the map in days, so the announced
    // range is chosen by which chart spoke.
    const bool latitude = &chart == m_meansChart;
    AnnounceReading(chart, name, reading, at, latitude ? solar::TInsolationMap::SouthLatitude : 1,
                    latitude ? solar::TInsolationMap::NorthLatitude : solar::DaysInYear);
}

void TEnergyWindow::Choose(std::int32_t day, std::optional<double> latitude)
{
    // A day number that does not map to a month and a day emits nothing.
    if (const std::optional<solar::TMonthDay> date = solar::MonthDayOf(day)) {
        emit placeChosen(*date, latitude);
    }
}

QString TEnergyWindow::PlaceText() const
{
    QString text =
        QStringLiteral("Наклонение оси %1, широта места %2; отмечен день построения: %3")
            .arg(InputDegrees(m_plotted->Tilt, m_format),
                 LatitudeText(Degrees(m_plotted->Latitude), m_format), DateText(m_plotted->DayNumber));
    if (m_otherTilt) {
        text += QStringLiteral("; сравнение с наклоном %1").arg(InputDegrees(*m_otherTilt, m_format));
    }
    return text;
}

void TEnergyWindow::Open()
{
    // raise and activateWindow bring an already open window to the front.
    show();
    raise();
    activateWindow();
}

void TEnergyWindow::showEvent(QShowEvent* event)
{
    // Only a show asked for by the program places the window beside its owner; a spontaneous show
    // from the window system leaves it where it is.
    if (!event->spontaneous()) {
        PlaceBeside(*this, m_owner);
    }
    QWidget::showEvent(event);
    // Refresh follows the base handler, so a window opened after ShowEnergy draws what it missed
    // while hidden.
    Refresh();
}

void TEnergyWindow::ApplyRegionalFormat()
{
    // The axes take the new locale, and the map repaints its legend numbers; its coloured field is
    // not made again.
    m_yearChart->SetNumberLocale(m_format.Locale());
    m_meansChart->SetNumberLocale(m_format.Locale());
    m_mapView->update();
    // The year and means charts are redrawn because their readouts and titles carry formatted
    // numbers.
    m_yearDrawn = false;
    m_meansDrawn = false;
    Refresh();
}

void TEnergyWindow::changeEvent(QEvent* event)
{
    // The owner reads the new format as it hears of the change too; it is read here once both have.
    if (event->type() == QEvent::LocaleChange) {
        // Queued, so it runs after this event is handled and after the owner has also had the
        // change.
        QMetaObject::invokeMethod(this, &TEnergyWindow::ApplyRegionalFormat, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

} // namespace orvelis

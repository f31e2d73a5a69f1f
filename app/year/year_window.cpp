// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_window.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/export/data_menu.h"
#include "app/help/help_window.h"
#include "app/locale/regional_format.h"
#include "app/shell/application.h"
#include "app/shell/chart_menu.h"
#include "app/shell/window_placement.h"
#include "app/year/compare_row.h"
#include "app/year/daylight_chart.h"
#include "app/year/height_chart.h"
#include "app/year/month_chart.h"
#include "app/year/sun_path_chart.h"
#include "app/year/year_readout.h"
#include "app/year/year_tables.h"
#include "app/year/year_texts.h"
#include "solar/solar_state.h"

#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvelis {
namespace {

constexpr QSize WindowSize(820, 660);

bool SamePlace(const solar::TDayInputs& a, const solar::TDayInputs& b)
{
    return a.Tilt == b.Tilt && a.Latitude == b.Latitude;
}

TMonthChart* MonthChart(const char* name, const QString& title, const QString& leftTitle, QWidget* parent)
{
    auto* chart = new TMonthChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->SetTitle(title);
    chart->SetLeftAxisTitle(leftTitle);
    return chart;
}

} // namespace

TYearWindow::TYearWindow(QWidget& owner, const TRegionalFormat& format)
    : QWidget(&owner, Qt::Window), DataSaveDialog(this), ImageSaveDialog(this), m_owner(owner),
      m_format(format), m_place(new QLabel(this)), m_tabs(new QTabWidget(this)),
      m_dayChart(MonthChart("DayChart", QStringLiteral("ВОСХОД И ЗАХОД СОЛНЦА, ДЕНЬ И НОЧЬ ЗА ГОД"),
                            QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы"), nullptr)),
      m_heightChart(MonthChart("HeightChart", QStringLiteral("ВЫСОТА СОЛНЦА ЗА ГОД: В ПОЛДЕНЬ И В ПОЛНОЧЬ"),
                               QStringLiteral("ВЫСОТА, град"), nullptr)),
      m_compareRow(new TCompareRow(format, nullptr)), m_skyPage(new QWidget),
      m_readout(std::make_unique<TYearReadout>(*m_dayChart, *m_heightChart, m_year, m_comparison, format))
{
    setObjectName(QStringLiteral("YearWindow"));
    setWindowTitle(QStringLiteral("Солнце за год"));
    m_place->setObjectName(QStringLiteral("YearPlaceLabel"));
    m_tabs->setObjectName(QStringLiteral("YearTabs"));
    DescribeCharts();

    auto* year = new QWidget;
    auto* charts = new QVBoxLayout(year);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(m_dayChart);
    charts->addWidget(m_heightChart);
    // Below the charts, so that the focus reaches them as before and then the comparison.
    charts->addWidget(m_compareRow);
    m_tabs->addTab(year, QStringLiteral("Восход, заход и высота Солнца"));
    // The sky diagram is made as its tab is first shown: most openings never show it.
    auto* sky = new QVBoxLayout(m_skyPage);
    sky->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_skyPage, QStringLiteral("Путь Солнца по небу"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_place);
    layout->addWidget(m_tabs, 1);
    // Taller by the comparison's row, so that the charts keep their size.
    resize(WindowSize + QSize(0, m_compareRow->sizeHint().height() + charts->spacing()));

    const TTableSource yearTable = [this] {
        return YearTable(m_year, *m_plotted, m_format, m_comparison ? &*m_comparison : nullptr);
    };
    CreateMenu(*m_dayChart, yearTable);
    CreateMenu(*m_heightChart, yearTable);
    m_dayChart->SetNumberLocale(format.Locale());
    m_heightChart->SetNumberLocale(format.Locale());

    connect(m_tabs, &QTabWidget::currentChanged, this, &TYearWindow::Refresh);
    connect(m_compareRow, &TCompareRow::tiltChanged, this, [this] {
        m_yearDrawn = false;
        Refresh();
    });
    connect(m_readout.get(), &TYearReadout::chosen, this, [this](std::int32_t day) {
        if (const std::optional<solar::TMonthDay> date = solar::MonthDayOf(day)) {
            emit dateChosen(*date);
        }
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { RunCommand([this] { ShowHelp(m_owner); }); });
}

TYearWindow::~TYearWindow() = default;

// What each chart shows, another tilt's lines included, and how its keys read it, for assistive
// technology; the readout's box has the values.
void TYearWindow::DescribeCharts()
{
    const QString yearKeys =
        QStringLiteral("Влево и Вправо — на день, Page Up и Page Down — на месяц, Home и End — "
                       "первый и последний день; Return строит день в главном окне.");
    // Another tilt's lines are told after what the chart shows of the plotted one.
    const auto compared = [this](const char* lines) {
        return m_comparison ? QStringLiteral("Чёрный пунктир — %1, %2. ")
                                  .arg(QString::fromUtf8(lines), m_comparison->Name)
                            : QString();
    };
    m_dayChart->setAccessibleName(QStringLiteral("Восход и заход Солнца за год"));
    m_dayChart->setAccessibleDescription(
        QStringLiteral("По месяцам: время восхода и захода, день, ночь, полярный день и полярная ночь. ") +
        compared("восход и заход") + yearKeys);
    m_heightChart->setAccessibleName(QStringLiteral("Высота Солнца за год"));
    m_heightChart->setAccessibleDescription(
        QStringLiteral("По месяцам: наибольшая и наименьшая высота Солнца за сутки и горизонт. ") +
        compared("наибольшая и наименьшая высота") + yearKeys);
}

TSunPathChart& TYearWindow::SunPathChart()
{
    if (m_sunPathChart != nullptr) {
        return *m_sunPathChart;
    }
    m_sunPathChart = new TSunPathChart(m_format, m_skyPage);
    m_sunPathChart->setObjectName(QStringLiteral("SunPathChart"));
    m_sunPathChart->chart()->setTitle(
        QStringLiteral("ПУТЬ СОЛНЦА ПО НЕБУ: АЗИМУТ ПО КРУГУ, ВЫСОТА ОТ ГОРИЗОНТА (КРАЙ) ДО ЗЕНИТА (ЦЕНТР)"));
    m_sunPathChart->setAccessibleName(QStringLiteral("Путь Солнца по небу"));
    m_sunPathChart->setAccessibleDescription(
        QStringLiteral("Пути Солнца над горизонтом 21 марта, 22 июня, 23 сентября, 22 декабря и в день "
                       "построения. Влево и Вправо — по точкам пути, Page Up и Page Down — другой путь."));
    CreateMenu(*m_sunPathChart, [this] { return PathTable(m_sunPathChart->Paths(), *m_plotted, m_format); });
    m_skyPage->layout()->addWidget(m_sunPathChart);
    m_sunPathChart->show();
    return *m_sunPathChart;
}

void TYearWindow::CreateMenu(chart::TReadableChart& chart, const TTableSource& table)
{
    auto* menu = new TChartMenu(*this, chart);
    connect(&chart, &chart::TReadableChart::menuRequested, menu, &TChartMenu::Popup);
    // A picture says which chart it is and of which year, as the window's first line does.
    const auto caption = [this, &chart] {
        return TPictureCaption{{chart.accessibleName(), m_place->text()}, {}};
    };
    AddDataEntries(*menu, chart, {table, caption}, {DataSaveDialog, ImageSaveDialog, QStringLiteral("Год")},
                   m_format);
}

void TYearWindow::ShowYear(const solar::TDayInputs& plotted)
{
    m_plotted = plotted;
    m_yearDrawn = false;
    m_skyDrawn = false;
    Refresh();
}

// Draws what is shown and out of date. What is not shown waits until it is, so that a plot pays for no chart
// that nobody sees.
void TYearWindow::Refresh()
{
    if (!m_plotted || !isVisible()) {
        return;
    }
    if (!m_yearDrawn) {
        m_readout->Hide(); // its day is about to go
        // A new date at the same place keeps its year.
        const bool newPlace = m_year.empty() || !SamePlace(*m_plotted, m_yearOf);
        if (newPlace) {
            m_year = solar::YearEvents(m_plotted->Tilt, m_plotted->Latitude);
            m_yearOf = *m_plotted;
        }
        UpdateComparison(newPlace);
        const std::int32_t day = m_plotted->DayNumber;
        const TYearComparison* comparison = m_comparison ? &*m_comparison : nullptr;
        ShowDaylight(*m_dayChart, m_year, day, comparison);
        ShowHeights(*m_heightChart, m_year, day, comparison);
        DescribeCharts();
        m_readout->SetPlottedDay(std::clamp(day, 1, solar::DaysInYear));
        m_place->setText(PlaceText());
        m_yearDrawn = true;
    }
    if (!m_skyDrawn && m_tabs->currentWidget() == m_skyPage) {
        SunPathChart().ShowPaths(SunPaths(*m_plotted), Degrees(m_plotted->Latitude));
        m_skyDrawn = true;
    }
}

// The other tilt's year, made again for a new place or another tilt to compare with.
void TYearWindow::UpdateComparison(bool newPlace)
{
    const std::optional<long double> tilt = m_compareRow->Tilt();
    if (!tilt) {
        m_comparison.reset();
    } else if (newPlace || !m_comparison || m_comparison->Tilt != *tilt) {
        m_comparison = CompareYear(*tilt, *m_plotted, m_format);
    }
}

QString TYearWindow::PlaceText() const
{
    return QStringLiteral("Наклонение оси %1, широта места %2; отмечен день построения: %3")
        .arg(InputDegrees(m_plotted->Tilt, m_format), InputDegrees(m_plotted->Latitude, m_format),
             DateText(m_plotted->DayNumber));
}

void TYearWindow::Open()
{
    show();
    raise();
    activateWindow();
}

// The frame is known once the window exists, just before it appears; a window the user restores stays where
// the user left it.
void TYearWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        PlaceBeside(*this, m_owner);
    }
    QWidget::showEvent(event);
    Refresh();
}

void TYearWindow::ApplyRegionalFormat()
{
    m_dayChart->SetNumberLocale(m_format.Locale());
    m_heightChart->SetNumberLocale(m_format.Locale());
    if (m_sunPathChart != nullptr) {
        m_sunPathChart->SetNumberLocale(m_format.Locale());
    }
    m_comparison.reset(); // its tilts' names are written in the format
    m_yearDrawn = false;
    m_skyDrawn = false;
    Refresh();
}

void TYearWindow::changeEvent(QEvent* event)
{
    // The owner reads the new format as it hears of the change too; it is read here once both have.
    if (event->type() == QEvent::LocaleChange) {
        QMetaObject::invokeMethod(this, &TYearWindow::ApplyRegionalFormat, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/form1.h"

#include "app/build_info.h"
#include "app/chart/line_series.h"
#include "app/compare/comparison.h"
#include "app/energy/energy_entry.h"
#include "app/export/data_out.h"
#include "app/export/day_page.h"
#include "app/export/page_out.h"
#include "app/export/picture_out.h"
#include "app/export/start_folder.h"
#include "app/export/widget_export.h"
#include "app/help/help_window.h"
#include "app/lesson/lesson_entry.h"
#include "app/reading/chart_description.h"
#include "app/reading/day_readout.h"
#include "app/reading/day_summary.h"
#include "app/seasons/season_entry.h"
#include "app/shell/accessible_text.h"
#include "app/shell/application.h"
#include "app/shell/chart_menu.h"
#include "app/shell/enter_press.h"
#include "app/shell/focus_return.h"
#include "app/shell/focus_ring.h"
#include "app/shell/message_operations.h"
#include "app/shell/window_placement.h"
#include "app/window/list_accessible.h"
#include "app/window/month_list.h"
#include "app/window/series_sink.h"
#include "app/window/step_keys.h"
#include "app/year/year_entry.h"
#include "solar/day_events.h"
#include "solar/input_checks.h"
#include "solar/messages.h"
#include "solar/solar_path.h"

#include "ui_form1.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>

solar::TSolarState SolarState;
QString LastExportName;

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Three lines: the author, the e-mail address, and the web address with one trailing blank.
QString CreditText()
{
    using namespace orvelis::build_info;
    return QStringLiteral("Автор %1\n\r%2\n\r%3 ")
        .arg(QString::fromUtf8(Author), QString::fromUtf8(Contact), QString::fromUtf8(Homepage));
}

std::string_view ToView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), SaveDialog1(this), DataSaveDialog(this), ImageSaveDialog(this), PageSaveDialog(this),
      PrintDialog(this), ui(std::make_unique<Ui::TForm1>()), m_format(orvelis::TRegionalFormat::FromSystem())
{
    ui->setupUi(this);
    // The frame's design position, kept where the whole window fits on the screen (see showEvent); the form's
    // own size is its client area.
    move(210, 105);
    CreateSeries();
    m_readout = std::make_unique<orvelis::TDayReadout>(*ui->Chart1, *ui->Chart2, m_plotted.Samples,
                                                       m_comparison->Pins().Runs(), m_format);
    ApplyRegionalFormat();
    ShowDecimalDefaults();
    const auto command = [this](void (TForm1::*handler)()) {
        return [this, handler] { orvelis::RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(ui->Button1, &QPushButton::clicked, this, command(&TForm1::Button1Click));
    connect(ui->Chart1, &TChart::released, this, command(&TForm1::Button1Click));
    connect(ui->Button2, &QPushButton::clicked, this, command(&TForm1::Button2Click));
    connect(ui->Button3, &QPushButton::clicked, this, command(&TForm1::Button3Click));
    connect(ui->Button4, &QPushButton::clicked, this, command(&TForm1::Button4Click));
    new orvelis::TStepKeys(*this, {*ui->Edit1, *ui->Edit2, *ui->ComboBox2, *ui->ComboBox1}, m_format,
                           command(&TForm1::Button1Click));
    connect(m_comparison.get(), &orvelis::TComparison::pinsChanged, m_readout.get(),
            &orvelis::TDayReadout::Hide);
    for (QPushButton* button : {ui->Button1, ui->Button2, ui->Button3, ui->Button4}) {
        orvelis::PressOnEnter(*button);
    }
    // Return in a field or a closed list plots, as in a dialog. An open list's popup takes the keys itself.
    for (QWidget* field : QList<QWidget*>{ui->Edit1, ui->Edit2, ui->ComboBox1, ui->ComboBox2}) {
        orvelis::PressOnEnter(*field, *ui->Button1);
    }
    new orvelis::TFocusRing(*this, {ui->Button1, ui->Button2, ui->Button3, ui->Button4});
    // The day is read as typed: completing "3" into "30" would plot another day.
    ui->ComboBox2->setCompleter(nullptr);
    m_yearEntry = new orvelis::TYearEntry(*this, m_format);
    connect(this, &TForm1::dayPlotted, m_yearEntry, &orvelis::TYearEntry::Plotted);
    connect(m_yearEntry, &orvelis::TYearEntry::dateChosen, this, &TForm1::PlotDate);
    m_seasonEntry =
        new orvelis::TSeasonEntry(*this, m_plotted, *m_readout, m_format, command(&TForm1::Button1Click));
    connect(this, &TForm1::dayPlotted, m_seasonEntry, &orvelis::TSeasonEntry::Plotted);
    connect(m_seasonEntry, &orvelis::TSeasonEntry::dateChosen, this, &TForm1::PlotDate);
    m_energyEntry = new orvelis::TEnergyEntry(*this, m_format);
    connect(this, &TForm1::dayPlotted, m_energyEntry, &orvelis::TEnergyEntry::Plotted);
    connect(m_energyEntry, &orvelis::TEnergyEntry::placeChosen, this, &TForm1::PlotPlace);
    m_lessonEntry = new orvelis::TLessonEntry(*this, m_format);
    connect(this, &TForm1::dayPlotted, m_lessonEntry, &orvelis::TLessonEntry::Plotted);
    CreateWindowEntries();
    CreateChartMenu(*ui->Chart1);
    CreateChartMenu(*ui->Chart2);
    EnableDataActions();
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this,
            [this] { orvelis::RunCommand([this] { orvelis::ShowHelp(*this); }); });
    MakeAccessible();
}

// The window as assistive technology reads it: every control told in Russian (the form names and describes
// them), the day's key numbers read with the charts, and the focus given back whenever a message, a dialog or
// the help closes.
void TForm1::MakeAccessible()
{
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        orvelis::TellTypingFieldAsItsList(*list);
        orvelis::TellListByItsName(*list);
    }
    DescribeCharts();
    new orvelis::TFocusReturn(*this);
}

// Before any plot the charts say how to make one; after it, the plotted day and its key numbers.
void TForm1::DescribeCharts()
{
    using orvelis::ChartDescription;
    using orvelis::TChartQuantity;
    ui->Chart1->setAccessibleDescription(ChartDescription(TChartQuantity::Altitude, m_plotted, m_format));
    ui->Chart2->setAccessibleDescription(ChartDescription(TChartQuantity::Azimuth, m_plotted, m_format));
}

// Files and the printed page, from either chart's menu or by their keys anywhere in the window. A chart's
// picture is of the chart with the focus, which a right click or the menu keys give the chart whose menu
// opens; with the focus elsewhere, of Chart1.
void TForm1::CreateWindowEntries()
{
    using orvelis::TChartMenu;
    QAction* saveData = TChartMenu::WindowEntry(
        *this, QStringLiteral("Сохранить данные…"),
        [this] {
            orvelis::SaveDayData(DataSaveDialog, Runs(), {*ui->Chart1, *ui->Chart2}, m_format);
        },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveImage = TChartMenu::WindowEntry(
        *this, QStringLiteral("Сохранить изображение…"),
        [this] { orvelis::SavePicture(ImageSaveDialog, FocusedChart(), PictureCaption(FocusedChart())); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction* print = TChartMenu::WindowEntry(
        *this, QStringLiteral("Печать…"), [this] { orvelis::PrintDayPage(PrintDialog, Page()); },
        QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* savePage = TChartMenu::WindowEntry(
        *this, QStringLiteral("Сохранить страницу PDF…"),
        [this] { orvelis::SaveDayPage(PageSaveDialog, Page()); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_windowEntries = {saveData, saveImage, print, savePage};
    m_dataActions.insert(m_dataActions.end(), {saveData, print, savePage});
}

orvelis::TDayRuns TForm1::Runs() const
{
    return {m_plotted, m_comparison->Pins().Runs()};
}

orvelis::TDayPage TForm1::Page()
{
    return {m_plotted, *ui->Chart1, *ui->Chart2, m_format};
}

// What the chart shows and of which day; with pins, a legend of every line, the plotted day's first, in the
// colours its series draw them in.
orvelis::TPictureCaption TForm1::PictureCaption(TChart& chart) const
{
    orvelis::TPictureCaption caption{{chart.accessibleName()}, {}};
    if (m_plotted.Samples.empty()) {
        return caption;
    }
    caption.Lines << orvelis::InputsLine(m_plotted, m_format);
    if (chart.Legend().isEmpty()) {
        return caption;
    }
    const QString plotted = QStringLiteral("построено: ") + m_plotted.Date;
    if (&chart == ui->Chart1) {
        caption.Legend = {{orvelis::AltitudeColor, Qt::SolidLine, QStringLiteral("высота, ") + plotted},
                          {orvelis::HorizonColor, Qt::SolidLine, QStringLiteral("горизонт")}};
    } else {
        caption.Legend = {{orvelis::AzimuthColor, Qt::SolidLine, QStringLiteral("азимут, ") + plotted}};
    }
    caption.Legend << chart.Legend();
    return caption;
}

TChart& TForm1::FocusedChart() const
{
    return focusWidget() == ui->Chart2 ? *ui->Chart2 : *ui->Chart1;
}

// Ctrl+C on the focused chart copies the data, as the menu's first entry does.
void TForm1::CreateChartMenu(TChart& chart)
{
    auto* menu = new orvelis::TChartMenu(*this, chart);
    QAction* copyData = menu->Add(
        QStringLiteral("Копировать данные"), [this] { orvelis::CopySamples(Runs(), m_format); },
        QKeySequence::Copy);
    menu->Add(QStringLiteral("Копировать изображение"),
              [this, &chart] { orvelis::CopyImage(chart, PictureCaption(chart)); });
    for (QAction* entry : m_windowEntries) {
        menu->Insert(entry);
    }
    menu->Insert(&m_yearEntry->Entry());
    menu->Insert(&m_seasonEntry->Entry());
    menu->Insert(&m_energyEntry->Entry());
    menu->Insert(&m_lessonEntry->Entry());
    menu->Share(m_comparison->PinAction());
    menu->Share(m_comparison->UnpinAction());
    menu->Add(QStringLiteral("Справка"), [this] { orvelis::ShowHelp(*this); });
    m_dataActions.push_back(copyData);
}

void TForm1::EnableDataActions()
{
    for (QAction* action : m_dataActions) {
        action->setEnabled(!m_plotted.Samples.empty());
    }
}

TForm1::~TForm1() = default;

void TForm1::CreateSeries()
{
    m_comparison =
        std::make_unique<orvelis::TComparison>(*ui->Chart1, *ui->Chart2, m_plotted.Samples, m_format);
    Series1 = ui->Chart1->AddSeries(2);
    Series2 = ui->Chart1->AddSeries(3);
    Series3 = ui->Chart2->AddSeries(2);
    Series4 = ui->Chart2->AddSeries(2);
}

// The default texts are written with the regional separator, so that the program's own defaults pass its
// checks where the separator is a comma.
void TForm1::ShowDecimalDefaults()
{
    for (QLineEdit* edit : {ui->Edit1, ui->Edit2}) {
        edit->setText(edit->text().replace(QLatin1Char('.'), m_format.SeparatorText()));
    }
}

void TForm1::ApplyRegionalFormat()
{
    for (TChart* chart : {ui->Chart1, ui->Chart2}) {
        chart->SetNumberLocale(m_format.Locale());
    }
}

int TForm1::MonthPosition() const
{
    return orvelis::MonthPosition(*ui->ComboBox1);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        m_format = orvelis::TRegionalFormat::FromSystem();
        ApplyRegionalFormat();
    }
    QWidget::changeEvent(event);
}

// The frame is known once the window exists, just before it appears; a window the user restores stays where
// the user left it.
void TForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        orvelis::KeepOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void TForm1::Button1Click()
{
    const QByteArray tilt = ui->Edit1->text().toUtf8();
    const QByteArray latitude = ui->Edit2->text().toUtf8();
    const QByteArray day = ui->ComboBox2->currentText().toUtf8();
    const solar::TInputs inputs{ToView(tilt), ToView(latitude), ToView(day), MonthPosition(),
                                m_format.DecimalSeparator()};
    const auto showText = [](const std::string& text) { orvelis::show(ToQString(text)); };
    if (solar::CheckInputs(inputs, SolarState, showText) == solar::TCheckOutcome::Rejected) {
        return;
    }
    m_readout->Hide(); // its sample is about to go
    // A new day is shown whole, whatever zoom or pan the last one was left at.
    for (TChart* chart : {ui->Chart1, ui->Chart2}) {
        chart->Navigation().ShowFullView();
    }
    orvelis::TSeriesSink sink(*Series1, *Series2, *Series3, *Series4);
    const solar::TDayInputs plotted{SolarState.Tilt, SolarState.Latitude, SolarState.D}; // the run reduces D
    m_plotted = orvelis::MakePlottedDay(plotted, solar::SampleAndCollectPath(SolarState, sink),
                                        ui->ComboBox1->itemText(MonthPosition()));
    m_comparison->Plotted({plotted, SolarState.Day, MonthPosition()});
    QLabel& summary = *ui->DaySummaryLabel;
    m_plotted.KeyNumbers =
        orvelis::DaySummaryText(plotted, m_plotted.Events, m_format, summary.fontMetrics(), summary.width());
    EnableDataActions();
    summary.setText(m_plotted.KeyNumbers);
    DescribeCharts();
    emit dayPlotted(plotted);
    if (SolarState.AzimuthFault == 1) {
        orvelis::show(ToQString(solar::messages::AzimuthProblem));
    }
}

// A date chosen in the year window is plotted as a person picking it from the lists and pressing the plot
// button would, with the same checks and messages.
void TForm1::PlotDate(const solar::TMonthDay& date)
{
    ui->ComboBox2->setCurrentIndex(date.Day - 1);
    ui->ComboBox1->setCurrentIndex(date.MonthPosition);
    orvelis::RunCommand([this] { Button1Click(); });
}

// A point chosen in the energy window: its latitude typed as a person would, then its date plotted.
void TForm1::PlotPlace(const solar::TMonthDay& date, std::optional<double> latitude)
{
    if (latitude) {
        ui->Edit2->setText(m_format.Fixed(*latitude, 0));
    }
    PlotDate(date);
}

void TForm1::Button2Click()
{
    ExportChart(*ui->Chart1);
}

void TForm1::Button3Click()
{
    ExportChart(*ui->Chart2);
}

// A cancelled dialog writes nothing; a confirmed name is written by its full path, whatever the current
// folder.
void TForm1::ExportChart(TChart& chart)
{
    if (!orvelis::AskWhereToSave(SaveDialog1, orvelis::TSavedKind::Picture)) {
        return;
    }
    LastExportName = QFileInfo(SaveDialog1.FileName).fileName();
    orvelis::ExportWidgetBitmap(chart, SaveDialog1.FileName);
}

void TForm1::Button4Click()
{
    m_readout->Hide();
    orvelis::ClearAll(*Series1, *Series2, *Series3, *Series4);
    ui->DaySummaryLabel->clear();
    m_plotted = {};
    m_comparison->Forget();
    EnableDataActions();
    DescribeCharts();
    orvelis::show(CreditText());
    QCoreApplication::quit();
}

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_window.h"

#include "app/export/data_out.h"
#include "app/export/picture_out.h"
#include "app/help/help_window.h"
#include "app/seasons/season_accessible.h"
#include "app/seasons/season_picture.h"
#include "app/seasons/season_play.h"
#include "app/seasons/season_texts.h"
#include "app/seasons/season_view.h"
#include "app/shell/application.h"
#include "app/shell/chart_menu.h"
#include "app/shell/focus_ring.h"
#include "app/shell/window_placement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvelis {
namespace {

// The observer's time when no readout is shown; SeasonTexts still gets the empty readoutTime, so
// it writes noon in words.
constexpr double Noon = 12;
// At the default rate of 30 steps a second, this lets about one plotted day in 60 be read aloud
// while play runs.
constexpr qint64 PlayAnnouncementInterval = 2000; // ms

QString PlayYearText(bool playing)
{
    return playing ? QStringLiteral("Пауза") : QStringLiteral("Играть");
}

} // namespace

TSeasonWindow::TSeasonWindow(QWidget& owner, const TRegionalFormat& format, TSeasonPlay& play)
    : QWidget(&owner, Qt::Window), ImageSaveDialog(this), m_owner(owner), m_format(format), m_play(play),
      m_view(new TSeasonView(this)), m_playYear(new QPushButton(PlayYearText(false))),
      m_playDay(new QPushButton(QStringLiteral("Играть день"))), m_rate(new QSpinBox)
{
    setObjectName(QStringLiteral("SeasonWindow"));
    setWindowTitle(QStringLiteral("Орбита и освещение"));
    m_view->setObjectName(QStringLiteral("SeasonView"));
    InstallSeasonAccessibility();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(PlayControls());
    CreateMenu();
    Describe();
    // Space and Shift+Space on the view start or stop play; the buttons and the rate box are
    // registered as controls in PlayControls.
    m_play.AddSurface(*m_view);
    new TFocusRing(*this, {m_view, m_playYear, m_playDay});

    // Left and Right go through StepBy, so presses that arrive before the plot runs are joined
    // into a single plot.
    connect(m_view, &TSeasonView::stepAsked, this, [this](int days) { m_play.StepBy(days); });
    connect(&m_play, &TSeasonPlay::playingChanged, this, &TSeasonWindow::PlayingChanged);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // While play runs, TSeasonPlay accepts the ShortcutOverride of an Escape that stops play, so
    // that Escape only stops play and this shortcut closes the window on the next press.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { RunCommand([this] { ShowHelp(m_owner); }); });
}

// "Играть" plays the year and "Играть день" the day; both read "Пауза" while theirs plays. The rate is the
// steps a second of either.
QWidget* TSeasonWindow::PlayControls()
{
    m_playYear->setObjectName(QStringLiteral("PlayYearButton"));
    m_playDay->setObjectName(QStringLiteral("PlayDayButton"));
    m_rate->setObjectName(QStringLiteral("PlayRate"));
    // The range matches the clamp in SetRate, and steps of 5 go 10, 15, up to 60.
    m_rate->setRange(TSeasonPlay::SlowestRate, TSeasonPlay::FastestRate);
    m_rate->setSingleStep(5);
    // The value is set before valueChanged is connected, so this setup does not call SetRate.
    m_rate->setValue(m_play.Rate());
    m_playYear->setAccessibleDescription(QStringLiteral("Год по дню за шаг на главных графиках; пробел"));
    m_playDay->setAccessibleDescription(
        QStringLiteral("Время дня от 0 до 24 часов на главных графиках; Shift и пробел"));
    for (QWidget* control : {static_cast<QWidget*>(m_playYear), static_cast<QWidget*>(m_playDay),
                             static_cast<QWidget*>(m_rate)}) {
        // As controls, a click or a wheel turn on them does not stop play, so turning the wheel
        // over the rate box changes the speed without stopping play.
        m_play.AddControl(*control);
    }
    auto* rateLabel = new QLabel(QStringLiteral("Скорость, шагов в секунду:"));
    rateLabel->setBuddy(m_rate);
    m_rate->setAccessibleName(QStringLiteral("Скорость игры, шагов в секунду"));

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_playYear);
    row->addWidget(m_playDay);
    row->addSpacing(16);
    row->addWidget(rateLabel);
    row->addWidget(m_rate);
    row->addStretch(1);
    // Toggle stops play in any mode, so pressing this while the day plays stops play instead of
    // switching to the year.
    connect(m_playYear, &QPushButton::clicked, this,
            [this] { RunCommand([this] { m_play.Toggle(TSeasonPlay::TMode::Year); }); });
    connect(m_playDay, &QPushButton::clicked, this,
            [this] { RunCommand([this] { m_play.Toggle(TSeasonPlay::TMode::Day); }); });
    // Each change applies at once; while play runs, SetRate also resets the timer's interval.
    connect(m_rate, &QSpinBox::valueChanged, &m_play, &TSeasonPlay::SetRate);
    return controls;
}

void TSeasonWindow::PlayingChanged(bool playing)
{
    if (!playing) {
        // ShowDay may skip announcing during play, so the reading stored by the last ShowDay is
        // announced here to say where play stopped.
        Announce(); // where play stopped
    }
    const std::optional<TSeasonPlay::TMode> mode = m_play.Mode();
    // Mode() is empty when play is stopped, so the button shows the pause text only while its own
    // mode plays.
    m_playYear->setText(PlayYearText(playing && mode == TSeasonPlay::TMode::Year));
    m_playDay->setText(playing && mode == TSeasonPlay::TMode::Day ? PlayYearText(true)
                                                                  : QStringLiteral("Играть день"));
}

void TSeasonWindow::CreateMenu()
{
    auto* menu = new TChartMenu(*this, *m_view);
    connect(m_view, &TSeasonView::menuRequested, menu, &TChartMenu::Popup);
    menu->Add(
        QStringLiteral("Копировать числа"), [this] { QGuiApplication::clipboard()->setText(m_numbers); },
        QKeySequence::Copy);
    menu->Add(QStringLiteral("Копировать изображение"), [this] { CopyImage(*m_view, {}); });
    menu->Add(QStringLiteral("Сохранить изображение…"),
              [this] { SavePicture(ImageSaveDialog, *m_view, {}, m_view->Labels().Caption); });
}

void TSeasonWindow::Describe()
{
    m_view->setAccessibleName(QStringLiteral("Орбита и освещение"));
    m_view->setAccessibleDescription(QStringLiteral(
        "Планета на орбите и освещённая половина её шара. Постройте графики, чтобы увидеть день."));
}

void TSeasonWindow::ShowDay(const TPlottedDay& day, std::optional<double> readoutTime)
{
    const double time = readoutTime.value_or(Noon);
    // The picture always gets a concrete time, noon by default.
    const TSeasonPicture picture = SeasonPicture({solar::PrepareDay(day.Inputs), time});
    const TSeasonTexts texts = SeasonTexts(day, picture, readoutTime, m_format);
    m_view->Show(picture, texts.Labels);
    m_numbers = texts.Numbers;
    m_reading = {texts.Name, texts.Description};
    // While play runs, the reading now and then: a screen reader flooded with changes would say none.
    if (!m_play.Playing() || !m_announced.isValid() || m_announced.elapsed() >= PlayAnnouncementInterval) {
        // An invalid m_announced means nothing has been announced yet, so the first day shown
        // during play is read at once, and after that at most once every PlayAnnouncementInterval.
        Announce();
    }
}

void TSeasonWindow::Announce()
{
    m_view->setAccessibleDescription(m_reading.Description);
    m_view->setAccessibleName(m_reading.Name);
    AnnounceSeasonReading(*m_view);
    // The announcement interval is measured from here, including for announcements made when play
    // stops.
    m_announced.start();
}

void TSeasonWindow::Open()
{
    show();
    raise();
    activateWindow();
    // The view takes the focus so that Space and the arrow keys reach it straight away.
    m_view->setFocus();
}

// The frame is known once the window exists, just before it appears; a window the user restores stays where
// the user left it.
void TSeasonWindow::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore; only a show started
    // by the program places the window beside its owner.
    if (!event->spontaneous()) {
        PlaceBeside(*this, m_owner);
    }
    QWidget::showEvent(event);
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "app/export/save_dialog.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QPushButton;
class QSpinBox;

namespace orvelis {

class TRegionalFormat;
class TSeasonPlay;
class TSeasonView;

// The window "Орбита и освещение": the plotted day's planet on its orbit and its lit globe (TSeasonView),
// with the play controls under it. Not modal; Escape stops play, or closes the window when nothing plays.
// The view's menu copies its numbers and copies and saves its picture.
class TSeasonWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of the owner's, whose numbers are written in `format`, the owner's; its controls run `play`.
    TSeasonWindow(QWidget& owner, const TRegionalFormat& format, TSeasonPlay& play);

    // Shows the day at the readout's time, or at noon while no readout is shown.
    void ShowDay(const TPlottedDay& day, std::optional<double> readoutTime);
    // Shows the window, beside its owner within the screen's available area when it was hidden, and brings it
    // to the front.
    void Open();

    TSeasonView& View() const { return *m_view; }

    // Asks for the name and type of the file that the picture is saved in.
    TSaveDialog ImageSaveDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* PlayControls();
    void CreateMenu();
    void Describe();
    void PlayingChanged(bool playing);
    void Announce();

    QWidget& m_owner;
    const TRegionalFormat& m_format; // the owner's, read on every use
    TSeasonPlay& m_play;
    TSeasonView* m_view;
    QPushButton* m_playYear;
    QPushButton* m_playDay;
    QSpinBox* m_rate;
    QString m_numbers; // what "Копировать числа" gives
    // The view's name and description for assistive technology, given it when announced.
    struct TReading
    {
        QString Name, Description;
    };
    TReading m_reading;
    QElapsedTimer m_announced; // since the reading was last announced
};

} // namespace orvelis

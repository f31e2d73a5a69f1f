// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace orvelis {

class TLessonWindow;
class TRegionalFormat;

// The main window's way into the lesson's table: the entry "Таблица для урока…" with its shortcut Ctrl+T,
// which works wherever the focus is in the window. Disabled until the first accepted plot; it opens the one
// lesson window, made on first use, which then follows every plot.
class TLessonEntry : public QObject
{
    Q_OBJECT

public:
    TLessonEntry(QWidget& window, const TRegionalFormat& format);

    QAction& Entry() const { return *m_entry; }
    // The lesson window, once made.
    TLessonWindow* Window() const { return m_lessonWindow; }

    // An accepted plot of this day.
    void Plotted(const solar::TDayInputs& day);
    void Open();

private:
    QWidget& m_window;
    const TRegionalFormat& m_format;
    QAction* m_entry; // owned by the window
    std::optional<solar::TDayInputs> m_plotted;
    TLessonWindow* m_lessonWindow = nullptr; // owned by the window
};

} // namespace orvelis

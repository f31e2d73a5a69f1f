// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_entry.h"

#include "app/lesson/lesson_window.h"
#include "app/shell/window_entry.h"

#include <QAction>
#include <QWidget>

namespace orvelis {

// The window is the parent, so this object lives as long as the window does. The entry's action
// calls Open.
TLessonEntry::TLessonEntry(QWidget& window, const TRegionalFormat& format)
    : QObject(&window), m_window(window), m_format(format),
      m_entry(NewWindowEntry(window, QStringLiteral("Таблица для урока…"), QStringLiteral("LessonEntry"),
                             QKeySequence(Qt::CTRL | Qt::Key_T), [this] { Open(); }))
{
}

// The latest day is stored, the entry is enabled, and the day is passed on to a window that
// already exists, so that window follows every plot.
void TLessonEntry::Plotted(const solar::TDayInputs& day)
{
    m_plotted = day;
    m_entry->setEnabled(true);
    if (m_lessonWindow != nullptr) {
        m_lessonWindow->Plotted(day);
    }
}

void TLessonEntry::Open()
{
    // There is nothing to show before the first plot.
    if (!m_plotted) {
        return;
    }
    if (m_lessonWindow == nullptr) {
        // The window is made on first use and given the latest day before it opens.
        m_lessonWindow = new TLessonWindow(m_window, m_format);
        m_lessonWindow->Plotted(*m_plotted);
    }
    m_lessonWindow->Open();
}

} // namespace orvelis

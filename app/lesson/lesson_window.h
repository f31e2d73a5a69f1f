// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/print_dialog.h"
#include "app/export/save_dialog.h"
#include "app/lesson/lesson_days.h"
#include "app/lesson/lesson_page.h"
#include "solar/prepared_day.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace orvelis {

class TRegionalFormat;
template <typename T> struct TReading;

// The window "Таблица для урока": for the plotted tilt, the key numbers of a list of latitudes at a list of
// dates, with a second group of columns for a compared tilt. The latitudes and dates are edited in their
// lists in place (F2 or typing edits, Delete removes); a text that is not a latitude or a date is refused
// with a message and the item keeps its last value. Not modal; Escape closes it.
class TLessonWindow : public QWidget
{
    Q_OBJECT

public:
    TLessonWindow(QWidget& owner, const TRegionalFormat& format);

    // A new accepted plot: the table follows its tilt, and its latitude while the user has not edited the
    // latitudes.
    void Plotted(const solar::TDayInputs& plotted);
    // Shows the window, beside its owner when it was hidden, and brings it to the front.
    void Open();

    const TLessonSetup& Setup() const { return m_setup; }
    const std::vector<TLessonRow>& Rows() const { return m_rows; }

    TSaveDialog DataSaveDialog;
    TSaveDialog PageSaveDialog;
    TPrintDialog PrintDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    using TReadItem = std::function<bool(QListWidgetItem& item)>;

    QListWidget* EditableList(const char* name, const QString& accessibleName, const QString& description);
    QWidget* ListPanel(const QString& caption, QListWidget& list, const QString& addText,
                       const char* addName);
    void AddItem(QListWidget& list);
    void RemoveCurrent(QListWidget& list);
    void ItemEdited(QListWidgetItem& item);
    void Refuse(QListWidgetItem& item, const QString& problem);
    void ComparisonEdited();
    void FillLists();
    void ReadLists();
    void Refresh();
    void CreateActions();
    void OrderTabs();
    TLessonPage Page() const;

    QWidget& m_owner;
    const TRegionalFormat& m_format; // the owner's, read on every use
    QLabel* m_title;
    QListWidget* m_latitudes;
    QListWidget* m_dates;
    QCheckBox* m_compare;
    QLineEdit* m_comparisonTilt;
    QTableWidget* m_table;
    TLessonSetup m_setup{};
    std::vector<TLessonRow> m_rows;
    bool m_latitudesEdited = false;
};

} // namespace orvelis

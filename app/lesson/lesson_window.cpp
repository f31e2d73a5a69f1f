// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_window.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/export/data_out.h"
#include "app/export/file_saving.h"
#include "app/export/start_folder.h"
#include "app/export/workbook.h"
#include "app/lesson/lesson_inputs.h"
#include "app/lesson/lesson_texts.h"
#include "app/locale/regional_format.h"
#include "app/shell/application.h"
#include "app/shell/message_operations.h"
#include "app/shell/window_placement.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvelis {
namespace {

// Starting size. Placement beside the owner happens later, in showEvent.
constexpr QSize WindowSize(1100, 560);
// What an item of a list holds beside its text: the last text taken as a value, none for a new item.
constexpr int TextRole = Qt::UserRole;

// The object name lets OrderTabs find the button with findChild.
QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The text is stored twice. As display text it can be edited. In TextRole it marks the item as
// taken and keeps the value Refuse restores and TakenTexts reads.
void SetItem(QListWidgetItem& item, const QString& text)
{
    item.setData(TextRole, text);
    item.setText(text);
}

// What a screen reader says of a cell. Orca reads a table's row cell by cell without its headers, so each
// cell says its column's, and the row's first its row's too: "0°, 21 марта; восход при наклоне 23,5°: 6:00".
QString SpokenCell(const QString& rowHeader, const QString& columnHeader, const QString& text)
{
    // Two-line headers are joined into one line so a screen reader speaks them as a phrase.
    QString column = columnHeader;
    column.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString cell = column + QStringLiteral(": ") + text;
    return rowHeader.isEmpty() ? cell : rowHeader + QStringLiteral("; ") + cell;
}

// Items whose TextRole is still null are new and never accepted, so they are skipped.
QStringList TakenTexts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        if (const QVariant text = list.item(row)->data(TextRole); !text.isNull()) {
            texts.push_back(text.toString());
        }
    }
    return texts;
}

} // namespace

TLessonWindow::TLessonWindow(QWidget& owner, const TRegionalFormat& format)
    : QWidget(&owner, Qt::Window), DataSaveDialog(this), PageSaveDialog(this), PrintDialog(this),
      m_owner(owner), m_format(format), m_title(new QLabel(this)),
      m_latitudes(EditableList("LessonLatitudes", QStringLiteral("Широты, град"),
                               QStringLiteral("От -90 до 90. F2 или ввод изменяет, Delete удаляет."))),
      m_dates(EditableList("LessonDates", QStringLiteral("Даты"),
                           QStringLiteral("Число и месяц, например 22 июня или 22.06. F2 или ввод изменяет, "
                                          "Delete удаляет."))),
      m_compare(new QCheckBox(QStringLiteral("Сравнить с наклоном"), this)),
      m_comparisonTilt(new QLineEdit(this)), m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("LessonWindow"));
    setWindowTitle(QStringLiteral("Таблица для урока"));
    m_title->setObjectName(QStringLiteral("LessonTitle"));
    m_compare->setObjectName(QStringLiteral("LessonCompare"));
    // Checked before the toggled connection exists, so this does not run ComparisonEdited. The
    // comparison value comes from Plotted's defaults instead.
    m_compare->setChecked(true);
    m_comparisonTilt->setObjectName(QStringLiteral("LessonComparisonTilt"));
    m_comparisonTilt->setMaximumWidth(60);
    m_comparisonTilt->setAccessibleName(QStringLiteral("Наклон для сравнения, град"));
    m_comparisonTilt->setAccessibleDescription(
        QStringLiteral("От 0 до 40 градусов; 0 — планета без времён года"));
    m_table->setObjectName(QStringLiteral("LessonTable"));
    m_table->setAccessibleName(QStringLiteral("Таблица для урока"));
    // A read-only table. Tab leaves the table instead of stepping through its cells.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto* comparison = new QHBoxLayout;
    comparison->addWidget(m_compare);
    comparison->addWidget(m_comparisonTilt);
    comparison->addWidget(new QLabel(QStringLiteral("град"), this));
    comparison->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addWidget(ListPanel(QStringLiteral("Широты, град"), *m_latitudes, QStringLiteral("Добавить широту"),
                              "LessonAddLatitude"));
    side->addWidget(
        ListPanel(QStringLiteral("Даты"), *m_dates, QStringLiteral("Добавить дату"), "LessonAddDate"));
    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addWidget(m_table, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(comparison);
    layout->addLayout(body, 1);
    // CreateActions appends its button row to this layout, so it must run after the layout is set.
    CreateActions();
    // Runs after ListPanel has created the add buttons that OrderTabs looks up by name.
    OrderTabs();
    resize(WindowSize);

    // Toggling the box and finishing an edit of the field both end in ComparisonEdited, which
    // re-reads the field each time.
    connect(m_compare, &QCheckBox::toggled, this, [this] { ComparisonEdited(); });
    connect(m_comparisonTilt, &QLineEdit::editingFinished, this, [this] { ComparisonEdited(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QListWidget* TLessonWindow::EditableList(const char* name, const QString& accessibleName,
                                         const QString& description)
{
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setAccessibleDescription(description);
    // Editing starts on a double click, on the platform's edit key, or as soon as any key is typed
    // on an item.
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    list->setMaximumWidth(150);
    // itemChanged also fires when code changes an item, so every code path that rewrites items
    // blocks the list's signals first.
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ItemEdited(*item); });
    // WidgetShortcut: Delete removes an item only while this list has focus, not from elsewhere in
    // the window.
    auto* remove = new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this, list] { RemoveCurrent(*list); });
    return list;
}

QWidget* TLessonWindow::ListPanel(const QString& caption, QListWidget& list, const QString& addText,
                                  const char* addName)
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, panel);
    // The buddy ties the caption to the list, for its mnemonic and for assistive tools.
    label->setBuddy(&list);
    layout->addWidget(label);
    layout->addWidget(&list, 1);
    QPushButton* add = Button(addText, addName, panel);
    layout->addWidget(add);
    // The list is captured by reference. It is a child of this window and lives as long as the
    // connection.
    connect(add, &QPushButton::clicked, this, [this, &list] { AddItem(list); });
    return panel;
}

// Tab goes as the eye reads: each list with its button, the comparison, the table, then its commands.
void TLessonWindow::OrderTabs()
{
    const std::vector<QWidget*> order{
        m_latitudes, findChild<QPushButton*>(QStringLiteral("LessonAddLatitude")),
        m_dates,     findChild<QPushButton*>(QStringLiteral("LessonAddDate")),
        m_compare,   m_comparisonTilt,
        m_table};
    // Each widget is chained to the next, giving the tab order of the vector.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TLessonWindow::CreateActions()
{
    struct TEntry
    {
        QString Text;
        QKeySequence Keys;
        std::function<void()> Command;
    };
    // Every command rebuilds its table or page from the current m_setup and m_rows, so it always
    // reflects the last Refresh.
    const std::vector<TEntry> entries{
        {QStringLiteral("Копировать"), QKeySequence::Copy,
         [this] { CopyTable(LessonTable(m_setup, m_rows, m_format), m_format); }},
        {QStringLiteral("Сохранить данные…"), QKeySequence(Qt::CTRL | Qt::Key_S),
         [this] {
             const TTable table = LessonTable(m_setup, m_rows, m_format);
             // The workbook lambda captures table by reference, which holds only while SaveData
             // runs inside this command.
             SaveData(DataSaveDialog, table, m_format,
                      [&table] { return TableWorkbook(table, QStringLiteral("Урок")); });
         }},
        {QStringLiteral("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] {
             const TLessonPage page = Page();
             PrintPage(PrintDialog, page.Title, LessonDrawing(page));
         }},
        {QStringLiteral("Сохранить страницу PDF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         [this] {
             // The filter is set on each run before asking where to save.
             PageSaveDialog.Filter = PageFileTypes;
             if (AskWhereToSave(PageSaveDialog, TSavedKind::Document)) {
                 // The page is built only once a file name has been chosen, and it lives through
                 // PagePdf, as LessonDrawing's reference needs.
                 const TLessonPage page = Page();
                 SaveDataFile(PageSaveDialog.FileName, PagePdf(page.Title, LessonDrawing(page)));
             }
         }},
    };
    auto* buttons = new QHBoxLayout;
    for (const TEntry& entry : entries) {
        auto* action = new QAction(entry.Text, this);
        action->setShortcut(entry.Keys);
        // WindowShortcut makes the keys work from any widget in this window.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // Each command runs through RunCommand rather than being called directly.
        connect(action, &QAction::triggered, this, [command = entry.Command] { RunCommand(command); });
        auto* button = new QPushButton(
            QStringLiteral("%1 (%2)").arg(entry.Text, entry.Keys.toString(QKeySequence::NativeText)), this);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    // Relies on the window's layout being the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
}

void TLessonWindow::Plotted(const solar::TDayInputs& plotted)
{
    // Full defaults are used only while nothing has been set or edited. After that, a new plot
    // updates the tilt and, unless the user has touched the latitudes, recomputes them; dates and
    // the comparison stay as they are.
    const bool first = !m_latitudesEdited && m_setup.Latitudes.empty() && m_setup.Dates.empty();
    m_setup.Tilt = plotted.Tilt;
    if (first) {
        m_setup = DefaultLesson(plotted.Tilt, plotted.Latitude);
    } else if (!m_latitudesEdited) {
        m_setup.Latitudes = DefaultLatitudes(plotted.Tilt, plotted.Latitude);
    }
    FillLists();
    Refresh();
}

void TLessonWindow::FillLists()
{
    // Blocked signals keep the refilling from reaching ItemEdited through itemChanged.
    const QSignalBlocker latitudesQuiet(m_latitudes);
    const QSignalBlocker datesQuiet(m_dates);
    m_latitudes->clear();
    for (const long double latitude : m_setup.Latitudes) {
        auto* item = new QListWidgetItem(m_latitudes);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        SetItem(*item, InputNumber(latitude, m_format));
    }
    m_dates->clear();
    for (const solar::TMonthDay& date : m_setup.Dates) {
        auto* item = new QListWidgetItem(m_dates);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        SetItem(*item, DateText(date));
    }
    // With the comparison removed, the field shows ControlTilt, the value it reverts to.
    m_comparisonTilt->setText(InputNumber(m_setup.ComparisonTilt.value_or(ControlTilt), m_format));
    m_latitudes->setCurrentRow(0);
    m_dates->setCurrentRow(0);
}

void TLessonWindow::AddItem(QListWidget& list)
{
    // A new item has no TextRole data, so it stays out of the setup until accepted and is deleted
    // if refused.
    auto* item = new QListWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    {
        const QSignalBlocker quiet(&list);
        // Only the insertion is silenced. The later edit must still emit itemChanged so ItemEdited
        // reads the typed text.
        list.addItem(item);
    }
    list.setCurrentItem(item);
    list.setFocus();
    list.editItem(item);
}

void TLessonWindow::RemoveCurrent(QListWidget& list)
{
    // With no current item this deletes a null pointer, which does nothing, and the lists are
    // still re-read.
    delete list.currentItem();
    // Removing a date leaves the flag alone; only latitude edits stop Plotted from replacing the
    // latitudes.
    m_latitudesEdited = m_latitudesEdited || &list == m_latitudes;
    ReadLists();
}

// A text typed into a list is taken as a value and written as the table writes it, or refused.
void TLessonWindow::ItemEdited(QListWidgetItem& item)
{
    // Blocks the signals so SetItem and Refuse, which change the item, do not re-enter this
    // method.
    const QSignalBlocker quiet(item.listWidget());
    const bool latitude = item.listWidget() == m_latitudes;
    if (latitude) {
        const TReading<long double> read = ReadLatitude(item.text(), m_format.DecimalSeparator());
        if (!read.Value) {
            Refuse(item, read.Problem);
            return;
        }
        // The accepted text is rewritten as InputNumber writes it, so what TakenTexts later reads
        // back always parses.
        SetItem(item, InputNumber(*read.Value, m_format));
        // After this flag is set, Plotted keeps the user's latitudes. Dates need no flag, since
        // Plotted replaces them only in the very first set-up.
        m_latitudesEdited = true;
    } else {
        const TReading<solar::TMonthDay> read = ReadDate(item.text());
        if (!read.Value) {
            Refuse(item, read.Problem);
            return;
        }
        SetItem(item, DateText(*read.Value));
    }
    ReadLists();
}

// The item goes back to its last value, or away when it never had one; the message says why.
void TLessonWindow::Refuse(QListWidgetItem& item, const QString& problem)
{
    QListWidget& list = *item.listWidget();
    // A null TextRole means the item was never accepted, so restoring its text gives an empty
    // string.
    const bool isNew = item.data(TextRole).isNull();
    item.setText(item.data(TextRole).toString());
    // After the edit has closed: the list is still at work on the item now.
    QMetaObject::invokeMethod(
        this,
        [problem, &list, &item, isNew] {
            // Runs queued, after the editor has closed, because the list still works on the item
            // during this call. A new item is removed, the message is shown, and focus goes back
            // to the list.
            if (isNew) {
                delete list.takeItem(list.row(&item));
            }
            RunCommand([&problem] { orvelis::show(problem); });
            list.setFocus();
        },
        Qt::QueuedConnection);
}

void TLessonWindow::ComparisonEdited()
{
    // The field is enabled only while the box is checked. Unchecking removes the comparison and
    // rebuilds the table.
    m_comparisonTilt->setEnabled(m_compare->isChecked());
    if (!m_compare->isChecked()) {
        m_setup.ComparisonTilt.reset();
        Refresh();
        return;
    }
    const TReading<long double> read = ReadTilt(m_comparisonTilt->text(), m_format.DecimalSeparator());
    if (!read.Value) {
        // A refused text is replaced by the current comparison tilt, or by 0 when there is none,
        // before the message is shown.
        m_comparisonTilt->setText(InputNumber(m_setup.ComparisonTilt.value_or(ControlTilt), m_format));
        RunCommand([&read] { orvelis::show(read.Problem); });
        return;
    }
    // editingFinished fires even when nothing changed, so the table is rebuilt only for a new
    // value. This includes turning the comparison back on, where the empty value differs from any
    // reading.
    if (m_setup.ComparisonTilt != read.Value) {
        m_setup.ComparisonTilt = read.Value;
        Refresh();
    }
}

// The lists as the user left them, each item read back from the text it was last taken as; a new item not
// yet taken counts for nothing.
void TLessonWindow::ReadLists()
{
    // The setup is rebuilt from the taken texts in list order. The dereferences rely on every
    // taken text parsing, which holds because TextRole only ever receives text written from values
    // by InputNumber or DateText.
    m_setup.Latitudes.clear();
    m_setup.Dates.clear();
    for (const QString& text : TakenTexts(*m_latitudes)) {
        m_setup.Latitudes.push_back(*ReadLatitude(text, m_format.DecimalSeparator()).Value);
    }
    for (const QString& text : TakenTexts(*m_dates)) {
        m_setup.Dates.push_back(*ReadDate(text).Value);
    }
    Refresh();
}

void TLessonWindow::Refresh()
{
    // Rows are recomputed from the setup and the whole table is rebuilt from scratch; clear also
    // drops the old header labels.
    m_rows = LessonRows(m_setup);
    m_title->setText(LessonTitle(m_setup, m_format));
    const QStringList headers = LessonHeaders(m_setup, m_format);
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(headers.size()));
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    m_table->setHorizontalHeaderLabels(headers);
    QStringList rowHeaders;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const TLessonRow& lessonRow = m_rows[static_cast<std::size_t>(row)];
        rowHeaders.push_back(LessonRowHeader(lessonRow, m_format));
        QStringList cells;
        // Five cells per day in tilt order, so the cell count matches the header count from
        // LessonHeaders.
        for (const TLessonDay& day : lessonRow.Days) {
            cells.append(LessonCells(day, m_format));
        }
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            // Only the row's first cell speaks the row header, so a screen reader names the row
            // once as it reads along.
            item->setData(Qt::AccessibleTextRole, SpokenCell(column == 0 ? rowHeaders.back() : QString(),
                                                             headers[column], cells[column]));
            m_table->setItem(row, column, item);
        }
    }
    m_table->setVerticalHeaderLabels(rowHeaders);
    // Widths follow the new texts, which change with the tilts and the regional format.
    m_table->resizeColumnsToContents();
    // A current cell, so that the arrow keys start from the first one.
    m_table->setCurrentCell(0, 0);
}

TLessonPage TLessonWindow::Page() const
{
    // The first column holds the row header. On paper it needs a header of its own, which the
    // window's table keeps in its vertical header.
    TLessonPage page{LessonTitle(m_setup, m_format), {QStringLiteral("Широта, дата")}, {}};
    page.Headers.append(LessonHeaders(m_setup, m_format));
    // Uses the rows from the last Refresh, so the page matches what the window shows.
    for (const TLessonRow& row : m_rows) {
        QStringList texts{LessonRowHeader(row, m_format)};
        for (const TLessonDay& day : row.Days) {
            texts.append(LessonCells(day, m_format));
        }
        page.Rows.push_back(texts);
    }
    return page;
}

void TLessonWindow::Open()
{
    // Raising and activating also bring an already open window to the front.
    show();
    raise();
    activateWindow();
}

void TLessonWindow::showEvent(QShowEvent* event)
{
    // Only a show requested by the application places the window beside its owner, not one caused
    // by the window system.
    if (!event->spontaneous()) {
        PlaceBeside(*this, m_owner);
    }
    QWidget::showEvent(event);
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart.h"
#include "app/chart/line_series.h"
#include "app/shell/message_operations.h"
#include "app/window/form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

// A fresh window on a fresh calculation state, with both message operations captured instead of shown.
class TWindowFixture
{
public:
    TWindowFixture()
    {
        SolarState = {};
        LastExportName.clear();
        auto& operations = orvelis::MessageOperations();
        m_savedOperations = operations;
        operations.Show = [this](const QString& text) { Shown << text; };
        operations.ReportError = [this](const QString& text) { Errors << text; };
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    ~TWindowFixture() { orvelis::MessageOperations() = m_savedOperations; }

    template <class Widget> Widget* Find(const char* name) const
    {
        return Form->findChild<Widget*>(QString::fromLatin1(name));
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    TChart* Chart(const char* name) const { return Find<TChart>(name); }

    // Replaces a field's text as a user would: select all, then type, one key press per character. A letter
    // beyond ASCII comes as the press's text with no key of its own, as a keyboard layout delivers it.
    void Type(QWidget* field, const QString& text) const
    {
        QTest::mouseDClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar c : text) {
            const bool ascii = c.unicode() < 0x7F && c.isPrint();
            const auto key = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
        }
    }
    void TypeDay(const QString& day) const { Type(Combo("ComboBox2")->lineEdit(), day); }
    // Picks a month from the list with the arrow keys: 0 is January.
    void ChooseMonth(int position) const
    {
        QComboBox* months = Combo("ComboBox1");
        while (months->currentIndex() < position) {
            QTest::keyClick(months, Qt::Key_Down);
        }
        while (months->currentIndex() > position) {
            QTest::keyClick(months, Qt::Key_Up);
        }
    }
    void Press(const char* button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // Plots the given date with the current tilt and latitude texts.
    void Plot(const QString& day, int month)
    {
        TypeDay(day);
        ChooseMonth(month);
        Press("Button1");
    }
    QList<int> Counts() const
    {
        return {Form->Series1->Count(), Form->Series2->Count(), Form->Series3->Count(),
                Form->Series4->Count()};
    }

    std::unique_ptr<TForm1> Form;
    QStringList Shown;
    QStringList Errors;

private:
    orvelis::TMessageOperations m_savedOperations;
};

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The second yardstick for Orvelis's start-up: a window of the main window's client size built from the same
// toolkit parts with no program logic (a bold Cyrillic label, an entry field, an editable list, a button and
// two empty Qt Charts views), timed to the end of the first paint of the window and both charts.
#include "bench/window/yardstick.h"

#include <QChartView>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::vector<QWidget*> AddToolkitParts(QWidget& window)
{
    auto* label = new QLabel(QStringLiteral("Наклонение оси"), &window);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(8, 8, 122, 16);
    (new QLineEdit(QStringLiteral("23.5"), &window))->setGeometry(8, 32, 41, 21);
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    list->addItems({QStringLiteral("январь"), QStringLiteral("февраль"), QStringLiteral("март")});
    list->setGeometry(8, 264, 97, 21);
    (new QPushButton(QStringLiteral("Построить"), &window))->setGeometry(8, 296, 97, 25);
    auto* top = new QChartView(&window);
    top->setGeometry(152, 8, 529, 209);
    auto* bottom = new QChartView(&window);
    bottom->setGeometry(152, 224, 529, 305);
    // As for Orvelis, the chart views' viewports are painted after the window in the same pass.
    return {&window, top->viewport(), bottom->viewport()};
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunYardstick(argc, argv, AddToolkitParts);
}

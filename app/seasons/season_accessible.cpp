// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_accessible.h"

#include "app/chart/reading_part.h"
#include "app/seasons/season_view.h"

#include <QAccessibleWidget>

namespace orvelis {
namespace {

// The view: a graphic whose one part is its reading, which takes turns between two parts as it changes.
class TSeasonViewAccessible : public QAccessibleWidget
{
public:
    explicit TSeasonViewAccessible(QWidget& view)
        : QAccessibleWidget(&view, QAccessible::Graphic), m_turns(view)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? m_turns.Current() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child == m_turns.Current() ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override { return m_turns.Current(); }

    chart::TReadingTurns& Turns() { return m_turns; }

private:
    chart::TReadingTurns m_turns;
};

QAccessibleInterface* SeasonViewInterface(const QString& className, QObject* object)
{
    auto* view = qobject_cast<TSeasonView*>(object);
    if (view == nullptr || className != QLatin1String(TSeasonView::staticMetaObject.className())) {
        return nullptr;
    }
    return new TSeasonViewAccessible(*view);
}

} // namespace

void InstallSeasonAccessibility()
{
    QAccessible::removeFactory(SeasonViewInterface);
    QAccessible::installFactory(SeasonViewInterface);
}

void AnnounceSeasonReading(QWidget& view)
{
    if (auto* told = dynamic_cast<TSeasonViewAccessible*>(QAccessible::queryAccessibleInterface(&view))) {
        told->Turns().Take(view.accessibleName(), view.accessibleDescription());
    }
}

} // namespace orvelis

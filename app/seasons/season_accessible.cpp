// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_accessible.h"

#include "app/chart/reading_part.h"
#include "app/seasons/season_view.h"

namespace orvelis {
namespace {

// The view: a graphic whose one part is its reading.
QAccessibleInterface* SeasonViewInterface(const QString& className, QObject* object)
{
    auto* view = qobject_cast<TSeasonView*>(object);
    // qobject_cast also accepts subclasses. The exact class-name check keeps subclasses of
    // TSeasonView out of this factory.
    if (view == nullptr || className != QLatin1String(TSeasonView::staticMetaObject.className())) {
        return nullptr;
    }
    // Qt keeps the interface this returns.
    return new chart::TReadingViewAccessible(*view, QAccessible::Graphic);
}

} // namespace

void InstallSeasonAccessibility()
{
    // Removing the factory first means a repeated call still leaves exactly one installed.
    QAccessible::removeFactory(SeasonViewInterface);
    QAccessible::installFactory(SeasonViewInterface);
}

void AnnounceSeasonReading(QWidget& view)
{
    // The cast gives null when the view's interface is not a reading view, for example before
    // InstallSeasonAccessibility has run. Then nothing is announced.
    if (auto* told =
            dynamic_cast<chart::TReadingViewAccessible*>(QAccessible::queryAccessibleInterface(&view))) {
        told->Turns().Take(view.accessibleName(), view.accessibleDescription());
    }
}

} // namespace orvelis

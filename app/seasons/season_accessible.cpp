// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_accessible.h"

#include "app/seasons/season_view.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace orvelis {
namespace {

constexpr char ReadingPlaceProperty[] = "readingPlace"; // the place of the two that has the reading now

int ReadingPlace(const QWidget& view)
{
    return view.property(ReadingPlaceProperty).toInt();
}

// One of the reading's two places: the view's own name and description.
class TReadingPlace : public QAccessibleInterface
{
public:
    TReadingPlace(QWidget& view, int place) : m_view(&view), m_place(place) {}

    bool isValid() const override { return !m_view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return m_view->accessibleName();
        }
        return t == QAccessible::Description ? m_view->accessibleDescription() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {m_view->mapToGlobal(QPoint(0, 0)), m_view->size()}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_view->hasFocus() && ReadingPlace(*m_view) == m_place;
        return state;
    }

private:
    QPointer<QWidget> m_view;
    int m_place;
};

// The view: a graphic whose two children are the reading's places.
class TSeasonViewAccessible : public QAccessibleWidget
{
public:
    explicit TSeasonViewAccessible(QWidget& view) : QAccessibleWidget(&view, QAccessible::Graphic)
    {
        for (int place = 0; place < 2; ++place) {
            m_places[static_cast<std::size_t>(place)] =
                QAccessible::registerAccessibleInterface(new TReadingPlace(view, place));
        }
    }
    ~TSeasonViewAccessible() override
    {
        for (const QAccessible::Id id : m_places) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 || index == 1
                   ? QAccessible::accessibleInterface(m_places[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < 2; ++index) {
            if (QAccessible::accessibleInterface(m_places[static_cast<std::size_t>(index)]) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override { return child(ReadingPlace(*widget())); }

private:
    std::array<QAccessible::Id, 2> m_places{};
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
    const int place = 1 - ReadingPlace(view);
    view.setProperty(ReadingPlaceProperty, place);
    if (!view.hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&view)->child(place);
    QAccessibleEvent focused(reading, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace orvelis {

// Makes Qt describe every TSeasonView to assistive technology as a drawing with one reading of the day: its
// name and description are the view's. A screen reader keeps to itself a change of the focused object's name
// or description, but speaks what takes the focus, so the reading has two places that take turns
// (AnnounceSeasonReading). Safe to call again.
void InstallSeasonAccessibility();

// Tells assistive technology that the view's reading changed, by giving the focus to the reading's other
// place, where the view has the focus.
void AnnounceSeasonReading(QWidget& view);

} // namespace orvelis

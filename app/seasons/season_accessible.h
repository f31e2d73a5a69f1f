// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace orvelis {

// Makes Qt describe every TSeasonView to assistive technology as a drawing with one reading of the day, a
// part of the chart kit's (chart::TReadingTurns): a screen reader keeps to itself a change of the focused
// object's name or description, but speaks what takes the focus. Safe to call again.
void InstallSeasonAccessibility();

// Tells assistive technology that the view's reading changed to its name and description now, by giving the
// focus to the reading's other part, where the view has the focus.
void AnnounceSeasonReading(QWidget& view);

} // namespace orvelis

// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QValidator>

namespace orvelis {
namespace {

// Asked for the class "QLineEdit" only when no interface describes a more particular class of the field. A
// field that hides its text (a password) keeps Qt's interface, which hides it from the client too.
QAccessibleInterface* FieldInterface(const QString& className, QObject* object)
{
    // qobject_cast gives null for any object that is no QLineEdit, and this is checked before
    // echoMode is read.
    auto* field = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || field == nullptr ||
        field->echoMode() != QLineEdit::Normal) {
        // Null leaves the object to Qt's other factories and its own interfaces.
        return nullptr;
    }
    // Qt takes the new interface and keeps it as the field's.
    return new TFieldAccessible(*field);
}

} // namespace

TFieldAccessible::TFieldAccessible(QLineEdit& field) : QAccessibleWidget(&field, QAccessible::EditableText)
{
    // Objects connected to these signals are reported as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit& TFieldAccessible::Field() const
{
    // The cast holds because FieldInterface makes this interface only for a QLineEdit.
    return *static_cast<QLineEdit*>(widget());
}

QString TFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        // The value is the whole text as typed. Hidden text never reaches here.
        return Field().text();
    }
    const QString text = QAccessibleWidget::text(t);
    // A field with no description of its own offers its placeholder, so the hint shown in an empty
    // field is spoken as well.
    return text.isEmpty() && t == QAccessible::Description ? Field().placeholderText() : text;
}

void TFieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // validate may change its argument, so a copy is checked and the validator's version is the
    // one set.
    QString checked = text;
    int position = 0;
    // A read-only field, or a text its validator finds only Intermediate or Invalid, is left
    // unchanged. A field with no validator takes any text.
    if (Field().isReadOnly() ||
        (Field().validator() != nullptr &&
         Field().validator()->validate(checked, position) != QValidator::Acceptable)) {
        return;
    }
    Field().setText(checked);
}

QAccessible::State TFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // readOnly and editable are always opposite. The text stays selectable even when it cannot be
    // edited, since it can still be read and copied.
    state.readOnly = Field().isReadOnly();
    state.editable = !Field().isReadOnly();
    state.selectableText = true;
    return state;
}

void* TFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the two text interfaces are answered here; every other kind goes to the base class.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void TFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0. Any other index, or no selected text, gives
    // the empty range 0 to 0.
    if (selectionIndex == 0 && Field().hasSelectedText()) {
        *startOffset = Field().selectionStart();
        *endOffset = Field().selectionEnd();
    }
}

int TFieldAccessible::selectionCount() const
{
    return Field().hasSelectedText() ? 1 : 0;
}

void TFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // This sets the single selection, replacing any there is, rather than adding a second.
    setSelection(0, startOffset, endOffset);
}

void TFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        Field().deselect();
    }
}

void TFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // Qt takes a start and a length: offsets 2 to 5 select 3 characters from offset 2.
        Field().setSelection(startOffset, endOffset - startOffset);
    }
}

int TFieldAccessible::cursorPosition() const
{
    return Field().cursorPosition();
}

void TFieldAccessible::setCursorPosition(int position)
{
    Field().setCursorPosition(position);
}

QString TFieldAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives an empty string, and mid clips an end past the text: "23,5" from 1 to
    // 10 gives "3,5".
    return startOffset > endOffset ? QString() : Field().text().mid(startOffset, endOffset - startOffset);
}

int TFieldAccessible::characterCount() const
{
    // Counted in UTF-16 units, the unit of every offset in this interface.
    return int(Field().text().size());
}

// The text's place in the field as its alignment puts it; a text wider than the field, which scrolls, is
// placed from its start.
QRect TFieldAccessible::characterRect(int offset) const
{
    const QString text = Field().text();
    // An offset outside the text gives an empty rectangle.
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics = Field().fontMetrics();
    // The box the text may use: the contents rectangle less the field's text margins.
    const QRect inside = Field().contentsRect().marginsRemoved(Field().textMargins());
    // The whole text is aligned in that box, so a right-aligned "23,5" ends at its right edge. A
    // character's left edge is then the width of the text before it.
    const QRect line = QStyle::alignedRect(Field().layoutDirection(), Field().alignment(),
                                           QSize(metrics.horizontalAdvance(text), metrics.height()), inside);
    const QRect character(line.left() + metrics.horizontalAdvance(text.left(offset)), line.top(),
                          metrics.horizontalAdvance(text.at(offset)), line.height());
    // Clients expect screen coordinates.
    return {Field().mapToGlobal(character.topLeft()), character.size()};
}

int TFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inField = Field().mapFromGlobal(point);
    // A point outside the field gives -1.
    return Field().rect().contains(inField) ? Field().cursorPositionAt(inField) : -1;
}

void TFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Each caret move scrolls the field to show the caret. The start comes last, so it stays in
    // view when the range is wider than the field.
    Field().setCursorPosition(endIndex);
    Field().setCursorPosition(startIndex);
}

QString TFieldAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, and one run from 0 to the end of the text whatever the offset asked.
    return {};
}

void TFieldAccessible::deleteText(int startOffset, int endOffset)
{
    // A deletion is a replacement by nothing.
    replaceText(startOffset, endOffset, QString());
}

void TFieldAccessible::insertText(int offset, const QString& text)
{
    // An insertion replaces the empty range at the offset.
    replaceText(offset, offset, text);
}

// As a user does: select the part, then type over it or delete it.
void TFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // An empty range with no text changes nothing, and a read-only field is never edited.
    if (Field().isReadOnly() || (startOffset == endOffset && text.isEmpty())) {
        return;
    }
    // With the range selected, the next edit replaces exactly it, through the field's own editing.
    Field().setSelection(startOffset, endOffset - startOffset);
    if (text.isEmpty()) {
        // del() removes the selected text.
        Field().del();
    } else {
        // insert() types the text over the selection.
        Field().insert(text);
    }
}

void InstallFieldAccessibility()
{
    // Removing first keeps a single registration, so a second call does not install the factory
    // twice.
    QAccessible::removeFactory(FieldInterface);
    QAccessible::installFactory(FieldInterface);
}

} // namespace orvelis

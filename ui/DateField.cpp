#include "DateField.h"

#include "Dates.h"
#include "Typed.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace ladovir {

namespace {

// A key that edits the text as text: a character typed, or one rubbed out.
bool EditsText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return event->modifiers() == Qt::NoModifier;
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint()
        && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// Keys that move in the field's sections, which typed text does not have.
bool MovesInText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The date a text reads as, by the reading that every face shares.
QDate ReadAsDate(const QString &text)
{
    const DateReading reading = ReadDate(text.toStdString());
    return reading.Date ? ToQDate(*reading.Date) : QDate();
}

} // namespace

DateField::DateField(QDate date, QWidget *parent) : QDateEdit(date, parent)
{
    // As early as Qt's fields go, the year 100, where they start in 1752; an earlier date stays
    // as typed, and is read as the other faces read it.
    setMinimumDate(QDate(100, 1, 1));
    lineEdit()->setMaxLength(kLongestInput);
    lineEdit()->installEventFilter(this);
}

DateField::~DateField() = default;

// The date's own text is Qt's to take; any other is left as it stands, for the shared reading.
QValidator::State DateField::validate(QString &input, int &position) const
{
    if (input == textFromDateTime(dateTime()))
        return QDateEdit::validate(input, position);
    return QValidator::Intermediate;
}

void DateField::fixup(QString & /*input*/) const { }

void DateField::keyPressEvent(QKeyEvent *event)
{
    QLineEdit *edit = lineEdit();
    // A modifier pressed alone, as Shift before a digit on some keyboards, edits nothing.
    if (event->key() >= Qt::Key_Shift && event->key() <= Qt::Key_ScrollLock) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (EditsText(event)) {
        const bool rubbing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
        Run = rubbing ? QString() : Run + event->text();
        Replace(rubbing ? QString() : event->text(), event->key());
        // A text that reads as a date is the field's date as its last digit comes, the text
        // left as typed until the field is left; a date typed whole ("12.05.1990",
        // "12051990") over part of the text takes the place of all of it.
        if (Run == edit->text() || edit->cursorPosition() == edit->text().size())
            Hold();
        else if (ReadAsDate(Run).isValid())
            Take(Run);
        return;
    }
    Run.clear();
    if (event->matches(QKeySequence::Paste)) {
        Replace(QGuiApplication::clipboard()->text().simplified(), 0);
        Take(edit->text());
        return;
    }
    if (event->matches(QKeySequence::Undo) && !Before.isNull()) {
        const QString before = std::exchange(Before, QString());
        SetText(before, static_cast<int>(before.size()));
        Take(before);
        emit Edited();
        return;
    }
    if (HoldsTyped() && MovesInText(event)) {
        QCoreApplication::sendEvent(edit, event);
        return;
    }
    if (HoldsTyped() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Take(edit->text());
        event->ignore();
        return;
    }
    // Qt's own edit has its own undo.
    Before = QString();
    QDateEdit::keyPressEvent(event);
}

// The text edited as text, not by Qt's sections: the selection, or else the character that
// Backspace or Delete (`key`) rubs out, replaced by `text`.
void DateField::Replace(const QString &text, int key)
{
    QLineEdit *edit = lineEdit();
    QString whole = edit->text();
    qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    qsizetype length = edit->hasSelectedText() ? edit->selectedText().size() : 0;
    if (length == 0 && key == Qt::Key_Backspace && start > 0) {
        --start;
        length = 1;
    } else if (length == 0 && key == Qt::Key_Delete && start < whole.size()) {
        length = 1;
    }
    whole.replace(start, length, text);
    whole.truncate(kLongestInput);
    Before = edit->text();
    SetText(whole, static_cast<int>(std::min(start + text.size(), whole.size())));
    emit Edited();
}

// Leaving the field takes the date typed, or keeps the text: Qt's spin box would put back the
// date it held.
// Qt's fields put their date back on being entered, as on being left: typed text is entered
// whole, as a line of text.
void DateField::focusInEvent(QFocusEvent *event)
{
    Run.clear();
    if (!HoldsTyped()) {
        QDateEdit::focusInEvent(event);
        return;
    }
    QCoreApplication::sendEvent(lineEdit(), event);
    // Past the spin box's own, which would put the date back.
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    lineEdit()->selectAll();
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    Take(lineEdit()->text());
    if (!HoldsTyped()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

// Set unseen by the spin box, which on a text that is no date puts its own back.
void DateField::SetText(const QString &text, int cursor)
{
    QLineEdit *edit = lineEdit();
    const QSignalBlocker unseen(edit);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

bool DateField::HoldsTyped() const
{
    return lineEdit()->text() != textFromDateTime(dateTime());
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick))
        Run.clear();
    return QDateEdit::eventFilter(watched, event);
}

void DateField::Hold()
{
    QLineEdit *edit = lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    const QDate date = ReadAsDate(typed);
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return;
    setDate(date);
    SetText(typed, cursor);
}

void DateField::Take(const QString &text)
{
    if (text == textFromDateTime(dateTime()) && !HoldsTyped())
        return;
    const QDate date = ReadAsDate(text);
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return;
    Run.clear();
    setDate(date);
    // The date's text, though the date be the one held.
    lineEdit()->setText(textFromDateTime(dateTime()));
    lineEdit()->end(false);
}

} // namespace ladovir

/*
 * Gathers the digits and dots typed in a row and sets the date once they spell a whole one within
 * the field's limits. QDateEdit still handles each key first, and the finished date then replaces
 * whatever its sections made of them. Any other key, a click or a new focus starts the run afresh.
 */
#include "DateField.h"

#include "Dates.h"
#include "Input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ladovir {

namespace {

// The date that a run of typing spells out whole: ДД.ММ.ГГГГ with one or two digits for the
// day and the month, or ДДММГГГГ without the dots.
QDate TypedDate(const QString &typed)
{
    QString dotted = typed;
    // Eight characters without a dot are split by place: 12051990 becomes 12.05.1990.
    if (!typed.contains(u'.') && typed.size() == 8)
        dotted = typed.left(2) + u'.' + typed.mid(2, 2) + u'.' + typed.mid(4);
    const DateReading reading = ReadDate(dotted.toStdString());
    return reading.Date ? ToQDate(*reading.Date) : QDate();
}

} // namespace

DateField::DateField(QDate date, QWidget *parent) : QDateEdit(date, parent)
{
    lineEdit()->installEventFilter(this);
}

DateField::~DateField() = default;

void DateField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // isDigit also accepts the digits of other scripts, so the run is limited to ASCII.
    const bool typing = text.size() == 1 && (text.front().isDigit() || text.front() == u'.')
        && text.front().unicode() < 0x80;
    Typed = typing ? Typed + text : QString();
    QDateEdit::keyPressEvent(event);
    if (const QDate date = TypedDate(Typed);
        date.isValid() && date >= minimumDate() && date <= maximumDate()) {
        setDate(date);
        setSelectedSection(QDateTimeEdit::NoSection);
        lineEdit()->end(false);
        Typed.clear();
    }
}

void DateField::focusInEvent(QFocusEvent *event)
{
    Typed.clear();
    QDateEdit::focusInEvent(event);
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks land on the inner line edit, not on this widget, hence the filter.
    if (watched == lineEdit()
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick))
        Typed.clear();
    return QDateEdit::eventFilter(watched, event);
}

} // namespace ladovir

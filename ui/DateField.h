#pragma once

#include <QDateEdit>

namespace ladovir {

// A date field that takes a date typed whole, with dots or without, wherever its cursor or
// selection stood: Qt's sections alone send parts of "12.05.1990", typed over the day, into the
// wrong ones.
class DateField : public QDateEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)

public:
    DateField(QDate date, QWidget *parent);
    ~DateField() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What has been typed since the field was last entered, clicked or moved in.
    QString Typed;
};

} // namespace ladovir

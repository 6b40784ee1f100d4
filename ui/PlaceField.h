#pragma once

#include "Places.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QStringListModel;

namespace ladovir {

// The place of the wedding chosen in an earlier run, or the system's where none was.
PlaceAndClock RememberedPlace();

// "Место": a city of the list, typed with suggestions. A city accepted is remembered between
// runs and reported; a field left empty goes back to the system's place; a name that finds no
// one city says why below the field.
class PlaceField : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceField)

public:
    explicit PlaceField(QWidget *parent);

signals:
    void Chosen(const ladovir::PlaceAndClock &place);

private:
    void Suggest(const QString &text);
    void Accept();
    void Refuse(const QString &typed, const CitySearch &search);
    static QString Remember(const QString &label);
    void Say(const QString &message);

    QLineEdit *Edit = nullptr;
    QLabel *Message = nullptr;
    QStringListModel *Suggestions = nullptr;
    QString Accepted;
};

} // namespace ladovir

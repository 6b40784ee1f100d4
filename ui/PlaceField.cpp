#include "PlaceField.h"

#include "PlaceTexts.h"
#include "Settings.h"
#include "Texts.h"

#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace ladovir {

namespace {

const QString kPlaceKey = QStringLiteral("place/city");

} // namespace

PlaceAndClock RememberedPlace()
{
    const QString label = ProgramSettings().value(kPlaceKey).toString();
    if (!label.isEmpty()) {
        const CitySearch search = FindCity(CityTable(), label.toStdString());
        if (search.Result == CitySearch::Outcome::Found)
            return PlaceOf(search.Cities.front());
    }
    return SystemPlace();
}

PlaceField::PlaceField(QWidget *parent)
    : QWidget(parent), Edit(new QLineEdit(this)), Message(new QLabel(this)),
      Suggestions(new QStringListModel(this)),
      Accepted(ProgramSettings().value(kPlaceKey).toString())
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QString::fromUtf8(kPlaceCaption), this);
    caption->setBuddy(Edit);
    Edit->setText(Accepted);
    Edit->setPlaceholderText(QStringLiteral("%1 — по часовому поясу")
                                 .arg(QString::fromStdString(SystemPlace().Place.Name)));
    Edit->setAccessibleName(QString::fromUtf8(kPlaceCaption));
    Edit->setToolTip(QString::fromUtf8(kCityListCredit));
    setFocusProxy(Edit);
    auto *completer = new QCompleter(Suggestions, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(static_cast<int>(kCitySuggestionCount));
    Edit->setCompleter(completer);
    Message->setWordWrap(true);
    Message->hide();
    layout->addWidget(caption, 0, 0);
    layout->addWidget(Edit, 0, 1);
    layout->addWidget(Message, 1, 0, 1, 2);
    connect(Edit, &QLineEdit::textEdited, this, &PlaceField::Suggest);
    connect(Edit, &QLineEdit::editingFinished, this, &PlaceField::Accept);
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            &PlaceField::Accept);
}

void PlaceField::Suggest(const QString &text)
{
    Suggestions->setStringList(
        CityLabels(CitySuggestions(CityTable(), text.toStdString(), kCitySuggestionCount)));
}

void PlaceField::Accept()
{
    const QString text = Edit->text().trimmed();
    if (text == Accepted)
        return;
    if (text.isEmpty()) {
        Accepted.clear();
        Say(Remember({}));
        emit Chosen(SystemPlace());
        return;
    }
    const CitySearch search = FindCity(CityTable(), text.toStdString());
    const QStringList labels = CityLabels(search.Cities);
    switch (search.Result) {
    case CitySearch::Outcome::Found:
        Accepted = labels.constFirst();
        Edit->setText(Accepted);
        Say(QStringList {QString::fromStdString(CitySearchNote(search)), Remember(Accepted)}
                .join(u' ')
                .trimmed());
        emit Chosen(PlaceOf(search.Cities.front()));
        return;
    case CitySearch::Outcome::SeveralOfThatName:
    case CitySearch::Outcome::Unknown:
        Refuse(text, search);
        return;
    }
}

// Keeps the place for the next run (none: the zone's), or says that it could not.
QString PlaceField::Remember(const QString &label)
{
    if (KeepSetting(kPlaceKey, label.isEmpty() ? QVariant() : QVariant(label)))
        return {};
    return QStringLiteral("Место действует, пока программа открыта: %1.")
        .arg(SettingsNotWrittenText());
}

// A name that finds no one city leaves the place as it was: the field shows that place again,
// and the message what the name found, with the cities it offers to choose from.
void PlaceField::Refuse(const QString &typed, const CitySearch &search)
{
    Edit->setText(Accepted);
    Say(QString::fromStdString(RefusedPlaceText(typed.toStdString(), search)));
    if (search.Result == CitySearch::Outcome::SeveralOfThatName) {
        Suggestions->setStringList(CityLabels(search.Cities));
        Edit->completer()->complete();
    }
}

void PlaceField::Say(const QString &message)
{
    Message->setText(message);
    Message->setVisible(!message.isEmpty());
    Edit->setAccessibleDescription(message);
}

} // namespace ladovir

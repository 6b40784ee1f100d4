#include "PlaceTexts.h"

#include "Texts.h"

namespace ladovir {

std::string RefusedPlaceText(std::string_view typed, const CitySearch &search)
{
    return "Введено «" + std::string(typed) + "». " + CitySearchMessage(search)
        + " Место осталось прежним.";
}

std::string CitySearchNote(const CitySearch &search)
{
    if (search.Result != CitySearch::Outcome::Found || search.Others.empty())
        return {};
    std::string note = "С тем же названием в списке есть и";
    for (std::size_t i = 0; i < search.Others.size(); ++i)
        note += (i == 0 ? " " : "; ") + CityLabel(search.Others[i]);
    return note
        + (search.Others.size() == 1 ? ": чтобы выбрать его, " : ": чтобы выбрать один из них, ")
        + "укажите область через запятую.";
}

std::string CitySearchMessage(const CitySearch &search)
{
    switch (search.Result) {
    case CitySearch::Outcome::Found:
        return {};
    case CitySearch::Outcome::SeveralOfThatName:
        return kSeveralCitiesText;
    case CitySearch::Outcome::Unknown:
        break;
    }
    std::string message = kUnknownCityText;
    if (search.Cities.empty())
        return message;
    message += std::string(" ") + kCloseCitiesText;
    for (std::size_t i = 0; i < search.Cities.size(); ++i)
        message += (i == 0 ? " " : "; ") + CityLabel(search.Cities[i]);
    return message + ".";
}

} // namespace ladovir

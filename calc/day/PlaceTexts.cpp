#include "PlaceTexts.h"

#include "Texts.h"

#include <algorithm>
#include <array>
#include <utility>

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

std::optional<std::string_view> RussianTimeName(std::string_view zone)
{
    // tzdata's zones of Russia (zone1970.tab), each named as Russia names its eleven zones,
    // with its hours from Moscow's as kept since 2020.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kZones {{
        {"Europe/Kaliningrad", "калининградское время, МСК−1"},
        {"Europe/Moscow", "московское время"},
        {"Europe/Simferopol", "московское время"},
        {"Europe/Kirov", "московское время"},
        {"Europe/Volgograd", "московское время"},
        {"Europe/Astrakhan", "самарское время, МСК+1"},
        {"Europe/Saratov", "самарское время, МСК+1"},
        {"Europe/Ulyanovsk", "самарское время, МСК+1"},
        {"Europe/Samara", "самарское время, МСК+1"},
        {"Asia/Yekaterinburg", "екатеринбургское время, МСК+2"},
        {"Asia/Omsk", "омское время, МСК+3"},
        {"Asia/Novosibirsk", "красноярское время, МСК+4"},
        {"Asia/Barnaul", "красноярское время, МСК+4"},
        {"Asia/Tomsk", "красноярское время, МСК+4"},
        {"Asia/Novokuznetsk", "красноярское время, МСК+4"},
        {"Asia/Krasnoyarsk", "красноярское время, МСК+4"},
        {"Asia/Irkutsk", "иркутское время, МСК+5"},
        {"Asia/Chita", "якутское время, МСК+6"},
        {"Asia/Yakutsk", "якутское время, МСК+6"},
        {"Asia/Khandyga", "якутское время, МСК+6"},
        {"Asia/Vladivostok", "владивостокское время, МСК+7"},
        {"Asia/Ust-Nera", "владивостокское время, МСК+7"},
        {"Asia/Magadan", "магаданское время, МСК+8"},
        {"Asia/Sakhalin", "магаданское время, МСК+8"},
        {"Asia/Srednekolymsk", "магаданское время, МСК+8"},
        {"Asia/Kamchatka", "камчатское время, МСК+9"},
        {"Asia/Anadyr", "камчатское время, МСК+9"},
    }};
    for (const auto &[name, time] : kZones)
        if (name == zone)
            return time;
    return std::nullopt;
}

std::string PointClockText(std::string_view zone, std::string_view principal)
{
    if (const std::optional<std::string_view> time = RussianTimeName(zone))
        return std::string(*time);
    // A name the city list has not put into Russian is tzdata's own, in Latin letters: the
    // zone says as much.
    const bool russian
        = std::any_of(principal.begin(), principal.end(), [](char c) { return (c & 0x80) != 0; });
    std::string text = russian ? "по часовому поясу города " : "часовой пояс ";
    return text.append(russian ? principal : zone);
}

} // namespace ladovir

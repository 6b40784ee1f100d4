#pragma once

#include "Cities.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// What the faces say of a search for a city.

// What a search that finds no one city says, for a field to show: that the name has several,
// or that it is not in the list, with the close ones; nothing when a city was found.
std::string CitySearchMessage(const CitySearch &search);

// What a field says when what was typed finds no one city and the place stays as it was:
// "Введено «Киров». Городов с этим названием несколько: ... Место осталось прежним.".
std::string RefusedPlaceText(std::string_view typed, const CitySearch &search);

// What is said beside a city found among others of its name: which others there are and how
// to name one of them; nothing for any other search.
std::string CitySearchNote(const CitySearch &search);

// A time zone of Russia as it is said there: "московское время" for Europe/Moscow; any other
// by the name of the zone it keeps the hours of, and those hours from Moscow's
// (Asia/Novosibirsk: "красноярское время, МСК+4"); nothing for a zone elsewhere.
std::optional<std::string_view> RussianTimeName(std::string_view zone);

// How the clocks of a point are said: "московское время" in Russia, "по часовому поясу
// города Рига" by the zone's principal city (`principal`) where the list names it in Russian,
// or else "часовой пояс Pacific/Kiritimati".
std::string PointClockText(std::string_view zone, std::string_view principal);

} // namespace ladovir

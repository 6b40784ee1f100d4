#pragma once

#include "Cities.h"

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

} // namespace ladovir

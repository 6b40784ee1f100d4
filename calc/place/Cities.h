#pragma once

#include "Place.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// The list of cities the couple picks the place of the wedding from (GeoNames' cities, with
// their Russian names where the list has them), as a text of one city a line, the most
// populous first: name, region, country, tzdata's zone, latitude and longitude in decimal
// degrees, the number of people and the country's code, separated by tabs.

// A city of the list: the place with its zone and region, the country's name that tells two
// cities of one name apart with the region, and how many live there.
struct City
{
    ladovir::Place Place;
    std::string CountryName;
    unsigned long Population = 0;
};

// The great-circle distance in kilometres.
double Kilometres(GeoPoint from, GeoPoint to);

// "Кировск, Мурманская область, Россия": the name with what tells it from others; "Москва,
// Россия" for a city that is its own region.
std::string CityLabel(const City &city);

// What a typed name finds: the one city it names, or several of that name (the most
// populous first), or none and the closest names instead. A found city may share its name
// with others, the much smaller ones that the name is not taken for.
struct CitySearch
{
    enum class Outcome { Found, SeveralOfThatName, Unknown };
    Outcome Result = Outcome::Unknown;
    std::vector<City> Cities;
    std::vector<City> Others;
};

// A city by its name, in any case, with "е" for "ё" and a space for a hyphen; a region or a
// country, or the start of one, may follow after a comma ("Киров, Кировская"). Of several
// that share a name, the one with at least ten times the people of the next is the one meant
// (Москва is Moscow, not Moscow, Idaho).
CitySearch FindCity(std::string_view table, std::string_view text);

// The city of the list nearest to a point on the Earth, for its zone; a city of no name and
// no zone where the list is empty.
City NearestCity(std::string_view table, GeoPoint where);

// How many suggestions a field offers as one types.
inline constexpr std::size_t kCitySuggestionCount = 10;

// Up to `count` cities for what has been typed so far: those whose names begin with it, the
// most populous first, then names a slip or two away from it.
std::vector<City> CitySuggestions(std::string_view table, std::string_view text, std::size_t count);

} // namespace ladovir

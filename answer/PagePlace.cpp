#include "PagePlace.h"

#include "Cities.h"
#include "Json.h"
#include "PlaceTexts.h"
#include "Zones.h"

#include <array>

namespace ladovir {

namespace {

Json LabelsJson(const std::vector<City> &cities)
{
    Json labels = Json::array();
    for (const City &city : cities)
        labels.push_back(CityLabel(city));
    return labels;
}

} // namespace

void PagePlace::SetZones(std::string_view zones, std::string_view names, std::string_view links,
                         std::string_view zone)
{
    Browser = PrincipalCityIn(zones, zone, names, links).value_or(DefaultPlace());
}

std::string PagePlace::Choose(std::string_view text)
{
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        Chosen.reset();
        return Json {{"outcome", "found"}, {"cities", Json::array()}, {"message", ""}, {"note", ""}}
            .dump();
    }
    const CitySearch search = FindCity(CityTable, text);
    static constexpr std::array<const char *, 3> outcomes {"found", "several", "unknown"};
    const bool found = search.Result == CitySearch::Outcome::Found;
    if (found)
        Chosen = search.Cities.front().Place;
    return Json {{"outcome", outcomes.at(static_cast<std::size_t>(search.Result))},
                 {"cities", LabelsJson(search.Cities)},
                 {"message", found ? std::string() : RefusedPlaceText(text, search)},
                 {"note", CitySearchNote(search)}}
        .dump();
}

std::string PagePlace::Suggestions(std::string_view text) const
{
    return LabelsJson(CitySuggestions(CityTable, text, kCitySuggestionCount)).dump();
}

} // namespace ladovir

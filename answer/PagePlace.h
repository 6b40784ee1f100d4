#pragma once

#include "Place.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovir {

// The place of the wedding where a browser asks: a city chosen from the list, told in its own
// zone's time; else the principal city of the browser's zone, told in the browser's time; or
// Moscow in Moscow's where the zone has none. The tables come when they are first needed.
class PagePlace
{
public:
    // `zones` is tzdata's zone1970.tab, `names` the Russian names of its principal cities,
    // `links` tzdata.zi's old names of zones, `zone` the browser's time zone.
    void SetZones(std::string_view zones, std::string_view names, std::string_view links,
                  std::string_view zone);
    // The city list (Cities.h), before the first city is looked for.
    void SetCities(std::string cities) { CityTable = std::move(cities); }

    // A city by what is typed, as JSON (docs/json.md): a city found becomes the place; nothing
    // typed goes back to the browser's.
    std::string Choose(std::string_view text);
    // Up to kCitySuggestionCount labels of cities for what has been typed so far, as a JSON
    // array.
    [[nodiscard]] std::string Suggestions(std::string_view text) const;

    [[nodiscard]] const Place &Where() const { return Chosen ? *Chosen : Browser; }

private:
    Place Browser = DefaultPlace();
    std::optional<Place> Chosen;
    std::string CityTable;
};

} // namespace ladovir

#pragma once

#include "Place.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

// The principal city of a time zone in the text of tzdata's zone1970.tab: its coordinates,
// and its name as `names` gives it (a zone and a name a line, a tab between: the Russian
// names of the city list) or else as the zone's last part ("Europe/Moscow": "Moscow");
// nothing when the table does not list the zone. An old name that `links` gives for a zone
// (tzdata.zi's link lines, "L Asia/Kolkata Asia/Calcutta") stands for that zone.
std::optional<Place> PrincipalCityIn(std::string_view table, std::string_view zone,
                                     std::string_view names = {}, std::string_view links = {});

// The zone that `zone` is another name of in `links`, or `zone` itself.
std::string_view LinkedZone(std::string_view links, std::string_view zone);

// A point on the Earth, with no name, in the zone, the region and the country of the nearest
// of the city list's cities (`cities`, the format of Cities.h) and of the principal cities of
// zone1970.tab (`table`), whose own places stand for islands far from any city of the list,
// as Kiritimati, a day ahead of Honolulu; such a place has its country but no region.
Place PlaceNear(std::string_view cities, std::string_view table, GeoPoint where);

// The zones that zone1970.tab lists, in its order.
std::vector<std::string_view> ZonesIn(std::string_view table);

} // namespace ladovir

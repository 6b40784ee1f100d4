#pragma once

#include "LocalDays.h"

#include <optional>
#include <string_view>

namespace ladovir {

// The principal city of a time zone in the text of tzdata's zone1970.tab: its coordinates,
// and its name as the zone's last part gives it ("Europe/Moscow": "Moscow"); nothing when the
// table does not list the zone.
std::optional<Place> PrincipalCityIn(std::string_view table, std::string_view zone);

} // namespace ladovir

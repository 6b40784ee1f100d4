#pragma once

#include <string>

namespace ladovir {

// A place on the Earth in degrees: latitude north and longitude east positive.
struct GeoPoint
{
    double Latitude = 0;
    double Longitude = 0;
};

// Where the couple marries: the place's name as the texts give it, where it lies, the time
// zone whose local time its times are told in (tzdata's name, "Europe/Moscow"), and whose law
// it keeps: its country (ISO 3166's two letters, "RU") and its region within it, as the city
// list names it ("Республика Татарстан"), where they are known.
struct Place
{
    std::string Name;
    GeoPoint Where;
    std::string Zone;
    std::string Region;
    std::string Country;
};

// Where no other place is known, the one that the lunar calendars take without saying so.
Place DefaultPlace();

} // namespace ladovir

#include "Zones.h"

#include "Cities.h"
#include "TextTable.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ladovir {

namespace {

// "+554521" or "+5545", and "+0373704" or "+03737": ISO 6709 degrees, minutes and seconds.
std::optional<double> Degrees(std::string_view text, std::size_t degreeDigits)
{
    const std::size_t digits = text.size() - 1;
    if (digits != degreeDigits + 2 && digits != degreeDigits + 4)
        return std::nullopt;
    bool ok = true;
    const auto part = [&](std::size_t from, std::size_t length) {
        int value = 0;
        const auto [end, error]
            = std::from_chars(text.data() + from, text.data() + from + length, value);
        ok = ok && error == std::errc() && end == text.data() + from + length;
        return value;
    };
    double value = part(1, degreeDigits) + part(1 + degreeDigits, 2) / 60.0;
    if (digits == degreeDigits + 4)
        value += part(3 + degreeDigits, 2) / 3600.0;
    if (!ok || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    return text.front() == '-' ? -value : value;
}

// The principal city of a zone as the names' table gives it (its name, region and country),
// or its name from the zone's last part and its country from zone1970.tab's line, the first
// of the countries that keep its clocks.
Place NamedCity(std::string_view names, std::string_view line, GeoPoint where)
{
    const std::string_view zone = Column(line, 2);
    Place city {{}, where, std::string(zone), {}, {}};
    ForEachLine(names, [&](std::string_view named) {
        if (Column(named, 0) != zone)
            return true;
        city.Name = Column(named, 1);
        city.Region = Column(named, 2);
        city.Country = Column(named, 3);
        return false;
    });
    if (city.Name.empty()) {
        city.Name = zone.substr(zone.rfind('/') + 1);
        std::replace(city.Name.begin(), city.Name.end(), '_', ' ');
        const std::string_view countries = Column(line, 0);
        city.Country = countries.substr(0, countries.find(','));
    }
    return city;
}

// Where a line of the table puts its zone's principal city, or nothing where that cannot be
// read.
std::optional<GeoPoint> PointOf(std::string_view line)
{
    const std::string_view coordinates = Column(line, 1);
    const std::size_t split = coordinates.find_last_of("+-");
    if (split == 0 || split == std::string_view::npos)
        return std::nullopt;
    const auto latitude = Degrees(coordinates.substr(0, split), 2);
    const auto longitude = Degrees(coordinates.substr(split), 3);
    if (!latitude || !longitude)
        return std::nullopt;
    return GeoPoint {*latitude, *longitude};
}

// The principal city of a zone that the table lists by that name.
std::optional<Place> ListedCity(std::string_view table, std::string_view zone,
                                std::string_view names)
{
    std::optional<Place> city;
    ForEachLine(table, [&](std::string_view line) {
        if (Column(line, 2) != zone)
            return true;
        if (const std::optional<GeoPoint> point = PointOf(line))
            city = NamedCity(names, line, *point);
        return false;
    });
    return city;
}

// Whether `code` is one of a zone's countries ("RU,UA").
bool InCountries(std::string_view countries, std::string_view code)
{
    for (std::size_t from = 0; from <= countries.size();) {
        const std::size_t comma = std::min(countries.find(',', from), countries.size());
        if (countries.substr(from, comma - from) == code)
            return true;
        from = comma + 1;
    }
    return false;
}

} // namespace

std::string_view LinkedZone(std::string_view links, std::string_view zone)
{
    std::string_view target = zone;
    ForEachLine(links, [&](std::string_view line) {
        // "L TARGET LINK", separated by spaces.
        if (!line.starts_with("L "))
            return true;
        line.remove_prefix(2);
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || line.substr(space + 1) != zone)
            return true;
        target = line.substr(0, space);
        return false;
    });
    return target;
}

std::optional<Place> PrincipalCityIn(std::string_view table, std::string_view zone,
                                     std::string_view names, std::string_view links)
{
    if (std::optional<Place> city = ListedCity(table, zone, names); city || links.empty())
        return city;
    const std::string_view linked = LinkedZone(links, zone);
    return linked == zone ? std::nullopt : ListedCity(table, linked, names);
}

Place PlaceNear(std::string_view cities, std::string_view table, GeoPoint where)
{
    const City city = NearestCity(cities, where);
    Place place {{}, where, city.Place.Zone, city.Place.Region, city.Place.Country};
    // tzdata is the authority on the clocks: its place for a zone is taken over a city of the
    // list that is not a kilometre nearer, as where both give one town (Vincennes, Indiana,
    // which GeoNames puts on Chicago's time) two zones.
    constexpr double kSamePlace = 1;
    double least = place.Zone.empty() ? std::numeric_limits<double>::infinity()
                                      : Kilometres(where, city.Place.Where) + kSamePlace;
    ForEachLine(table, [&](std::string_view line) {
        if (const std::optional<GeoPoint> point = PointOf(line);
            point && Kilometres(where, *point) < least) {
            least = Kilometres(where, *point);
            // The city's country and region stand where the zone is one of that country's.
            const Place principal = NamedCity({}, line, *point);
            const bool citysCountry = InCountries(Column(line, 0), city.Place.Country);
            place.Zone = principal.Zone;
            place.Region = citysCountry ? city.Place.Region : "";
            place.Country = citysCountry ? city.Place.Country : principal.Country;
        }
        return true;
    });
    return place;
}

std::vector<std::string_view> ZonesIn(std::string_view table)
{
    std::vector<std::string_view> zones;
    ForEachLine(table, [&](std::string_view line) {
        zones.push_back(Column(line, 2));
        return true;
    });
    return zones;
}

} // namespace ladovir

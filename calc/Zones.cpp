/*
 * Looks up time zones in a text table whose columns 1 and 2 hold coordinates and zone name.
 * PrincipalCityIn finds a zone's line, splits and converts its coordinates with Degrees and takes
 * the name from CityName; ZonesIn lists the zone column.
 */
#include "Zones.h"

#include "TextTable.h"

#include <algorithm>
#include <charconv>

namespace ladovir {

namespace {

// "+554521" or "+5545", and "+0373704" or "+03737": ISO 6709 degrees, minutes and seconds.
std::optional<double> Degrees(std::string_view text, std::size_t degreeDigits)
{
    const std::size_t digits = text.size() - 1;
    // Checking the length first keeps the reads below inside the text; seconds are optional.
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
    // "+554521" gives 55 + 45/60 + 21/3600, about 55.756.
    double value = part(1, degreeDigits) + part(1 + degreeDigits, 2) / 60.0;
    if (digits == degreeDigits + 4)
        value += part(3 + degreeDigits, 2) / 3600.0;
    if (!ok || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    // The sign goes on last so that it covers the minutes and seconds too: "-3352" is -33.867, not
    // -32.133.
    return text.front() == '-' ? -value : value;
}

// The principal city's name from the names' table, or from the zone's last part.
std::string CityName(std::string_view names, std::string_view zone)
{
    std::string name;
    ForEachLine(names, [&](std::string_view line) {
        if (Column(line, 0) == zone)
            name = Column(line, 1);
        // Goes on until a name is found; a matching row with an empty name leaves the fallback
        // below to supply one.
        return name.empty();
    });
    if (name.empty()) {
        // "America/Argentina/Buenos_Aires" becomes "Buenos Aires"; without a slash, rfind's npos +
        // 1 wraps to 0 and the whole zone is taken.
        name = zone.substr(zone.rfind('/') + 1);
        std::replace(name.begin(), name.end(), '_', ' ');
    }
    return name;
}

} // namespace

std::optional<Place> PrincipalCityIn(std::string_view table, std::string_view zone,
                                     std::string_view names)
{
    std::optional<Place> city;
    ForEachLine(table, [&](std::string_view line) {
        if (Column(line, 2) != zone)
            return true;
        const std::string_view coordinates = Column(line, 1);
        // The last sign starts the longitude: "+554521+0373704" splits at 7. A split at 0 means
        // that one half is absent.
        const std::size_t split = coordinates.find_last_of("+-");
        if (split == 0 || split == std::string_view::npos)
            return false;
        const auto latitude = Degrees(coordinates.substr(0, split), 2);
        const auto longitude = Degrees(coordinates.substr(split), 3);
        if (latitude && longitude)
            city = Place {CityName(names, zone), {*latitude, *longitude}, std::string(zone)};
        // The zone's first line settles the search, even when its coordinates cannot be read and
        // the result stays empty.
        return false;
    });
    return city;
}

// Keeps the table's order and any repeats. The views point into the table's text, which must
// outlive them.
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

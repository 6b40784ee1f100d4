#include "Zones.h"

#include <algorithm>
#include <charconv>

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

// The tab-separated column `index` of a line.
std::string_view Column(std::string_view line, std::size_t index)
{
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

} // namespace

std::optional<Place> PrincipalCityIn(std::string_view table, std::string_view zone)
{
    while (!table.empty()) {
        const std::size_t end = std::min(table.find('\n'), table.size());
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(std::min(end + 1, table.size()));
        if (line.empty() || line.front() == '#' || Column(line, 2) != zone)
            continue;
        const std::string_view coordinates = Column(line, 1);
        const std::size_t split = coordinates.find_last_of("+-");
        if (split == 0 || split == std::string_view::npos)
            return std::nullopt;
        const auto latitude = Degrees(coordinates.substr(0, split), 2);
        const auto longitude = Degrees(coordinates.substr(split), 3);
        if (!latitude || !longitude)
            return std::nullopt;
        std::string city(zone.substr(zone.rfind('/') + 1));
        std::replace(city.begin(), city.end(), '_', ' ');
        return Place {city, {*latitude, *longitude}, std::string(zone)};
    }
    return std::nullopt;
}

} // namespace ladovir

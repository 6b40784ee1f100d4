#include "Cities.h"

#include "Folding.h"
#include "TextTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace ladovir {

namespace {

// One line of the table, its columns in order.
struct Row
{
    std::string_view Name;
    std::string_view Region;
    std::string_view Country;
    std::string_view Zone;
    std::string_view Latitude;
    std::string_view Longitude;
    std::string_view Population;
    std::string_view CountryCode;
};

// Calls `visit` with each row of the table, in order, until it returns false.
template<typename Visit> void ForEachRow(std::string_view table, Visit visit)
{
    ForEachLine(table, [&](std::string_view line) {
        return visit(Row {Column(line, 0), Column(line, 1), Column(line, 2), Column(line, 3),
                          Column(line, 4), Column(line, 5), Column(line, 6), Column(line, 7)});
    });
}

// Decimal degrees as the table writes them ("-34.6037"), whatever the C library's locale.
double DegreesOf(std::string_view text)
{
    const bool negative = text.starts_with('-');
    double value = 0;
    double scale = 1;
    bool fraction = false;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.') {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (fraction)
                scale *= 10;
        }
    }
    return (negative ? -value : value) / scale;
}

City CityOf(const Row &row)
{
    unsigned long population = 0;
    std::from_chars(row.Population.data(), row.Population.data() + row.Population.size(),
                    population);
    return {{std::string(row.Name),
             {DegreesOf(row.Latitude), DegreesOf(row.Longitude)},
             std::string(row.Zone),
             std::string(row.Region),
             std::string(row.CountryCode)},
            std::string(row.Country),
            population};
}

// The name meant of several that share it: the first, when it has ten times the people of
// the next.
constexpr unsigned long kMeantByItsName = 10;

// What is typed: a name, and after commas the starts of its region or country.
struct Query
{
    std::u32string Name;
    std::vector<std::u32string> Qualifiers;

    explicit Query(std::string_view text)
    {
        std::size_t comma = text.find(',');
        Name = Folded(text.substr(0, comma));
        while (comma != std::string_view::npos) {
            text.remove_prefix(comma + 1);
            comma = text.find(',');
            if (std::u32string qualifier = Folded(text.substr(0, comma)); !qualifier.empty())
                Qualifiers.push_back(std::move(qualifier));
        }
    }

    [[nodiscard]] bool Qualifies(const Row &row) const
    {
        if (Qualifiers.empty())
            return true;
        const std::u32string region = Folded(row.Region);
        const std::u32string country = Folded(row.Country);
        return std::all_of(Qualifiers.begin(), Qualifiers.end(), [&](const auto &qualifier) {
            return region.starts_with(qualifier) || country.starts_with(qualifier);
        });
    }
};

// How many letters must change to turn one name into the other, or more than `most` when
// that is all that matters.
std::size_t EditDistance(const std::u32string &from, const std::u32string &to, std::size_t most)
{
    if ((from.size() > to.size() ? from.size() - to.size() : to.size() - from.size()) > most)
        return most + 1;
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The slips forgiven in a name of this many letters.
std::size_t SlipsForgiven(std::size_t letters)
{
    return letters <= 3 ? 0 : letters <= 6 ? 1 : 2;
}

} // namespace

std::string CityLabel(const City &city)
{
    std::string label = city.Place.Name;
    // A city that is a region of its own, as Москва, is not named twice.
    for (const std::string *part : {&city.Place.Region, &city.CountryName})
        if (!part->empty() && *part != city.Place.Name)
            label += ", " + *part;
    return label;
}

CitySearch FindCity(std::string_view table, std::string_view text)
{
    const Query query(text);
    CitySearch search;
    ForEachRow(table, [&](const Row &row) {
        if (Folded(row.Name) == query.Name && query.Qualifies(row))
            search.Cities.push_back(CityOf(row));
        return true;
    });
    if (search.Cities.empty()) {
        search.Cities = CitySuggestions(table, text, 5);
        return search;
    }
    // Cities that nothing in the list tells apart are one: the most populous is taken.
    const std::string first = CityLabel(search.Cities.front());
    const bool alike = std::all_of(search.Cities.begin(), search.Cities.end(),
                                   [&](const City &city) { return CityLabel(city) == first; });
    if (alike) {
        search.Cities.resize(1);
    } else if (search.Cities[0].Population > 0
               && search.Cities[0].Population >= kMeantByItsName * search.Cities[1].Population) {
        search.Others.assign(search.Cities.begin() + 1, search.Cities.end());
        search.Cities.resize(1);
    }
    search.Result = search.Cities.size() == 1 ? CitySearch::Outcome::Found
                                              : CitySearch::Outcome::SeveralOfThatName;
    return search;
}

double Kilometres(GeoPoint from, GeoPoint to)
{
    constexpr double radian = std::numbers::pi / 180;
    const double north = std::sin((to.Latitude - from.Latitude) * radian / 2);
    const double east = std::sin((to.Longitude - from.Longitude) * radian / 2);
    const double a = north * north
        + std::cos(from.Latitude * radian) * std::cos(to.Latitude * radian) * east * east;
    return 2 * 6371 * std::asin(std::sqrt(a));
}

City NearestCity(std::string_view table, GeoPoint where)
{
    std::optional<Row> nearest;
    double least = 0;
    ForEachRow(table, [&](const Row &row) {
        const double distance
            = Kilometres(where, {DegreesOf(row.Latitude), DegreesOf(row.Longitude)});
        if (!nearest || distance < least) {
            least = distance;
            nearest = row;
        }
        return true;
    });
    return nearest ? CityOf(*nearest) : City {};
}

std::vector<City> CitySuggestions(std::string_view table, std::string_view text, std::size_t count)
{
    const Query query(text);
    std::vector<City> cities;
    if (query.Name.empty() || count == 0)
        return cities;
    const std::size_t most = SlipsForgiven(query.Name.size());
    std::vector<std::pair<std::size_t, Row>> near;
    ForEachRow(table, [&](const Row &row) {
        if (!query.Qualifies(row))
            return true;
        const std::u32string name = Folded(row.Name);
        if (name.starts_with(query.Name))
            cities.push_back(CityOf(row));
        else if (const std::size_t slips = EditDistance(name, query.Name, most); slips <= most)
            near.emplace_back(slips, row);
        return cities.size() < count;
    });
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < near.size() && cities.size() < count; ++i)
        cities.push_back(CityOf(near[i].second));
    return cities;
}

} // namespace ladovir

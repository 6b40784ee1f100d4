// Makes the city tables from Debian's GeoNames list (libgeonames) at build time, so that the
// program and the page carry them without the library:
//   ladovir-city-table ZONE1970.TAB ADDED-CITIES.TSV FOLDER
// adds to the list the rows of ADDED-CITIES.TSV (cities it lacks) and writes into FOLDER
//   cities.tsv       every city of the list, the most populous first (the format of Cities.h);
//   page-cities.tsv  those of them the page offers: every city of Russia;
//   zone-names.tsv   each zone's principal city in ZONE1970.TAB, where the list has that city:
//                    the zone, the city's Russian name, its region and its country's code.
#include "Cities.h"
#include "TextTable.h"
#include "Zones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <geonames/geonames.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The list's names are GNU gettext translations: Russian with a Russian LANGUAGE and any
// locale but "C".
void AskForRussianNames()
{
    setenv("LANGUAGE", "ru", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
}

// A text of the list as one column: no tab or line break inside it.
std::string ColumnText(const char *text)
{
    std::string column = text == nullptr ? "" : text;
    std::replace_if(
        column.begin(), column.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return column;
}

// The rows of the added cities' table: name, region, country, country code, zone, latitude,
// longitude and population.
std::vector<ladovir::City> AddedCities(std::string_view table)
{
    std::vector<ladovir::City> cities;
    ladovir::ForEachLine(table, [&cities](std::string_view line) {
        const auto column
            = [line](std::size_t index) { return std::string(ladovir::Column(line, index)); };
        const auto number = [line]<typename Number>(std::size_t index, Number value) {
            const std::string_view text = ladovir::Column(line, index);
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        };
        cities.push_back(
            {{column(0), {number(5, 0.0), number(6, 0.0)}, column(4), column(1), column(3)},
             column(2),
             number(7, 0UL)});
        return true;
    });
    return cities;
}

std::vector<ladovir::City> ReadTheList(std::vector<ladovir::City> cities)
{
    const int count = geonames_get_n_cities();
    for (int i = 0; i < count; ++i) {
        GeonamesCity *city = geonames_get_city(i);
        cities.push_back({{ColumnText(geonames_city_get_name(city)),
                           {geonames_city_get_latitude(city), geonames_city_get_longitude(city)},
                           ColumnText(geonames_city_get_timezone(city)),
                           ColumnText(geonames_city_get_state(city)),
                           ColumnText(geonames_city_get_country_code(city))},
                          ColumnText(geonames_city_get_country(city)),
                          geonames_city_get_population(city)});
        geonames_city_free(city);
    }
    std::stable_sort(
        cities.begin(), cities.end(),
        [](const ladovir::City &a, const ladovir::City &b) { return a.Population > b.Population; });
    return cities;
}

// Four decimals of a degree are eleven metres, far finer than a minute of the Moon's times.
std::string Row(const ladovir::City &city)
{
    std::array<char, 64> degrees {};
    std::snprintf(degrees.data(), degrees.size(), "%.4f\t%.4f", city.Place.Where.Latitude,
                  city.Place.Where.Longitude);
    return city.Place.Name + '\t' + city.Place.Region + '\t' + city.CountryName + '\t'
        + city.Place.Zone + '\t' + degrees.data() + '\t' + std::to_string(city.Population) + '\t'
        + city.Place.Country + '\n';
}

// The list's city that stands for a zone's principal city: the most populous within 25 km,
// of the same zone where one is (tzdata renames zones now and then), or none.
const ladovir::City *ListedPrincipalCity(const std::vector<ladovir::City> &cities,
                                         const ladovir::Place &principal)
{
    const ladovir::City *best = nullptr;
    for (const ladovir::City &city : cities) {
        if (ladovir::Kilometres(city.Place.Where, principal.Where) > 25)
            continue;
        const bool sameZone = city.Place.Zone == principal.Zone;
        if (best == nullptr || (sameZone && best->Place.Zone != principal.Zone))
            best = &city;
    }
    return best;
}

bool Write(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        std::cerr << "ladovir-city-table: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

} // namespace

// The whole of a file, or nothing after saying it cannot be read.
std::optional<std::string> FileText(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        std::cerr << "ladovir-city-table: cannot read " << path << '\n';
        return std::nullopt;
    }
    return text.str();
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: ladovir-city-table ZONE1970.TAB ADDED-CITIES.TSV FOLDER\n";
        return 2;
    }
    const std::optional<std::string> zoneTable = FileText(argv[1]);
    const std::optional<std::string> added = FileText(argv[2]);
    if (!zoneTable || !added)
        return 1;
    AskForRussianNames();
    const std::vector<ladovir::City> cities = ReadTheList(AddedCities(*added));
    if (cities.empty()) {
        std::cerr << "ladovir-city-table: the GeoNames list is empty\n";
        return 1;
    }
    std::string all;
    std::string page;
    for (const ladovir::City &city : cities) {
        all += Row(city);
        if (city.Place.Country == "RU")
            page += Row(city);
    }
    std::string names;
    const std::string &table = *zoneTable;
    for (const std::string_view zone : ladovir::ZonesIn(table)) {
        const ladovir::Place principal = *ladovir::PrincipalCityIn(table, zone);
        if (const ladovir::City *city = ListedPrincipalCity(cities, principal))
            names += std::string(zone) + '\t' + city->Place.Name + '\t' + city->Place.Region + '\t'
                + city->Place.Country + '\n';
    }
    const std::string folder = argv[3];
    const bool written = Write(folder + "/cities.tsv", all)
        && Write(folder + "/page-cities.tsv", page) && Write(folder + "/zone-names.tsv", names);
    return written ? 0 : 1;
}

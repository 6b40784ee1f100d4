// Finding a city in the list by what is typed: the folding of case, "ё" and hyphens, a region
// after a comma, several cities of one name, and the suggestions for names half typed or
// mistyped; of several that share a name, the one far larger than the rest. A few rows in the
// list's form, the most populous first (some with no number of people, as GeoNames has some).
#include "Cities.h"
#include "CityRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ladovir::CitySearch;
using namespace city_rows;

std::vector<std::string> Labels(const std::vector<ladovir::City> &cities)
{
    std::vector<std::string> labels;
    labels.reserve(cities.size());
    for (const ladovir::City &city : cities)
        labels.push_back(ladovir::CityLabel(city));
    return labels;
}

struct FindCase
{
    const char *Name;
    const char *Typed;
    CitySearch::Outcome Result;
    std::vector<std::string> Labels;
    std::vector<std::string> Others = {};
};

class FindCity : public testing::TestWithParam<FindCase>
{
};

TEST_P(FindCity, ByWhatIsTyped)
{
    const CitySearch search = ladovir::FindCity(kList, GetParam().Typed);
    EXPECT_EQ(search.Result, GetParam().Result);
    EXPECT_EQ(Labels(search.Cities), GetParam().Labels);
    EXPECT_EQ(Labels(search.Others), GetParam().Others);
}

using Outcome = CitySearch::Outcome;

INSTANTIATE_TEST_SUITE_P(
    Cities, FindCity,
    testing::Values(
        FindCase {"Exact", "Новосибирск", Outcome::Found, {kNovosibirsk}},
        FindCase {"AnyCaseAndSpaces", "  нОВОСИБИРСК ", Outcome::Found, {kNovosibirsk}},
        FindCase {"SpaceForHyphen",
                  "петропавловск камчатский",
                  Outcome::Found,
                  {"Петропавловск-Камчатский, Камчатский край, Россия"}},
        FindCase {"LatinCase", "PARIS", Outcome::Found, {"Paris, Île-de-France, Франция"}},
        FindCase {"TenTimesTheNextIsMeant", "Киров", Outcome::Found, {kKirovKirov}, {kKirovKaluga}},
        FindCase {"SeveralMostPopulousFirst",
                  "Берёзовский",
                  Outcome::SeveralOfThatName,
                  {kBerezovskySverdlovsk, kBerezovskyKemerovo}},
        FindCase {"SeveralOfNoKnownSize",
                  "Ключи",
                  Outcome::SeveralOfThatName,
                  {"Ключи, Камчатский край, Россия", "Ключи, Алтайский край, Россия"}},
        FindCase {"RegionAfterAComma", "Киров, Калужская область", Outcome::Found, {kKirovKaluga}},
        FindCase {"StartOfARegion", "киров,калуж", Outcome::Found, {kKirovKaluga}},
        FindCase {"Country", "Киров, Россия", Outcome::Found, {kKirovKirov}, {kKirovKaluga}},
        FindCase {"YoAsYe",
                  "Березовский",
                  Outcome::SeveralOfThatName,
                  {kBerezovskySverdlovsk, kBerezovskyKemerovo}},
        FindCase {
            "YeAsYoWithRegion", "Берёзовский, Кемеровская", Outcome::Found, {kBerezovskyKemerovo}},
        FindCase {
            "AlikeAreOne", "Лесной", Outcome::Found, {"Лесной, Свердловская область, Россия"}},
        FindCase {"WrongRegionIsUnknown", "Киров, Тверская", Outcome::Unknown, {}},
        FindCase {"Slip", "Новосибирк", Outcome::Unknown, {kNovosibirsk}},
        FindCase {"HalfTyped", "Новосиб", Outcome::Unknown, {kNovosibirsk}},
        FindCase {"Nothing", "Ааааааааа", Outcome::Unknown, {}},
        FindCase {"Empty", "", Outcome::Unknown, {}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(CitySuggestions, BeginningsMostPopulousFirstThenSlips)
{
    // Three letters forgive no slip: the names they begin, in the list's order.
    EXPECT_EQ(Labels(ladovir::CitySuggestions(kList, "Нов", 5)),
              (std::vector<std::string> {kNovosibirsk, "Новоалтайск, Алтайский край, Россия"}));
    EXPECT_EQ(Labels(ladovir::CitySuggestions(kList, "Нов", 1)),
              (std::vector<std::string> {kNovosibirsk}));
    // A beginning comes before a slip, however populous the slipped name is.
    EXPECT_EQ(Labels(ladovir::CitySuggestions(kList, "Киро", 5)),
              (std::vector<std::string> {kKirovKirov, kKirovKaluga}));
    EXPECT_EQ(Labels(ladovir::CitySuggestions(kList, "Лесно, сверд", 5)).size(), 2U);
    EXPECT_TRUE(ladovir::CitySuggestions(kList, "Нов", 0).empty());
}

TEST(CitySearch, TheFoundCityHasItsPlaceAndZone)
{
    const CitySearch search = ladovir::FindCity(kList, "Киров, Калужская");
    ASSERT_EQ(search.Cities.size(), 1U);
    EXPECT_EQ(search.Cities[0].Place.Zone, "Europe/Moscow");
    EXPECT_DOUBLE_EQ(search.Cities[0].Place.Where.Latitude, 54.079);
    EXPECT_DOUBLE_EQ(search.Cities[0].Place.Where.Longitude, 34.3076);
}

} // namespace

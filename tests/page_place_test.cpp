// The page's place of the wedding: the browser's zone's principal city until a city is chosen,
// a chosen city until the field is emptied, and a name that finds no one city changing nothing.
#include "CityRows.h"
#include "PagePlace.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view kZones = "RU\t+5502+08255\tAsia/Novosibirsk\tMSK+04 - Novosibirsk\n";
constexpr std::string_view kNames = "Asia/Novosibirsk\tНовосибирск\n";

TEST(PagePlace, TheBrowsersZoneThenAChosenCityThenTheBrowsersAgain)
{
    ladovir::PagePlace place;
    EXPECT_EQ(place.Where().Name, ladovir::DefaultPlace().Name);

    place.SetZones(kZones, kNames, {}, "Asia/Novosibirsk");
    place.SetCities(std::string(city_rows::kList));
    EXPECT_EQ(place.Where().Name, "Новосибирск");

    const auto chosen = nlohmann::json::parse(place.Choose("Киров, Калужская"));
    EXPECT_EQ(chosen["outcome"], "found");
    EXPECT_EQ(chosen["cities"], nlohmann::json::array({city_rows::kKirovKaluga}));
    EXPECT_EQ(place.Where().Zone, "Europe/Moscow");

    // Several of one name, or none: the place stays, and the field is told why.
    const auto several = nlohmann::json::parse(place.Choose("Березовский"));
    EXPECT_EQ(several["outcome"], "several");
    EXPECT_EQ(several["cities"].size(), 2U);
    EXPECT_TRUE(several["message"].get<std::string>().starts_with("Введено «Березовский». "));
    EXPECT_EQ(nlohmann::json::parse(place.Choose("Ааааааааа"))["outcome"], "unknown");
    EXPECT_EQ(place.Where().Zone, "Europe/Moscow");

    EXPECT_EQ(nlohmann::json::parse(place.Choose("  "))["outcome"], "found");
    EXPECT_EQ(place.Where().Name, "Новосибирск");
}

TEST(PagePlace, AZoneWithoutACityIsMoscowsTime)
{
    ladovir::PagePlace place;
    place.SetZones(kZones, kNames, {}, "Etc/UTC");
    EXPECT_EQ(place.Where().Zone, ladovir::DefaultPlace().Zone);
}

TEST(PagePlace, SuggestsFromTheList)
{
    ladovir::PagePlace place;
    place.SetCities(std::string(city_rows::kList));
    EXPECT_EQ(
        nlohmann::json::parse(place.Suggestions("Нов")),
        nlohmann::json::array({city_rows::kNovosibirsk, "Новоалтайск, Алтайский край, Россия"}));
}

} // namespace

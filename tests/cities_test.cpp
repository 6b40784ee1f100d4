// Finding a city in the list by what is typed: the folding of case, "ё" and hyphens, a region
// after a comma, several cities of one name, and the suggestions for names half typed or
// mistyped; of several that share a name, the one far larger than the rest. A few rows in the
// list's form, the most populous first (some with no number of people, as GeoNames has some).
#include "Cities.h"
#include "PlaceTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ladovir::CitySearch;

constexpr std::string_view kList
    = "Новосибирск\tНовосибирская область\tРоссия\tAsia/Novosibirsk\t55.0415\t82.9346\t1612833\n"
      "Киров\tКировская область\tРоссия\tEurope/Kirov\t58.5966\t49.6601\t507155\n"
      "Петропавловск-Камчатский\tКамчатский край\tРоссия\tAsia/Kamchatka\t53.0444\t158.6508\t"
      "187282\n"
      "Новоалтайск\tАлтайский край\tРоссия\tAsia/Barnaul\t53.3949\t83.9442\t74000\n"
      "Берёзовский\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t56.9094\t60.8023\t55000\n"
      "Лесной\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t58.6348\t59.7982\t50000\n"
      "Лесной\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t57.6200\t63.0800\t50000\n"
      "Березовский\tКемеровская область\tРоссия\tAsia/Novokuznetsk\t55.6693\t86.2744\t47000\n"
      "Киров\tКалужская область\tРоссия\tEurope/Moscow\t54.0790\t34.3076\t31000\n"
      "Ключи\tКамчатский край\tРоссия\tAsia/Kamchatka\t56.3167\t160.8500\n"
      "Ключи\tАлтайский край\tРоссия\tAsia/Barnaul\t52.2667\t79.1667\n"
      "Paris\tÎle-de-France\tФранция\tEurope/Paris\t48.8534\t2.3488\t2138551\n";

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
const std::string kNovosibirsk = "Новосибирск, Новосибирская область, Россия";
const std::string kKirovKirov = "Киров, Кировская область, Россия";
const std::string kKirovKaluga = "Киров, Калужская область, Россия";
const std::string kBerezovskySverdlovsk = "Берёзовский, Свердловская область, Россия";
const std::string kBerezovskyKemerovo = "Березовский, Кемеровская область, Россия";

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

TEST(CitySearch, SaysWhatTheFieldShows)
{
    const auto message = [](const char *typed) {
        return ladovir::CitySearchMessage(ladovir::FindCity(kList, typed));
    };
    EXPECT_EQ(message("Новосибирск"), "");
    EXPECT_EQ(message("Березовский"),
              "Городов с этим названием несколько: выберите свой из списка.");
    EXPECT_EQ(message("Киров"), "");
    EXPECT_EQ(ladovir::CitySearchNote(ladovir::FindCity(kList, "Киров")),
              "С тем же названием в списке есть и " + kKirovKaluga
                  + ": чтобы выбрать его, укажите область через запятую.");
    EXPECT_EQ(ladovir::CitySearchNote(ladovir::FindCity(kList, "Новосибирск")), "");
    EXPECT_EQ(message("Ааааааааа"), "Такого города в списке нет.");
    EXPECT_EQ(message("Киро, Россия"),
              "Такого города в списке нет. Похожие: " + kKirovKirov + "; " + kKirovKaluga + ".");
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

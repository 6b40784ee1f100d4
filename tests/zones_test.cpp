// The principal city of a time zone, read from a few lines in the form of tzdata's
// zone1970.tab.
#include "Zones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// The rows hold two readable forms of coordinates: +554521+0373704 is degrees, minutes and
// seconds, +5443+02030 degrees and minutes. The row with +55-037 has degrees alone and must give
// no place. The last row has an empty codes column, no comments and no closing newline, so it must
// be read right up to the end of the text.
constexpr std::string_view kTable
    = "# tz zone descriptions\n"
      "#codes\tcoordinates\tTZ\tcomments\n"
      "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
      "RU\t+5443+02030\tEurope/Kaliningrad\tMSK-01 - Kaliningrad\n"
      "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires\n"
      "XX\t+55-037\tBroken/Coordinates\n"
      "\t+5301+15839\tAsia/Kamchatka";

struct ZoneCase
{
    const char *Name;
    const char *Zone;
    // Empty when no place is expected; Longitude and City are then not looked at.
    std::optional<double> Latitude;
    double Longitude;
    const char *City;
};

class PrincipalCity : public testing::TestWithParam<ZoneCase>
{
};

TEST_P(PrincipalCity, FromTheTable)
{
    const ZoneCase &c = GetParam();
    const std::optional<ladovir::Place> place = ladovir::PrincipalCityIn(kTable, c.Zone);
    // Stops the case when only one side has a value, so that neither the place nor the expected
    // latitude is dereferenced empty below.
    ASSERT_EQ(place.has_value(), c.Latitude.has_value());
    if (!place)
        return;
    EXPECT_NEAR(place->Where.Latitude, *c.Latitude, 1e-9);
    EXPECT_NEAR(place->Where.Longitude, c.Longitude, 1e-9);
    EXPECT_EQ(place->Name, c.City);
    EXPECT_EQ(place->Zone, c.Zone);
}

// Minutes and seconds are added as fractions of a degree: Moscow's latitude is 55 + 0.75 +
// 0.005833 = 55.755833. For a southern or western place the sign covers the whole sum: -3436 is
// -(34 + 0.6) = -34.6, not -34 + 0.6 = -33.4.
INSTANTIATE_TEST_SUITE_P(
    Zones, PrincipalCity,
    testing::Values(ZoneCase {"DegreesMinutesSeconds", "Europe/Moscow",
                              55 + 45 / 60.0 + 21 / 3600.0, 37 + 37 / 60.0 + 4 / 3600.0, "Moscow"},
                    ZoneCase {"DegreesMinutes", "Europe/Kaliningrad", 54 + 43 / 60.0,
                              20 + 30 / 60.0, "Kaliningrad"},
                    ZoneCase {"SouthAndWestAndUnderscores", "America/Argentina/Buenos_Aires",
                              -(34 + 36 / 60.0), -(58 + 27 / 60.0), "Buenos Aires"},
                    ZoneCase {"LastLineWithoutNewline", "Asia/Kamchatka", 53 + 1 / 60.0,
                              158 + 39 / 60.0, "Kamchatka"},
                    ZoneCase {"NotListed", "Etc/UTC", std::nullopt, 0, ""},
                    ZoneCase {"OnlyPartOfAName", "Moscow", std::nullopt, 0, ""},
                    ZoneCase {"BrokenCoordinates", "Broken/Coordinates", std::nullopt, 0, ""}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace

namespace {

TEST(PrincipalCity, NamedAsTheNamesTableNamesIt)
{
    // Kaliningrad is left out of the names, so its name must still come from the zone itself.
    constexpr std::string_view names = "Europe/Moscow\tМосква\nAsia/Kamchatka\tПетропавловск\n";
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "Europe/Moscow", names)->Name, "Москва");
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "Asia/Kamchatka", names)->Name, "Петропавловск");
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "Europe/Kaliningrad", names)->Name, "Kaliningrad");
}

// Old names, as systems and browsers still give them, stand for their zones.
TEST(PrincipalCity, OfAZoneByItsOldName)
{
    constexpr std::string_view names = "Europe/Moscow\tМосква\n";
    // In an L line the current zone comes first and the old name second; the # and Z lines must be
    // passed over.
    constexpr std::string_view links = "# version 2024a\n"
                                       "Z Europe/Moscow 2:30:17 - LMT 1880\n"
                                       "L Europe/Moscow W-SU\n"
                                       "L America/Argentina/Buenos_Aires America/Buenos_Aires\n"
                                       "L Nowhere/Zone Old/Nowhere\n";
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "W-SU", names, links)->Name, "Москва");
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "W-SU", names, links)->Zone, "Europe/Moscow");
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "America/Buenos_Aires", names, links)->Name,
              "Buenos Aires");
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "Europe/Moscow", names, links)->Name, "Москва");
    // A link to a zone the table does not list, a name that is no link, a link line's target.
    for (const char *zone : {"Old/Nowhere", "Europe/Moskva", "Moscow"})
        EXPECT_EQ(ladovir::PrincipalCityIn(kTable, zone, names, links), std::nullopt) << zone;
    // Without the links the old name leads nowhere, though the zone it stands for is in the table.
    EXPECT_EQ(ladovir::PrincipalCityIn(kTable, "W-SU", names), std::nullopt);
}

TEST(ZonesIn, EveryZoneInOrder)
{
    // Broken/Coordinates is listed too, since a zone needs no readable coordinates here. The order
    // is the table's, not alphabetical.
    EXPECT_EQ(ladovir::ZonesIn(kTable),
              (std::vector<std::string_view> {"Europe/Moscow", "Europe/Kaliningrad",
                                              "America/Argentina/Buenos_Aires",
                                              "Broken/Coordinates", "Asia/Kamchatka"}));
}

} // namespace

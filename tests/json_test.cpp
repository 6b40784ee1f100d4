// The answers' JSON writer against nlohmann-json, an independent writer of the same compact
// form: documents built alike from random parts, numbers as places' coordinates are, and edge
// numbers.
#include "Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

using Theirs = nlohmann::ordered_json;

// A string of pieces a text can hold: letters, Cyrillic, quotes, backslashes, control
// characters, a character beyond the Basic Multilingual Plane.
std::string RandomText(std::mt19937 &random)
{
    static const std::vector<std::string> pieces {
        "a",  "Ж",    "ё",    " ",    "\"", "\\", "/", "\n", "\t", "\r", "\b",
        "\f", "\x01", "\x1f", "\x7f", "—",  "🌕",  "«", "»",  "%",  "e",  "0"};
    std::string text;
    for (int i = std::uniform_int_distribution(0, 8)(random); i > 0; --i)
        text += pieces.at(std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random));
    return text;
}

// A coordinate as places have them: degrees with up to six decimals, or minutes and seconds.
double RandomCoordinate(std::mt19937 &random)
{
    if (std::uniform_int_distribution(0, 1)(random) == 0) {
        const int seconds = std::uniform_int_distribution(-180 * 3600, 180 * 3600)(random);
        return seconds / 3600.0;
    }
    const int decimals = std::uniform_int_distribution(0, 6)(random);
    const double scale = std::pow(10.0, decimals);
    const auto units = std::uniform_int_distribution<long long>(
        -180 * static_cast<long long>(scale), 180 * static_cast<long long>(scale))(random);
    return static_cast<double>(units) / scale;
}

// One value built twice, in our writer and in theirs, nested up to `depth`.
void RandomValue(std::mt19937 &random, int depth, ladovir::Json &ours, Theirs &theirs)
{
    switch (std::uniform_int_distribution(0, depth > 0 ? 7 : 5)(random)) {
    case 0:
        ours = nullptr;
        theirs = nullptr;
        return;
    case 1: {
        const bool flag = std::uniform_int_distribution(0, 1)(random) == 1;
        ours = flag;
        theirs = flag;
        return;
    }
    case 2: {
        const auto number = std::uniform_int_distribution<long long>(-1'000'000'000'000,
                                                                     1'000'000'000'000)(random);
        ours = number;
        theirs = number;
        return;
    }
    case 3: {
        const double number = RandomCoordinate(random);
        ours = number;
        theirs = number;
        return;
    }
    case 4:
    case 5: {
        const std::string text = RandomText(random);
        ours = text;
        theirs = text;
        return;
    }
    case 6:
        ours = ladovir::Json::array();
        theirs = Theirs::array();
        for (int i = std::uniform_int_distribution(0, 4)(random); i > 0; --i) {
            ladovir::Json item;
            Theirs their;
            RandomValue(random, depth - 1, item, their);
            ours.push_back(std::move(item));
            theirs.push_back(std::move(their));
        }
        return;
    default:
        ours = ladovir::Json::object();
        theirs = Theirs::object();
        for (int i = std::uniform_int_distribution(0, 4)(random); i > 0; --i) {
            const std::string name = RandomText(random);
            RandomValue(random, depth - 1, ours[name], theirs[name]);
        }
    }
}

TEST(Json, WritesWhatAnIndependentWriterWrites)
{
    std::mt19937 random(20271225);
    for (int i = 0; i < 2000; ++i) {
        ladovir::Json ours;
        Theirs theirs;
        RandomValue(random, 4, ours, theirs);
        ASSERT_EQ(ours.dump(), theirs.dump()) << "document " << i;
    }
}

TEST(Json, NumbersAreTheShortestThatReadBack)
{
    for (const double number :
         {0.0, -0.0, 1.0, -37.0, 55.7522, -0.1278, 0.0001, 0.00012, 1e-5, -2.5e-7, 123456.789, 1e15,
          1e16, 0.1 + 0.2, 1.0 / 3.0, 180.0, -179.999999, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(ladovir::Json(number).dump(), Theirs(number).dump()) << number;
        EXPECT_EQ(std::strtod(ladovir::Json(number).dump().c_str(), nullptr), number) << number;
    }
    EXPECT_EQ(ladovir::Json(std::nan("")).dump(), "null");
}

// Braced lists read as nlohmann-json reads them: pairs of a name and a value are an object.
TEST(Json, BracedListsOfPairsAreObjects)
{
    const ladovir::Json ours {{"a", 1}, {"b", {{"c", nullptr}}}, {"d", {1, 2}}};
    const Theirs theirs {{"a", 1}, {"b", {{"c", nullptr}}}, {"d", {1, 2}}};
    EXPECT_EQ(ours.dump(), theirs.dump());
    EXPECT_EQ(ladovir::Json::array({{"a", 1}}).dump(), Theirs::array({{"a", 1}}).dump());
}

// Text that is not UTF-8, which no answer should hold, is written as U+FFFD rather than passed
// on broken: a byte that begins no character, a surrogate's bytes, a character cut short.
TEST(Json, BytesThatBeginNoCharacterAreReplaced)
{
    const std::string replacement = "\xef\xbf\xbd";
    EXPECT_EQ(ladovir::Json(std::string("a\xff\xd0") + "b").dump(),
              "\"a" + replacement + replacement + "b\"");
    EXPECT_EQ(ladovir::Json(std::string("\xed\xa0\x80")).dump(),
              "\"" + replacement + replacement + replacement + "\"");
    EXPECT_EQ(ladovir::Json(std::string("Ж\xf0\x9f\x8c")).dump(),
              "\"Ж" + replacement + replacement + replacement + "\"");
}

} // namespace

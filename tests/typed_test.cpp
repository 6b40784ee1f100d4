// Dates and years as a person types them, read one way for every face.
#include "Typed.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

using namespace std::chrono;

namespace {

struct ReadingCase
{
    const char *name;
    const char *text;
    std::optional<year_month_day> date;
    const char *problem;
};

class ReadDateTest : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ReadDateTest, ReadsOrSaysWhy)
{
    const ReadingCase &c = GetParam();
    const ladovir::DateReading reading = ladovir::ReadDate(c.text);
    EXPECT_EQ(reading.Date, c.date);
    EXPECT_EQ(reading.Problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ReadDateTest,
    testing::Values(
        ReadingCase {"Full", "19.09.1981", 1981y / 9 / 19, ""},
        ReadingCase {"SingleDigits", "5.3.1990", 1990y / 3 / 5, ""},
        ReadingCase {"FirstYear", "01.01.0001", 1y / 1 / 1, ""},
        ReadingCase {"LeapDay", "29.02.2000", 2000y / 2 / 29, ""},
        ReadingCase {"NoLeapDay", "29.02.1900", std::nullopt, "такой даты нет"},
        ReadingCase {"MonthThirteen", "01.13.1990", std::nullopt, "такой даты нет"},
        ReadingCase {"DayZero", "00.01.1990", std::nullopt, "такой даты нет"},
        ReadingCase {"YearZero", "01.01.0000", std::nullopt, "год должен быть от 1 до 9999"},
        ReadingCase {"YearTenThousand", "01.01.10000", std::nullopt,
                     "год должен быть от 1 до 9999"},
        ReadingCase {"YearTwentySeven", "03.07.0027", 27y / 7 / 3, ""},
        ReadingCase {"TwoDigitYear", "07.03.95", std::nullopt,
                     "год — четырьмя цифрами, например 1995"},
        ReadingCase {"ThreeDigitYear", "3.7.027", std::nullopt,
                     "год — четырьмя цифрами, например 1995"},
        ReadingCase {"OneDigitYear", "1.1.1", std::nullopt,
                     "год — четырьмя цифрами, например 1995"},
        ReadingCase {"IsoOrder", "1981-09-19", std::nullopt, "это не дата"},
        ReadingCase {"Empty", "", std::nullopt, "дата не указана"},
        ReadingCase {"OnlySpaces", "  \t ", std::nullopt, "дата не указана"},
        ReadingCase {"ThreeDigitDay", "019.09.1981", std::nullopt, "это не дата"},
        ReadingCase {"SpacesAround", " 19.09.1981\t", 1981y / 9 / 19, ""},
        ReadingCase {"SpaceInside", "19. 09.1981", std::nullopt, "это не дата"},
        ReadingCase {"SpaceInTheYear", "19.09.19 81", std::nullopt, "это не дата"},
        ReadingCase {"SpaceBeforeTheYear", "19.09. 1981", std::nullopt, "это не дата"},
        ReadingCase {"WithoutDots", "12051990", 1990y / 5 / 12, ""},
        ReadingCase {"WithoutDotsNoSuchDay", "31021993", std::nullopt, "такой даты нет"},
        ReadingCase {"SevenDigits", "1251990", std::nullopt, "это не дата"},
        ReadingCase {"NineDigits", "120519900", std::nullopt, "это не дата"},
        ReadingCase {"FourParts", "19.09.19.81", std::nullopt, "это не дата"},
        ReadingCase {"Sign", "19.09.+1981", std::nullopt, "это не дата"},
        ReadingCase {"TenDigitYear", "19.09.1234567890", std::nullopt, "это не дата"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every day of a few years, written as the window writes it, reads back as itself.
TEST(ReadDate, ReadsBackEveryWrittenDate)
{
    for (const int y : {1, 1900, 2000, 2024, 9999}) {
        for (sys_days d = sys_days {year {y} / 1 / 1}; d <= sys_days {year {y} / 12 / 31};
             d += days {1}) {
            const year_month_day date {d};
            std::array<char, 16> text {};
            std::snprintf(text.data(), text.size(), "%02u.%02u.%04d",
                          static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                          static_cast<int>(date.year()));
            ASSERT_EQ(ladovir::ReadDate(text.data()).Date, date) << text.data();
        }
    }
}

TEST(ReadYear, TakesFourDigitsFromOne)
{
    EXPECT_EQ(ladovir::ReadYear("2027").Year, 2027y);
    EXPECT_EQ(ladovir::ReadYear("0988").Year, 988y);
    EXPECT_EQ(ladovir::ReadYear("9999").Year, 9999y);
    EXPECT_EQ(ladovir::ReadYear("0001").Year, 1y);
    EXPECT_EQ(ladovir::ReadYear(" 2027 ").Year, 2027y);
    for (const char *bad : {"", "0", "0000", "10000", "-1", "+2027", "2027.5", "20 27", "abc"})
        EXPECT_EQ(ladovir::ReadYear(bad).Year, std::nullopt) << bad;
    // A short year is never taken for one of this century or the last.
    for (const char *shortYear : {"1", "27", "95", "027"}) {
        const ladovir::YearReading reading = ladovir::ReadYear(shortYear);
        EXPECT_EQ(reading.Year, std::nullopt) << shortYear;
        EXPECT_EQ(reading.Problem, "год — четырьмя цифрами, например 1995") << shortYear;
    }
}

TEST(ReadBirthDate, RefusesADateStillAhead)
{
    const year_month_day today = 2026y / 12 / 25;
    EXPECT_EQ(ladovir::ReadBirthDate("25.12.2026", today).Date, today);
    const ladovir::DateReading tomorrow = ladovir::ReadBirthDate("26.12.2026", today);
    EXPECT_EQ(tomorrow.Date, std::nullopt);
    EXPECT_EQ(tomorrow.Problem, "дата рождения не может быть в будущем");
    EXPECT_EQ(ladovir::ReadBirthDate("31.02.1990", today).Problem, "такой даты нет");
}

} // namespace

#include "BeautifulDates.h"

#include "Digits.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <utility>

namespace ladovir {

namespace {

// The ways a date's eight digits ДДММГГГГ can please.
struct Digits
{
    unsigned Day;
    unsigned Month;
    bool Mirror;
    bool AsTheYear;
    bool TwoFigures;
};

Digits DigitsOf(std::chrono::year_month_day date)
{
    const auto dayNumber = static_cast<unsigned>(date.day());
    const auto monthNumber = static_cast<unsigned>(date.month());
    const int yearNumber = static_cast<int>(date.year());
    const std::string digits
        = ZeroPadded(dayNumber, 2) + ZeroPadded(monthNumber, 2) + ZeroPadded(yearNumber, 4);
    const auto half = static_cast<std::ptrdiff_t>(digits.size() / 2);
    std::bitset<10> figures;
    for (const char c : digits)
        figures.set(static_cast<std::size_t>(c - '0'));
    return {dayNumber, monthNumber,
            std::equal(digits.begin(), digits.begin() + half, digits.rbegin()),
            static_cast<int>(dayNumber) == yearNumber % 100
                && static_cast<int>(monthNumber) == yearNumber % 10,
            figures.count() <= 2};
}

// The kinds as CrowdPatterns() lists them.
enum Kind : std::size_t { Mirror, YearsOwnDigits, TwoFigures, DayAsMonth, FamilyDay };

// The days of the month that registry offices reported as wanted where the day's number is the
// month's.
constexpr std::array kWantedDayAsMonth {3U, 6U, 8U, 9U, 10U, 11U, 12U};

// The family days reported as wanted, each by its name.
constexpr std::array<std::pair<std::chrono::month_day, std::string_view>, 3> kFamilyDays {{
    {std::chrono::February / 14, "День всех влюблённых"},
    {std::chrono::May / 15, "Международный день семьи"},
    {std::chrono::July / 8, "День семьи, любви и верности"},
}};

} // namespace

Beauty BeautyOf(std::chrono::year_month_day date)
{
    const Digits digits = DigitsOf(date);
    if (digits.Mirror)
        return Beauty::Mirror;
    if (digits.Day == digits.Month || digits.AsTheYear || digits.TwoFigures)
        return Beauty::Beautiful;
    return Beauty::None;
}

const std::vector<CrowdPattern> &CrowdPatterns()
{
    static const std::vector<CrowdPattern> patterns {
        {"зеркальная дата", "зеркальные даты", "12.02.2021, 22.02.2022",
         "на 22.02.2022 почти 7 тысяч пар подали заявление через Госуслуги, больше, чем на любую "
         "дату до того (battime.ru, 22 февраля 2022 г.); госкомитет по делам ЗАГС Челябинской "
         "области: 409 заявлений (argumenti.ru, январь 2022 г.)"},
        {"дата из цифр своего года", "даты из цифр своего года", "26.06.2026, 27.07.2027",
         "управление ЗАГС Москвы: на 26.06.2026 подано более 530 заявлений, больше, чем на любую "
         "другую дату года (ТАСС, 8 октября 2025 г.)"},
        {"дата из двух цифр", "даты из двух цифр", "02.02.2022, 20.02.2020",
         "на 02.02.2022 почти 2 500 заявлений через Госуслуги (battime.ru, 22 февраля 2022 г.)"},
        {"красивая дата", "даты, где число равно месяцу",
         "03.03, 06.06, 08.08, 09.09, 10.10, 11.11, 12.12",
         "управление ЗАГС Москвы: на 6 июня 2026 г. подано более 430 заявлений, на 8 августа — "
         "более 330 (ТАСС, 8 октября 2025 г.); ИА «Амител», 14 января 2026 г.: 03.03, 06.06, "
         "08.08, 09.09, 10.10, 11.11, 12.12"},
        {"семейный праздник", "семейные праздники", "14 февраля, 15 мая, 8 июля",
         "ИА «Амител», 14 января 2026 г.: День семьи 15 мая и День семьи, любви и верности 8 "
         "июля; mosregtoday.ru, 22 января 2026 г.: День всех влюблённых 14 февраля"},
    };
    return patterns;
}

std::optional<CrowdPattern> CrowdOn(std::chrono::year_month_day date, bool holiday)
{
    const Digits digits = DigitsOf(date);
    std::optional<Kind> kind;
    if (digits.Mirror)
        kind = Mirror;
    else if (digits.AsTheYear)
        kind = YearsOwnDigits;
    else if (digits.TwoFigures)
        kind = TwoFigures;
    else if (digits.Day == digits.Month
             && std::find(kWantedDayAsMonth.begin(), kWantedDayAsMonth.end(), digits.Day)
                 != kWantedDayAsMonth.end())
        kind = DayAsMonth;
    const std::chrono::month_day day = date.month() / date.day();
    const auto *const family
        = std::find_if(kFamilyDays.begin(), kFamilyDays.end(),
                       [day](const auto &named) { return named.first == day; });
    if (!kind && family != kFamilyDays.end())
        kind = FamilyDay;
    if (holiday || !kind)
        return std::nullopt;
    CrowdPattern pattern = CrowdPatterns().at(*kind);
    // A family day is said by its own name.
    if (*kind == FamilyDay)
        pattern.Name = family->second;
    return pattern;
}

} // namespace ladovir

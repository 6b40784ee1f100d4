#include "PublicHolidays.h"

#include <algorithm>
#include <array>
#include <span>

namespace ladovir {

namespace {

using namespace std::chrono;

struct Holiday
{
    month_day first;
    month_day last;
    std::string_view name;
};

struct Version
{
    HolidayLaw Law;
    std::span<const Holiday> Holidays;
};

// Each list as its article gives it. The КЗоТ РСФСР, article 65, as the law of 25.09.1992
// № 3543-1 gave it; it was in force by November 1992, when 7 November was its first holiday.
constexpr std::array kLabourLaws1992 {
    Holiday {January / 1, January / 2, "Новый год"},
    Holiday {January / 7, January / 7, "Рождество Христово"},
    Holiday {March / 8, March / 8, "Международный женский день"},
    Holiday {May / 1, May / 2, "Праздник Весны и Труда"},
    Holiday {May / 9, May / 9, "День Победы"},
    Holiday {June / 12, June / 12,
             "День принятия Декларации о государственном суверенитете Российской Федерации"},
    Holiday {November / 7, November / 7,
             "Годовщина Великой Октябрьской социалистической революции"},
};
// The Labour Code, article 112, as it came into force on 1 February 2002.
constexpr std::array kLabourCode2002 {
    Holiday {January / 1, January / 2, "Новый год"},
    Holiday {January / 7, January / 7, "Рождество Христово"},
    Holiday {February / 23, February / 23, "День защитника Отечества"},
    Holiday {March / 8, March / 8, "Международный женский день"},
    Holiday {May / 1, May / 2, "Праздник Весны и Труда"},
    Holiday {May / 9, May / 9, "День Победы"},
    Holiday {June / 12, June / 12, "День России"},
    Holiday {November / 7, November / 7, "День согласия и примирения"},
};
// As the law of 29.12.2004 № 201-ФЗ gave it from 2005.
constexpr std::array kLabourCode2005 {
    Holiday {January / 1, January / 5, "новогодние каникулы"},
    Holiday {January / 7, January / 7, "Рождество Христово"},
    Holiday {February / 23, February / 23, "День защитника Отечества"},
    Holiday {March / 8, March / 8, "Международный женский день"},
    Holiday {May / 1, May / 1, "Праздник Весны и Труда"},
    Holiday {May / 9, May / 9, "День Победы"},
    Holiday {June / 12, June / 12, "День России"},
    Holiday {November / 4, November / 4, "День народного единства"},
};
// As the law of 23.04.2012 № 35-ФЗ gives it from 2013: the New Year holidays of 1 to 6 and
// 8 January among them.
constexpr std::array kLabourCode2013 {
    Holiday {January / 1, January / 6, "новогодние каникулы"},
    Holiday {January / 7, January / 7, "Рождество Христово"},
    Holiday {January / 8, January / 8, "новогодние каникулы"},
    Holiday {February / 23, February / 23, "День защитника Отечества"},
    Holiday {March / 8, March / 8, "Международный женский день"},
    Holiday {May / 1, May / 1, "Праздник Весны и Труда"},
    Holiday {May / 9, May / 9, "День Победы"},
    Holiday {June / 12, June / 12, "День России"},
    Holiday {November / 4, November / 4, "День народного единства"},
};

// clang-format off
constexpr std::array kVersions {
    Version {{1992y / November / 1, "статья 65 КЗоТ РСФСР (ред. Закона РФ от 25.09.1992 № 3543-1)", false, false}, kLabourLaws1992},
    Version {{2002y / February / 1, "статья 112 Трудового кодекса РФ (первоначальная ред.)", true, false}, kLabourCode2002},
    Version {{2005y / January / 1, "статья 112 Трудового кодекса РФ (ред. Федерального закона от 29.12.2004 № 201-ФЗ)", true, false}, kLabourCode2005},
    Version {{2013y / January / 1, "статья 112 Трудового кодекса РФ (ред. Федерального закона от 23.04.2012 № 35-ФЗ)", true, true}, kLabourCode2013},
};
// clang-format on

const Version *VersionOn(year_month_day date)
{
    const auto *const after = std::find_if(kVersions.begin(), kVersions.end(),
                                           [date](const Version &v) { return v.Law.From > date; });
    return after == kVersions.begin() ? nullptr : std::prev(after);
}

} // namespace

std::optional<HolidayLaw> HolidayLawOn(year_month_day date)
{
    const Version *const version = VersionOn(date);
    return version != nullptr ? std::optional {version->Law} : std::nullopt;
}

std::vector<HolidayLaw> HolidayLaws()
{
    std::vector<HolidayLaw> laws(kVersions.size());
    std::transform(kVersions.begin(), kVersions.end(), laws.begin(),
                   [](const Version &version) { return version.Law; });
    return laws;
}

std::string_view PublicHoliday(year_month_day date)
{
    const Version *const version = VersionOn(date);
    if (version == nullptr)
        return {};
    const month_day day = date.month() / date.day();
    const auto found
        = std::find_if(version->Holidays.begin(), version->Holidays.end(),
                       [day](const Holiday &h) { return h.first <= day && day <= h.last; });
    return found == version->Holidays.end() ? std::string_view {} : found->name;
}

} // namespace ladovir

#include "Report.h"

#include "BeautifulDates.h"
#include "ChurchCalendar.h"
#include "DayCard.h"
#include "DaysOff.h"
#include "Digits.h"
#include "PublicHolidays.h"
#include "Registry.h"
#include "SkyTexts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace ladovir {

namespace {

using namespace std::chrono;

// Indexed by weekday::c_encoding(), which starts on Sunday.
constexpr std::array<std::string_view, 7> kWeekdays {
    "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота",
};

// The first date on or after `today` that falls in `wanted` of a year, with the day of the
// month that the year gives it.
template<typename DayOfYear>
year_month_day NextOccurrence(year_month_day today, month wanted, DayOfYear dayIn)
{
    year_month_day date = today.year() / wanted / dayIn(today.year() / wanted);
    if (sys_days {date} < sys_days {today}) {
        const year_month next = (today.year() + years {1}) / wanted;
        date = next / dayIn(next);
    }
    return date;
}

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

// "1 + 9 + 8 + 1 = 19 → 10 → 1": the terms, their sum, and each reduction that led from the
// sum to `reduced`.
std::string SumText(std::initializer_list<std::int32_t> terms, std::int32_t reduced)
{
    std::string text;
    std::int32_t sum = 0;
    for (const std::int32_t term : terms) {
        if (!text.empty())
            text += " + ";
        text += Number(term);
        sum += term;
    }
    text += " = " + Number(sum);
    while (sum > 9 && sum != reduced) {
        sum = ReduceDigits(sum);
        text += " → " + Number(sum);
    }
    return text;
}

} // namespace

std::string PersonWorkingText(std::string_view who, const DateWorking &w)
{
    return std::string(who) + ", " + BirthDateText(w) + ": "
        + SumText({w.DayTens, w.DayUnits}, w.DaySum) + "; "
        + SumText({w.MonthTens, w.MonthUnits}, w.MonthSum) + "; "
        + SumText({w.YearThousands, w.YearHundreds, w.YearTens, w.YearUnits}, w.YearSum) + "; "
        + SumText({w.DaySum, w.MonthSum, w.YearSum}, w.PersonalNumber);
}

std::string CoupleNumberText(const CalcState &state)
{
    return SumText({state.BrideNumber, state.GroomNumber}, state.CoupleNumber);
}

std::vector<FavourableLine> FavourableLines(const CalcState &couple, const Setting &setting)
{
    const year_month_day today = setting.Today();
    const std::int32_t number = couple.CoupleNumber;
    std::vector<FavourableLine> lines;
    for (std::size_t i = 0; i < couple.ResultLines.size(); ++i) {
        if (couple.ResultLines[i].empty())
            continue;
        const auto *const name
            = std::find(MonthNames.begin(), MonthNames.end(), couple.GroomMonths[i]);
        const month wanted {static_cast<unsigned>(name - MonthNames.begin() + 1)};
        const auto firstDay = [number](year_month) { return day {static_cast<unsigned>(number)}; };
        const auto secondDay = [number](year_month ym) { return SecondDay(ym, number); };
        if (setting.ChosenYear) {
            const year_month inYear = *setting.ChosenYear / wanted;
            lines.push_back(
                {couple.ResultLines[i], {inYear / firstDay(inYear), inYear / secondDay(inYear)}});
        } else {
            // After the first day has passed this year, the second may still come before the
            // first comes again: the two are told in the order of time.
            std::array dates {NextOccurrence(today, wanted, firstDay),
                              NextOccurrence(today, wanted, secondDay)};
            std::sort(dates.begin(), dates.end());
            lines.push_back({couple.ResultLines[i], dates});
        }
        // As the card says it; a date beyond the last year is only said to fall there.
        FavourableLine &line = lines.back();
        for (std::size_t d = 0; d < line.Dates.size(); ++d)
            line.Soon[d] = InRange(line.Dates[d]) && TooSoonToFile(line.Dates[d], today);
    }
    return lines;
}

std::vector<year_month_day> FavourableDates(const CalcState &couple, const Setting &setting)
{
    std::vector<year_month_day> dates;
    for (const FavourableLine &line : FavourableLines(couple, setting))
        std::copy_if(line.Dates.begin(), line.Dates.end(), std::back_inserter(dates), InRange);
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::string DayOfMonthText(year_month_day date)
{
    const unsigned monthIndex = static_cast<unsigned>(date.month()) - 1;
    return Number(static_cast<std::int32_t>(static_cast<unsigned>(date.day()))) + " "
        + std::string(kMonthWords.at(monthIndex).OfDay);
}

std::string DayMonthYearText(year_month_day date)
{
    return DayOfMonthText(date) + " " + Number(static_cast<int>(date.year())) + " г.";
}

namespace {

// "28 июля — после 9999 г.": a date past the program's last year, said only to fall there.
std::string BeyondText(year_month_day date)
{
    return DayOfMonthText(date) + " — после " + Number(static_cast<int>(kLastYear)) + " г.";
}

std::string DateOrBeyondText(year_month_day date, const DateWriter &write)
{
    return InRange(date) ? write(date) : BeyondText(date);
}

} // namespace

std::string DateText(year_month_day date)
{
    std::string text = DayMonthYearText(date) + ", "
        + std::string(kWeekdays.at(weekday {sys_days {date}}.c_encoding()));
    if (const std::string_view holiday = PublicHoliday(date); !holiday.empty())
        text += ", " + std::string(holiday);
    if (const std::string moved = DayOffText(date); !moved.empty())
        text += ", " + moved;
    if (const std::string_view beautiful = BeautifulDate(date); !beautiful.empty())
        text += ", " + std::string(beautiful);
    return text;
}

namespace {

std::string DayOffTextOf(year_month_day date, const DayOff &off)
{
    if (off.MovedFrom) {
        const year_month_day from = date.year() / off.MovedFrom->month() / off.MovedFrom->day();
        return "выходной (перенос с " + DayOfMonthText(from) + ")";
    }
    if (off.WorkingWeekend)
        return weekday {sys_days {date}} == Saturday ? "рабочая суббота" : "рабочее воскресенье";
    if (off.NonWorkingBy)
        return "нерабочий день по указу Президента РФ " + std::string(*off.NonWorkingBy);
    return {};
}

// "переносы выходных на 2027 год по постановлению правительства не учтены", or as a sentence
// begins it, "Переносы …".
std::string NotCountedText(year y, bool sentence = false)
{
    return std::string(sentence ? "Переносы" : "переносы") + " выходных на "
        + Number(static_cast<int>(y)) + " год по постановлению правительства не учтены";
}

} // namespace

std::string DayOffText(year_month_day date)
{
    return DayOffTextOf(date, DayOffOn(date));
}

std::string GuestsText(year_month_day date)
{
    const DayOff off = DayOffOn(date);
    if (!HolidayLawOn(date))
        return std::string(off.Off ? "выходной" : "будний день") + "; праздничные дни на "
            + Number(static_cast<int>(date.year())) + " год здесь не известны";
    std::string text = DayOffTextOf(date, off);
    if (text.empty())
        text = !off.Off                   ? "рабочий день"
            : PublicHoliday(date).empty() ? "выходной"
                                          : "выходной, праздничный день";
    if (!DecreeFor(date.year()))
        text += "; " + NotCountedText(date.year());
    return text;
}

std::string MovesNote(year y)
{
    if (const std::optional<std::string_view> decree = DecreeFor(y))
        return "Выходные перенесены по постановлению Правительства РФ " + std::string(*decree);
    return NotCountedText(y, true);
}

std::string HolidayLawsText()
{
    const std::vector<HolidayLaw> laws = HolidayLaws();
    std::string text = "по закону, действовавшему в тот день: ";
    for (const HolidayLaw &law : laws)
        text += "с " + DayMonthYearText(law.From) + " — " + std::string(law.Source) + "; ";
    return text + "до " + DayMonthYearText(laws.front().From) + " они здесь не известны";
}

std::string WeekendMovesText()
{
    const std::vector<HolidayLaw> laws = HolidayLaws();
    const auto since = [&laws](bool HolidayLaw::*flag) {
        return DayMonthYearText(
            std::find_if(laws.begin(), laws.end(), [flag](const HolidayLaw &law) {
                return law.*flag;
            })->From);
    };
    const DecreeYears known = KnownDecreeYears();
    return "выходной, совпавший с праздником, переносится на следующий рабочий день с "
        + since(&HolidayLaw::MovesWeekendHolidays)
        + " (часть вторая статьи 112 Трудового кодекса РФ), а с "
        + since(&HolidayLaw::KeepsNewYearMoves)
        + " — кроме совпавших с праздниками 1–8 января: их переносит правительство; переносы "
          "по постановлениям Правительства РФ учтены на "
        + Number(static_cast<int>(known.First)) + "–" + Number(static_cast<int>(known.Last))
        + " годы";
}

std::string HolidaysNote()
{
    return "Праздники — нерабочие праздничные дни " + HolidayLawsText() + "; " + WeekendMovesText()
        + ".";
}

std::string_view BeautifulDate(year_month_day date)
{
    switch (BeautyOf(date)) {
    case Beauty::Mirror:
        return "зеркальная дата";
    case Beauty::Beautiful:
        return "красивая дата";
    case Beauty::None:
        break;
    }
    return {};
}

std::string CrowdedText(year_month_day date)
{
    const std::string_view beautiful = BeautifulDate(date);
    if (beautiful.empty())
        return {};
    const year_month_day opens = RegistryTermFor(date).Earliest;
    const std::string from = InRange(opens) ? " (с " + TypedDateText(opens) + ")" : "";
    return std::string(beautiful)
        + ": много желающих — заявления на неё подают в первое же утро, когда это можно" + from
        + ", и в сам день ЗАГС может быть переполнен";
}

MoonDay MoonAtThePlace(year_month_day date, const Setting &setting)
{
    return MoonOn(date, setting.Offset, setting.Place.Where);
}

SunDay SunAtThePlace(year_month_day date, const Setting &setting)
{
    return SunOn(date, setting.Offset, setting.Place.Where);
}

std::string SkyText(const MoonDay &moon, const SunDay &sun)
{
    const std::string sunText = SunText(sun);
    return MoonText(moon) + (sunText.empty() ? "" : ", " + sunText);
}

std::string SkyDateText(year_month_day date, const Setting &setting)
{
    return DateText(date) + ", "
        + SkyText(MoonAtThePlace(date, setting), SunAtThePlace(date, setting));
}

std::string ChurchSkyDateText(year_month_day date, const Setting &setting)
{
    return ChurchDateText(date) + ", "
        + SkyText(MoonAtThePlace(date, setting), SunAtThePlace(date, setting));
}

std::string ChurchStatusText(year_month_day date)
{
    return ChurchStatusText(WeddingBan(date));
}

std::string ChurchStatusText(const std::optional<std::string> &ban)
{
    return ban ? ", венчание не совершается (" + *ban + ")" : ", венчание совершается";
}

std::string ChurchDateText(year_month_day date)
{
    return DateText(date) + ChurchStatusText(date);
}

std::string DatesText(const FavourableLine &line, std::string_view separator,
                      const DateWriter &write)
{
    const auto dated = [&](std::size_t d) {
        const std::string text = DateOrBeyondText(line.Dates.at(d), write);
        return line.Soon.at(d) ? text + " — " + kSoonText : text;
    };
    return dated(0) + std::string(separator) + dated(1);
}

std::vector<std::string> BeyondTexts(const FavourableLine &line)
{
    std::vector<std::string> texts;
    for (const year_month_day date : line.Dates)
        if (!InRange(date))
            texts.push_back(BeyondText(date));
    return texts;
}

std::string LineWithDatesText(const FavourableLine &line, const DateWriter &write)
{
    return line.Text + ": " + DatesText(line, "; ", write);
}

std::string BirthDateText(const DateWorking &working)
{
    return working.DayText + "." + working.MonthText + "." + working.YearText;
}

std::string TypedDateText(year_month_day date)
{
    return BirthDateText(WorkingOf(date));
}

std::string WorkingText(const CalcState &state)
{
    return PersonWorkingText("Невеста", state.BrideWorking()) + "\n"
        + PersonWorkingText("Жених", state.GroomWorking()) + "\n"
        + "Число пары: " + CoupleNumberText(state);
}

} // namespace ladovir

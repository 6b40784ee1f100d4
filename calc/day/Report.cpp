#include "Report.h"

#include "Registry.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace ladovir {

namespace {

using namespace std::chrono;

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

DateWriter PlainDates(const PlaceLaw &law)
{
    return [law](year_month_day date) { return DateText(date, law); };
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

std::string WorkingText(const CalcState &state)
{
    return PersonWorkingText("Невеста", state.BrideWorking()) + "\n"
        + PersonWorkingText("Жених", state.GroomWorking()) + "\n"
        + "Число пары: " + CoupleNumberText(state);
}

} // namespace ladovir

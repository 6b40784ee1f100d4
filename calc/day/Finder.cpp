#include "Finder.h"

#include "BeautifulDates.h"
#include "CalendarWords.h"
#include "ChurchCalendar.h"
#include "DaysOff.h"
#include "Digits.h"
#include "Folding.h"
#include "Plural.h"
#include "Registry.h"
#include "Report.h"
#include "Texts.h"
#include "Typed.h"
#include "YearPlan.h"

#include <algorithm>
#include <array>
#include <functional>

namespace ladovir {

namespace {

using namespace std::chrono;

// A day of the week as the finder names it when none are found, from Monday.
struct WeekdayWords
{
    const char *NoneOf;
    const char *Many;
    const char *Every;
};
constexpr std::array<WeekdayWords, 7> kWeekdayWords {{
    {"Ни одного понедельника", "понедельников", "по понедельникам"},
    {"Ни одного вторника", "вторников", "по вторникам"},
    {"Ни одной среды", "сред", "по средам"},
    {"Ни одного четверга", "четвергов", "по четвергам"},
    {"Ни одной пятницы", "пятниц", "по пятницам"},
    {"Ни одной субботы", "суббот", "по субботам"},
    {"Ни одного воскресенья", "воскресений", "по воскресеньям"},
}};

std::size_t WeekIndex(weekday day)
{
    return day.iso_encoding() - 1;
}

struct Season
{
    const char *Name;
    std::array<month, 3> Months;
};
constexpr std::array<Season, 4> kSeasons {{
    {kSeasonNames[0], {December, January, February}},
    {kSeasonNames[1], {March, April, May}},
    {kSeasonNames[2], {June, July, August}},
    {kSeasonNames[3], {September, October, November}},
}};

template<typename Item, typename Items> bool AnyOrIn(const Items &items, Item item)
{
    return items.empty() || std::find(items.begin(), items.end(), item) != items.end();
}

// The favourable days of the span, in date order.
std::vector<year_month_day> FavourableDaysIn(const CalcState &couple, const Setting &setting,
                                             const FindSpan &span)
{
    std::vector<year_month_day> days;
    for (year y = span.From; y <= span.To; ++y)
        for (const year_month_day date : FavourableDaysOf(couple, setting, y))
            if ((!span.NotBefore || date >= *span.NotBefore)
                && (!span.Before || date < *span.Before))
                days.push_back(date);
    return days;
}

// Each condition the filter sets, by the name a face gives it, and the filter without it.
struct Relaxed
{
    std::string Name;
    FindFilter Without;
};
std::vector<Relaxed> Relaxations(const FindFilter &filter)
{
    std::vector<Relaxed> relaxed;
    const auto without = [&](const char *name, const std::function<void(FindFilter &)> &drop) {
        FindFilter f = filter;
        drop(f);
        relaxed.push_back({name, f});
    };
    if (filter.ChurchWeds)
        without(kFinderChurchLabel, [](FindFilter &f) { f.ChurchWeds = false; });
    if (filter.DayOff)
        without(kFinderDayOffLabel, [](FindFilter &f) { f.DayOff = false; });
    if (!filter.Months.empty())
        without("месяцы", [](FindFilter &f) { f.Months.clear(); });
    if (filter.NotCrowded)
        without(kFinderNotCrowdedLabel, [](FindFilter &f) { f.NotCrowded = false; });
    if (filter.Term != FindFilter::Filing::Any)
        without(filter.Term == FindFilter::Filing::Open ? kFinderFilingOpen : kFinderNotTooLate,
                [](FindFilter &f) { f.Term = FindFilter::Filing::Any; });
    return relaxed;
}

// Why the conditions can never hold together, where they cannot: "по субботам венчание не
// совершается", "у этой пары нет благоприятных дней летом: её месяцы — сентябрь"; else
// nothing.
std::string NeverText(const FindFilter &filter, const std::vector<year_month_day> &candidates)
{
    std::vector<std::string> reasons;
    if (filter.ChurchWeds && !filter.Weekdays.empty()
        && std::all_of(filter.Weekdays.begin(), filter.Weekdays.end(), NeverWedsOn)) {
        std::vector<std::string> days;
        for (std::size_t i = 0; i < kWeekdayWords.size(); ++i)
            if (std::find(filter.Weekdays.begin(), filter.Weekdays.end(),
                          weekday {static_cast<unsigned>((i + 1) % 7)})
                != filter.Weekdays.end())
                days.emplace_back(kWeekdayWords.at(i).Every);
        reasons.push_back(ListText(days) + " венчание не совершается");
    }
    std::vector<unsigned> months;
    for (const year_month_day date : candidates)
        if (const auto m = static_cast<unsigned>(date.month());
            std::find(months.begin(), months.end(), m) == months.end())
            months.push_back(m);
    std::sort(months.begin(), months.end());
    if (!filter.Months.empty() && !months.empty()
        && std::none_of(months.begin(), months.end(),
                        [&](unsigned m) { return AnyOrIn(filter.Months, month {m}); })) {
        const auto sorted = [](std::vector<month> list) {
            std::sort(list.begin(), list.end());
            return list;
        };
        std::string when = filter.Months.size() == 1
            ? std::string(kMonthWords.at(static_cast<unsigned>(filter.Months.front()) - 1).In)
            : "в эти месяцы";
        for (std::size_t i = 0; i < kSeasons.size(); ++i)
            if (sorted({kSeasons.at(i).Months.begin(), kSeasons.at(i).Months.end()})
                == sorted(filter.Months))
                when = kSeasonWhen.at(i);
        std::vector<std::string> names;
        names.reserve(months.size());
        for (const unsigned m : months)
            names.emplace_back(MonthNames.at(m - 1));
        reasons.push_back("у этой пары нет благоприятных дней " + when + ": её месяцы — "
                          + ListText(names));
    }
    std::string text;
    for (const std::string &reason : reasons)
        text += (text.empty() ? "" : "; ") + reason;
    return text;
}

// "Ни одной субботы за 5 лет; пятниц — 2; без условия «венчание совершается» — 3".
std::string NoneText(const FindFilter &filter, const std::vector<year_month_day> &candidates,
                     year_month_day today, const std::string &span, const PlaceLaw &law)
{
    const auto count = [&](const FindFilter &f, const std::function<bool(year_month_day)> &also) {
        return std::count_if(candidates.begin(), candidates.end(),
                             [&](year_month_day d) { return also(d) && Meets(f, d, today, law); });
    };
    const auto always = [](year_month_day) { return true; };
    std::string text = filter.Weekdays.size() == 1
        ? kWeekdayWords.at(WeekIndex(filter.Weekdays.front())).NoneOf
        : "Ни одного такого дня";
    text += " за " + span;
    if (const std::string never = NeverText(filter, candidates); !never.empty())
        text += " — " + never;
    std::vector<std::string> hints;
    if (!filter.Weekdays.empty()) {
        FindFilter anyDay = filter;
        anyDay.Weekdays.clear();
        std::string others;
        for (unsigned i = 1; i <= 7; ++i) {
            const weekday day {i % 7};
            if (AnyOrIn(filter.Weekdays, day))
                continue;
            const auto on = [day](year_month_day d) { return weekday {sys_days {d}} == day; };
            if (const auto n = count(anyDay, on); n > 0)
                others += (others.empty() ? "" : ", ") + std::string(kWeekdayWords.at(i - 1).Many)
                    + " — " + std::to_string(n);
        }
        if (!others.empty())
            hints.push_back(others);
    }
    for (const Relaxed &relaxed : Relaxations(filter))
        if (const auto n = count(relaxed.Without, always); n > 0)
            hints.push_back("без условия «" + relaxed.Name + "» — " + std::to_string(n));
    for (const std::string &hint : hints)
        text += "; " + hint;
    return text;
}

} // namespace

SpanReading ReadSpan(std::string_view from, std::string_view to, year_month_day today)
{
    const auto wrong = [](const YearReading &reading, const char *which) -> SpanReading {
        return {std::nullopt,
                std::string("Год ") + which + " поиска указан неверно: " + YearProblemText(reading)
                    + "."};
    };
    const bool fromGiven = !Trimmed(from).empty();
    const bool toGiven = !Trimmed(to).empty();
    FindSpan span {std::clamp(today.year(), kFirstYear, kLastYear), kLastYear, today, std::nullopt};
    if (fromGiven) {
        const YearReading first = ReadYear(from);
        if (!first.Year)
            return wrong(first, "начала");
        span = {*first.Year, std::min(*first.Year + years {4}, kLastYear), std::nullopt,
                std::nullopt};
    } else if (!toGiven) {
        // Five years to the day; 29 February's fifth anniversary falls on 1 March.
        const year_month_day ahead = today + years {5};
        if (ahead.year() <= kLastYear) {
            span.To = ahead.year();
            span.Before = ahead.ok() ? ahead : ahead.year() / March / 1;
        }
    }
    if (toGiven) {
        const YearReading last = ReadYear(to);
        if (!last.Year)
            return wrong(last, "конца");
        span.To = *last.Year;
    }
    if (span.To < span.From)
        return {std::nullopt,
                "Год конца поиска, " + std::to_string(static_cast<int>(span.To))
                    + ", раньше года его начала, " + std::to_string(static_cast<int>(span.From))
                    + "."};
    return {span, {}};
}

bool Meets(const FindFilter &filter, year_month_day date, year_month_day today, const PlaceLaw &law)
{
    if (!AnyOrIn(filter.Weekdays, weekday {sys_days {date}})
        || !AnyOrIn(filter.Months, date.month()))
        return false;
    if ((filter.ChurchWeds && WeddingBan(date)) || (filter.DayOff && !DayOffOn(date, law).Off)
        || (filter.NotCrowded && BeautyOf(date) != Beauty::None))
        return false;
    const RegistryTerm term = RegistryTermFor(date);
    switch (filter.Term) {
    case FindFilter::Filing::Any:
        return true;
    case FindFilter::Filing::Open:
        return term.Earliest <= today && today <= term.Latest;
    case FindFilter::Filing::NotClosed:
        return today <= term.Latest;
    }
    return true;
}

std::string FilterUnknownAt(const FindFilter &filter, const PlaceLaw &law)
{
    if (law.Russia)
        return {};
    std::vector<std::string> unknown;
    if (filter.DayOff)
        unknown.push_back(std::string("«") + kFinderDayOffLabel + "»");
    if (filter.Term != FindFilter::Filing::Any)
        unknown.push_back(
            std::string("«")
            + (filter.Term == FindFilter::Filing::Open ? kFinderFilingOpen : kFinderNotTooLate)
            + "»");
    if (unknown.empty())
        return {};
    return AbroadText() + ", поэтому " + (unknown.size() == 1 ? "условие " : "условия ")
        + ListText(unknown) + " здесь не проверить";
}

Found FindDays(const CalcState &couple, const Setting &setting, const FindSpan &span,
               const FindFilter &filter)
{
    Found found;
    const PlaceLaw law = setting.Law();
    if (found.Text = FilterUnknownAt(filter, law); !found.Text.empty())
        return found;
    const year_month_day today = setting.Today();
    const std::vector<year_month_day> candidates = FavourableDaysIn(couple, setting, span);
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(found.Days),
                 [&](year_month_day d) { return Meets(filter, d, today, law); });
    // The years searched: five to the day from today, else every year touched.
    const int length = span.Before && span.NotBefore
        ? static_cast<int>(span.Before->year()) - static_cast<int>(span.NotBefore->year())
        : static_cast<int>(span.To) - static_cast<int>(span.From) + 1;
    const std::string spanText = CountText(length, "год", "года", "лет");
    const std::string years = length == 1 ? std::to_string(static_cast<int>(span.From))
                                          : std::to_string(static_cast<int>(span.From)) + "–"
            + std::to_string(static_cast<int>(span.To));
    found.Text = found.Days.empty()
        ? NoneText(filter, candidates, today, spanText, law)
        : CountText(static_cast<long long>(found.Days.size()), "день", "дня", "дней") + " за "
            + spanText + ", " + years;
    return found;
}

std::optional<weekday> WeekdayNamed(std::string_view name)
{
    const std::u32string typed = Folded(name);
    for (std::size_t i = 0; i < kWeekdayHeads.size(); ++i)
        if (typed == Folded(kWeekdayHeads.at(i).Name))
            return weekday {static_cast<unsigned>((i + 1) % 7)};
    return std::nullopt;
}

std::optional<std::vector<month>> MonthsNamed(std::string_view name)
{
    const std::u32string typed = Folded(name);
    for (const Season &season : kSeasons)
        if (typed == Folded(season.Name))
            return std::vector<month>(season.Months.begin(), season.Months.end());
    for (unsigned m = 1; m <= 12; ++m) {
        if (typed == Folded(MonthNames.at(m - 1)) || typed == Folded(kMonthWords.at(m - 1).Heading)
            || Trimmed(name) == std::to_string(m) || Trimmed(name) == ZeroPadded(m, 2))
            return std::vector<month> {month {m}};
    }
    return std::nullopt;
}

} // namespace ladovir

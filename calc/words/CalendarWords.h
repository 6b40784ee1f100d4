#pragma once

#include <array>
#include <string_view>

namespace ladovir {

// Each month's name as a day of the month takes it, in the genitive ("3 июля"), as a calendar
// heads the month ("Июль"), and as a time is said to fall in it ("в июле"); month m is
// kMonthWords[m - 1].
struct MonthWords
{
    std::string_view OfDay;
    std::string_view Heading;
    std::string_view In;
};
inline constexpr std::array<MonthWords, 12> kMonthWords {{
    {"января", "Январь", "в январе"},
    {"февраля", "Февраль", "в феврале"},
    {"марта", "Март", "в марте"},
    {"апреля", "Апрель", "в апреле"},
    {"мая", "Май", "в мае"},
    {"июня", "Июнь", "в июне"},
    {"июля", "Июль", "в июле"},
    {"августа", "Август", "в августе"},
    {"сентября", "Сентябрь", "в сентябре"},
    {"октября", "Октябрь", "в октябре"},
    {"ноября", "Ноябрь", "в ноябре"},
    {"декабря", "Декабрь", "в декабре"},
}};

// The words of the couple's calendar that every face shows alike: the week's heads, the
// legend, the Moon's phases, and the notes said once beside the days.

// The week's heads of a month, from Monday; Saturday's and Sunday's are printed red.
struct WeekdayHead
{
    const char *Name;
    bool Red;
};
inline constexpr std::array<WeekdayHead, 7> kWeekdayHeads {{
    {"пн", false},
    {"вт", false},
    {"ср", false},
    {"чт", false},
    {"пт", false},
    {"сб", true},
    {"вс", true},
}};

// The legend of the marks, and what the calendar does not show.
inline constexpr const char *kFavourableLegend = "благоприятный для свадьбы день";
inline constexpr const char *kChurchWeddingLegend
    = "благоприятный день, в который совершается венчание";
inline constexpr const char *kRedLegend = "выходные и праздничные дни";
// The couple's shortlist, where a face marks and lists its days in the year shown; a day's
// text then begins by saying so.
inline constexpr const char *kShortlistLegend = "дни из моего списка";
inline constexpr const char *kShortlistedDayPrefix = "В моём списке. ";
// A day the finder found, where a face marks them in the year shown while it looks.
inline constexpr const char *kFoundDayPrefix = "Найден подбором. ";
inline constexpr const char *kNotShownNote
    = "Престольные праздники храмов не показаны: уточните дату венчания в своём храме.";

// The phases' names, and the marks that a calendar gives their days.
inline constexpr std::array<const char *, 4> kPhaseNames {"новолуние", "первая четверть",
                                                          "полнолуние", "последняя четверть"};
inline constexpr std::array<const char *, 4> kPhaseSymbols {"●", "◐", "○", "◑"};
// The same in light ink on a dark ground, where the ink marks the Moon's lit part: each
// phase's complement, or the new moon would read as a bright full one.
inline constexpr std::array<const char *, 4> kPhaseSymbolsOnDark {"○", "◑", "●", "◐"};

// Said once wherever the Church's days are shown.
inline constexpr const char *kParishNote
    = "Престольные праздники храмов не учтены: уточните дату венчания в своём храме.";

// What every word on the registry office's term ends with.
inline constexpr const char *kAskYourOffice = "сроки и свободное время уточните в своём ЗАГСе";

// What a line's date says of itself when it is less than a month away.
inline constexpr const char *kSoonText = "до неё меньше месяца";

// The calendar file's summary of a favourable day.
inline constexpr const char *kFavourableEventSummary = "Благоприятный день для свадьбы";

// The calendar file's PRODID.
inline constexpr const char *kCalendarProduct = "-//Zvezdoslov//Ladovir//RU";

} // namespace ladovir

// The page's way into the core (its calls listed in binding.json, the lines' own in Lines.cpp):
// the typed dates and year in
// (no year: a null pointer), the JSON answer or the calendar file out; the tables of places
// and the browser's time zone; and the place of the wedding, chosen from the city list
// (PagePlace), told in the browser's clock or its zone's. The page's texts are not here: the
// site's build takes them from the core (Texts.cpp), so the page never downloads them twice.
#include "Answer.h"
#include "PagePlace.h"

#include <cmath>
#include <emscripten.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Lives until the next call; the page copies it into a string of its own at once.
std::string Reply;

// A named zone's offset, where it is not the browser's own: its wall clock at that instant,
// read back as if it were universal time. The formatter is made once for each zone, and an
// hour whose first and last seconds have one offset keeps it for every instant asked within it
// (no zone changes its clock twice in an hour), so that a year asks the formatter for a few
// hundred hours rather than thousands of instants. The hours kept are let go past a bound.
// clang-format off
EM_JS(double, ZoneUtcOffset, (const char *zone, double unixSeconds), {
    const name = UTF8ToString(zone);
    const zones = globalThis.ladovirZones || (globalThis.ladovirZones = new Map());
    if (!zones.has(name))
        zones.set(name, {hours: new Map(), format: new Intl.DateTimeFormat("en-US", {timeZone: name,
            hourCycle: "h23", era: "short", year: "numeric", month: "numeric", day: "numeric",
            hour: "numeric", minute: "numeric", second: "numeric"})});
    const {hours, format} = zones.get(name);
    const offsetAt = (seconds) => {
        const instant = new Date(seconds * 1000);
        const parts = {};
        for (const part of format.formatToParts(instant))
            parts[part.type] = part.value;
        // The year before the first is 1 BC on the formatter's clock, the year 0 on ours.
        const year = parts.era === "BC" ? 1 - Number(parts.year) : Number(parts.year);
        const wall = new Date(0);
        wall.setUTCFullYear(year, Number(parts.month) - 1, Number(parts.day));
        wall.setUTCHours(Number(parts.hour), Number(parts.minute), Number(parts.second));
        return Math.round((wall.getTime() - instant.getTime()) / 1000);
    };
    const hour = Math.floor(unixSeconds / 3600);
    if (hours.has(hour))
        return hours.get(hour);
    const start = offsetAt(hour * 3600);
    if (start !== offsetAt(hour * 3600 + 3599))
        return offsetAt(unixSeconds);
    if (hours.size >= 100000)
        hours.clear();
    hours.set(hour, start);
    return start;
});
// clang-format on

// The place of the wedding, for every answer that tells the Moon.
ladovir::PagePlace Place;

// Asked of the zone by name even where it is the browser's own, so that its clock is told to
// the second, as tzdata has it: some browsers round Date's offset to the minute, which would
// move the local mean time of 1880 and before by up to half a minute from the program's.
std::chrono::seconds OffsetAt(std::chrono::sys_seconds when)
{
    const auto seconds = static_cast<double>(when.time_since_epoch().count());
    const double offset = ZoneUtcOffset(Place.Where().Zone.c_str(), seconds);
    return std::chrono::seconds {static_cast<long long>(std::lround(offset))};
}

std::optional<std::string_view> YearOf(const char *year)
{
    return year == nullptr ? std::nullopt : std::optional<std::string_view>(year);
}

} // namespace

extern "C" {

// «Как это считается» for the couple (ExplanationForInput).
EMSCRIPTEN_KEEPALIVE const char *ladovir_explain(const char *bride, const char *groom)
{
    Reply = ladovir::ExplanationForInput(bride, groom);
    return Reply.c_str();
}

// A year as the page shows it (YearForInput); no year is a year left empty.
EMSCRIPTEN_KEEPALIVE const char *ladovir_year(const char *bride, const char *groom,
                                              const char *year)
{
    Reply = ladovir::YearForInput(bride, groom, YearOf(year).value_or(""), ladovir::LocalToday,
                                  OffsetAt, Place.Where());
    return Reply.c_str();
}

// `stamp` is when the file is made, in seconds since 1970.
EMSCRIPTEN_KEEPALIVE const char *ladovir_calendar(const char *bride, const char *groom,
                                                  const char *year, double stamp)
{
    Reply = ladovir::CalendarForInput(
        bride, groom, YearOf(year), ladovir::LocalToday, OffsetAt, Place.Where(),
        std::chrono::sys_seconds {std::chrono::seconds {static_cast<long long>(stamp)}});
    return Reply.c_str();
}

// The cards of dates typed and separated by commas, for the couple when both dates of birth
// are right.
EMSCRIPTEN_KEEPALIVE const char *ladovir_cards(const char *bride, const char *groom,
                                               const char *dates)
{
    Reply
        = ladovir::CardsForInput(bride, groom, dates, ladovir::LocalToday, OffsetAt, Place.Where());
    return Reply.c_str();
}

// The finder's days (FindForInput) for its conditions: the years as typed ("" for none), and
// the rest as the numbers of binding.json's findCodes.
EMSCRIPTEN_KEEPALIVE const char *ladovir_find(const char *bride, const char *groom,
                                              const char *from, const char *to, int weekdays,
                                              int months, int flags, int term)
{
    ladovir::FindFilter filter;
    for (unsigned day = 1; day <= 7; ++day)
        if ((weekdays & (1 << (day - 1))) != 0)
            filter.Weekdays.emplace_back(day % 7);
    for (unsigned m = 1; m <= 12; ++m)
        if ((months & (1 << (m - 1))) != 0)
            filter.Months.emplace_back(m);
    filter.ChurchWeds = (flags & LADOVIR_FIND_CHURCH) != 0;
    filter.DayOff = (flags & LADOVIR_FIND_DAYOFF) != 0;
    filter.NotCrowded = (flags & LADOVIR_FIND_NOTCROWDED) != 0;
    filter.Term = term == LADOVIR_FIND_OPEN ? ladovir::FindFilter::Filing::Open
        : term == LADOVIR_FIND_NOTCLOSED    ? ladovir::FindFilter::Filing::NotClosed
                                            : ladovir::FindFilter::Filing::Any;
    Reply = ladovir::FindForInput(bride, groom, from, to, filter, ladovir::LocalToday, OffsetAt,
                                  Place.Where());
    return Reply.c_str();
}

// `zones` is tzdata's zone1970.tab, `names` the Russian names of its principal cities, `links`
// tzdata.zi's old names of zones, `zone` the browser's time zone.
EMSCRIPTEN_KEEPALIVE void ladovir_set_places(const char *zones, const char *names,
                                             const char *links, const char *zone)
{
    Place.SetZones(zones, names, links, zone);
}

// The city list, given before the first city is looked for rather than at the start.
EMSCRIPTEN_KEEPALIVE void ladovir_set_cities(const char *cities)
{
    Place.SetCities(cities);
}

// A city by what is typed (PagePlace::Choose).
EMSCRIPTEN_KEEPALIVE const char *ladovir_choose_place(const char *text)
{
    Reply = Place.Choose(text);
    return Reply.c_str();
}

// Suggestions for what has been typed so far (PagePlace::Suggestions).
EMSCRIPTEN_KEEPALIVE const char *ladovir_suggest_places(const char *text)
{
    Reply = Place.Suggestions(text);
    return Reply.c_str();
}
}

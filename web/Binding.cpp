// The page's way into the core: the typed dates and year in (no year: a null pointer), the JSON
// answer or the calendar file out; and once, the browser's time zone, for the place.
#include "Answer.h"
#include "Zones.h"

#include <cmath>
#include <emscripten.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Lives until the next call; the page copies it into a string of its own at once.
std::string Reply;

// The browser's own offset from universal time at an instant, for any year: this C library
// keeps its time in 32 bits.
EM_JS(double, BrowserUtcOffset, (double unixSeconds),
      { return -new Date(unixSeconds * 1000).getTimezoneOffset() * 60; });

// A named zone's offset, where it is not the browser's own: its wall clock at that instant,
// read back as if it were universal time. The formatter is made once for each zone.
// clang-format off
EM_JS(double, ZoneUtcOffset, (const char *zone, double unixSeconds), {
    const name = UTF8ToString(zone);
    const formats = globalThis.ladovirZoneFormats || (globalThis.ladovirZoneFormats = new Map());
    if (!formats.has(name))
        formats.set(name, new Intl.DateTimeFormat("en-US", {timeZone: name, hourCycle: "h23",
            year: "numeric", month: "numeric", day: "numeric", hour: "numeric", minute: "numeric",
            second: "numeric"}));
    const instant = new Date(unixSeconds * 1000);
    const parts = {};
    for (const part of formats.get(name).formatToParts(instant))
        parts[part.type] = Number(part.value);
    const wall = new Date(0);
    wall.setUTCFullYear(parts.year, parts.month - 1, parts.day);
    wall.setUTCHours(parts.hour, parts.minute, parts.second);
    return Math.round((wall.getTime() - instant.getTime()) / 1000);
});
// clang-format on

// Where the Moon rises and sets: the principal city of the browser's zone, told in its time,
// or Moscow in Moscow's where the zone has none.
ladovir::Place Where = ladovir::DefaultPlace();
bool InBrowserZone = false;

std::chrono::seconds OffsetAt(std::chrono::sys_seconds when)
{
    const auto seconds = static_cast<double>(when.time_since_epoch().count());
    const double offset
        = InBrowserZone ? BrowserUtcOffset(seconds) : ZoneUtcOffset(Where.Zone.c_str(), seconds);
    return std::chrono::seconds {static_cast<long long>(std::lround(offset))};
}

std::optional<std::string_view> YearOf(const char *year)
{
    return year == nullptr ? std::nullopt : std::optional<std::string_view>(year);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *ladovir_answer(const char *bride, const char *groom,
                                                const char *year)
{
    Reply
        = ladovir::AnswerForInput(bride, groom, YearOf(year), ladovir::LocalToday, OffsetAt, Where);
    return Reply.c_str();
}

// `stamp` is when the file is made, in seconds since 1970.
EMSCRIPTEN_KEEPALIVE const char *ladovir_calendar(const char *bride, const char *groom,
                                                  const char *year, double stamp)
{
    Reply = ladovir::CalendarForInput(
        bride, groom, YearOf(year), ladovir::LocalToday, OffsetAt, Where,
        std::chrono::sys_seconds {std::chrono::seconds {static_cast<long long>(stamp)}});
    return Reply.c_str();
}

// `table` is tzdata's zone1970.tab, `zone` the browser's time zone.
EMSCRIPTEN_KEEPALIVE void ladovir_set_zone(const char *table, const char *zone)
{
    const std::optional<ladovir::Place> city = ladovir::PrincipalCityIn(table, zone);
    InBrowserZone = city.has_value();
    Where = city.value_or(ladovir::DefaultPlace());
}

EMSCRIPTEN_KEEPALIVE const char *ladovir_texts()
{
    Reply = ladovir::TextsJson();
    return Reply.c_str();
}
}

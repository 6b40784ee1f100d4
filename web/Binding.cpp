// The page's way into the core: the typed dates and year in (no year: a null pointer), the JSON
// answer or the calendar file out.
#include "Answer.h"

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

std::chrono::seconds OffsetAt(std::chrono::sys_seconds when)
{
    const double offset = BrowserUtcOffset(static_cast<double>(when.time_since_epoch().count()));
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
    Reply = ladovir::AnswerForInput(bride, groom, YearOf(year), ladovir::LocalToday, OffsetAt);
    return Reply.c_str();
}

// `stamp` is when the file is made, in seconds since 1970.
EMSCRIPTEN_KEEPALIVE const char *ladovir_calendar(const char *bride, const char *groom,
                                                  const char *year, double stamp)
{
    Reply = ladovir::CalendarForInput(
        bride, groom, YearOf(year), ladovir::LocalToday, OffsetAt,
        std::chrono::sys_seconds {std::chrono::seconds {static_cast<long long>(stamp)}});
    return Reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *ladovir_texts()
{
    Reply = ladovir::TextsJson();
    return Reply.c_str();
}
}

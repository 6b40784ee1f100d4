#pragma once

#include <chrono>
#include <string_view>

namespace ladovir {

// The non-working public holiday of Russia that falls on `date` (article 112 of the Labour
// Code: "Международный женский день"), or an empty text. Days off moved by decree are not
// known here.
std::string_view PublicHoliday(std::chrono::year_month_day date);

} // namespace ladovir

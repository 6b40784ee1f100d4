#pragma once

#include <chrono>
#include <string_view>

namespace ladovir {

// The non-working public holiday of Russia that falls on `date` (article 112 of the Labour
// Code: "Международный женский день"), or an empty text. Days off moved by decree are not
// known here.
std::string_view PublicHoliday(std::chrono::year_month_day date);

// Said once wherever the holidays are explained.
inline constexpr const char *kHolidaysNote
    = "Праздники — нерабочие праздничные дни по статье 112 Трудового кодекса РФ; переносы "
      "выходных дней, которые устанавливаются каждый год, не учтены.";

} // namespace ladovir

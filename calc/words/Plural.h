#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace ladovir {

// A count with its noun in the Russian plural the count takes: "1 день", "2 дня", "5 дней",
// "21 день", "11 дней", given the three forms.
inline std::string CountText(long long count, std::string_view one, std::string_view few,
                             std::string_view many)
{
    const long long tens = count % 100;
    const long long units = count % 10;
    const std::string_view word = tens >= 11 && tens <= 14 ? many
        : units == 1                                       ? one
        : units >= 2 && units <= 4                         ? few
                                                           : many;
    return std::to_string(count) + " " + std::string(word);
}

// A list as a text joins it: "июль", "вторник и четверг", "декабрь, январь, март, июнь и
// июль"; each item a text.
template<typename Items> std::string ListText(const Items &items)
{
    const std::size_t size = std::size(items);
    std::string text;
    std::size_t i = 0;
    for (const auto &item : items) {
        text += i == 0 ? "" : i + 1 == size ? " и " : ", ";
        text += item;
        ++i;
    }
    return text;
}

} // namespace ladovir

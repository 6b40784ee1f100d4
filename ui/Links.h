#pragma once

#include <QLatin1StringView>

namespace ladovir {

// The addresses that Help and the two links hand to the desktop.
inline constexpr QLatin1StringView HelpPageUrl {"https://zvezdoslov.example/index/ladovir/0-21"};
inline constexpr QLatin1StringView AuthorSiteUrl {"https://zvezdoslov.example/"};
inline constexpr QLatin1StringView AuthorMailUrl {"mailto:author@zvezdoslov.example"};

} // namespace ladovir

#pragma once

namespace ladovir {

// The addresses of Help, the author's site and the author's mail, for the window and the page.
inline constexpr const char *kHelpPageUrl = "https://zvezdoslov.example/index/ladovir/0-21";
inline constexpr const char *kAuthorSiteUrl = "https://zvezdoslov.example/";
inline constexpr const char *kAuthorMailUrl = "mailto:author@zvezdoslov.example";

} // namespace ladovir

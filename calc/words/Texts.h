#pragma once

#include <array>
#include <chrono>

namespace ladovir {

// The texts that the window and the page both show, so that each is written once.

inline constexpr const char *kProgramName = "Ладовир";

// Shown above the result lines until the first calculation. The lines are broken by hand for
// the window's label and joined by lone carriage returns.
inline constexpr const char *kIntroText
    = "Астрологи уверяют:от того в какой день вы спустите семейный\r"
      "корабль на воду , во многом зависит, как пройдёт его дальней- \r"
      "шее плавание . Поэтому   подойдите  к  выбору  даты  похода  в \r"
      "ЗАГС, вооружившись нашими советами и калькулятором.";
// Above the result lines after a calculation.
inline constexpr const char *kHeadingText = "Благоприятные для свадьбы дни:";

// The dates of birth that the pickers and the fields show at first.
inline constexpr std::chrono::year_month_day kBrideInitialDate {
    std::chrono::year {1981}, std::chrono::September, std::chrono::day {19}};
inline constexpr std::chrono::year_month_day kGroomInitialDate {
    std::chrono::year {1982}, std::chrono::January, std::chrono::day {16}};

// The captions of the pickers and the buttons, and the links' names.
inline constexpr const char *kBrideCaption = "Дата рождения невесты";
inline constexpr const char *kGroomCaption = "Дата рождения жениха";
inline constexpr const char *kCalculateCaption = "Расчитать";
inline constexpr const char *kHelpCaption = "Справка";
// Where the program was installed without its help page.
inline constexpr const char *kHelpMissingText
    = "Страница справки не найдена: программа установлена без неё. Всё о параметрах командной "
      "строки выводит ladovir --help.";
inline constexpr const char *kCloseCaption = "Закрыть";
inline constexpr const char *kSiteName = "Звездослов";
inline constexpr const char *kMailCaption = "Написать автору";
// After a calculation, the way into the year and the finder.
inline constexpr const char *kYearLinkCaption = "Календарь на год, подбор даты… (Ctrl+K)";

// What the picture shows, for those who cannot see it.
inline constexpr const char *kPictureDescription = "Два сплетённых золотых обручальных кольца";

// The year's moves.
inline constexpr const char *kPreviousYear = "Предыдущий год";
inline constexpr const char *kNextYear = "Следующий год";

// A date the couple has in mind, and their shortlist of such dates.
inline constexpr const char *kCardHeading = "Дата";
inline constexpr const char *kAddToShortlist = "В список";
inline constexpr const char *kRemoveFromShortlist = "Убрать из списка";
inline constexpr const char *kCompareCaption = "Сравнить";
// From a day's card back to the day in the year, where the card stands apart from it.
inline constexpr const char *kBackToYear = "к календарю";
// The finder of favourable days over years, and what it asks of them.
inline constexpr const char *kFinderCaption = "Подобрать дату";
inline constexpr const char *kFinderYearsLabel = "Годы";
inline constexpr const char *kFinderFromLabel = "с";
inline constexpr const char *kFinderToLabel = "по";
inline constexpr const char *kFinderWeekdaysLabel = "Дни недели";
inline constexpr const char *kFinderMonthLabel = "Месяц";
inline constexpr const char *kFinderTermLabel = "ЗАГС";
inline constexpr const char *kFinderChurchLabel = "венчание совершается";
inline constexpr const char *kFinderDayOffLabel = "выходной для гостей";
inline constexpr const char *kFinderNotCrowdedLabel = "не красивая дата";
inline constexpr const char *kFinderAnyMonth = "любой месяц";
inline constexpr const char *kFinderAnyTerm = "любой срок заявления";
inline constexpr const char *kFinderFilingOpen = "подать можно уже сейчас";
inline constexpr const char *kFinderNotTooLate = "подать ещё не поздно";
inline constexpr std::array<const char *, 4> kSeasonNames {"зима", "весна", "лето", "осень"};
// When in each season, as a time is said to fall in it.
inline constexpr std::array<const char *, 4> kSeasonWhen {"зимой", "весной", "летом", "осенью"};
inline constexpr const char *kComparisonTitle = "Сравнение дат";

// The place of the wedding, and the credit that GeoNames' licence asks for its city list.
inline constexpr const char *kPlaceCaption = "Место";
inline constexpr const char *kCityListCredit
    = "Города — из списка GeoNames (geonames.org), лицензия CC BY 4.0.";
inline constexpr const char *kPlaceHint = "город, например Новосибирск; пусто — по часовому поясу";
// When a typed name finds no one city.
inline constexpr const char *kSeveralCitiesText
    = "Городов с этим названием несколько: выберите свой из списка.";
inline constexpr const char *kUnknownCityText = "Такого города в списке нет.";
inline constexpr const char *kCloseCitiesText = "Похожие:";

} // namespace ladovir

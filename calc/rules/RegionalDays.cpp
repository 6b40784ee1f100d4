#include "RegionalDays.h"

#include "ChurchCalendar.h"
#include "DaysOff.h"
#include "IslamicCalendar.h"

#include <algorithm>
#include <array>
#include <span>
#include <variant>

namespace ladovir {

namespace {

using namespace std::chrono;

// How a regional day falls in a year where no decree known here fixes it.
struct IslamicDate
{
    unsigned Month;
    unsigned Day;
};
struct AfterEaster
{
    int Days;
};
// The first Monday of the last full week of November (North Ossetia's Джеоргуыба).
struct LastFullNovemberWeek
{
};
// Only the year's decree fixes it: other years are not known here.
struct Decrees
{
};
using Fixing = std::variant<month_day, IslamicDate, AfterEaster, LastFullNovemberWeek, Decrees>;

// A region as the city list names it, and where its days are said to be kept.
struct RegionWords
{
    std::string_view Name;
    std::string_view Where;
};

struct Rule
{
    RegionWords Region;
    std::string_view Name;
    Fixing How;
    year From;
    // Fixed by a yearly decree: a year without one known here is reckoned.
    bool Yearly;
    // A day that falls on a non-working day moves to the next working day.
    bool MovesOffNonWorkingDays;
    // The act it rests on, and, for a day a yearly act dates, who dates it.
    std::string_view Act;
    std::string_view DatedBy;
    std::span<const year_month_day> Decreed;
};

// Transcribed from each region's law and its yearly decrees, as published.
constexpr RegionWords kTatarstan {"Республика Татарстан", "в Татарстане"};
constexpr RegionWords kBashkortostan {"Башкортостан", "в Башкортостане"};
constexpr RegionWords kChechnya {"Чеченская Республика", "в Чечне"};
constexpr RegionWords kDagestan {"Республика Дагестан", "в Дагестане"};
constexpr RegionWords kIngushetia {"Ингушская республика", "в Ингушетии"};
constexpr RegionWords kKabardinoBalkaria {"Республика Кабардино-Балкария", "в Кабардино-Балкарии"};
constexpr RegionWords kKarachayCherkessia {"Республика Карачаево-Черкессия",
                                           "в Карачаево-Черкесии"};
constexpr RegionWords kAdygea {"Республика Адыгея", "в Адыгее"};
constexpr RegionWords kKrasnodar {"Краснодарский край", "в Краснодарском крае"};
constexpr RegionWords kStavropol {"Ставропольский край", "в Ставропольском крае"};
constexpr RegionWords kSaratov {"Саратовская область", "в Саратовской области"};
constexpr RegionWords kBryansk {"Брянская область", "в Брянской области"};
constexpr RegionWords kBuryatia {"Бурятия", "в Бурятии"};
constexpr RegionWords kZabaykalsky {"Забайкальский Край", "в Забайкальском крае"};
constexpr RegionWords kTyva {"Республика Тыва", "в Тыве"};
constexpr RegionWords kKalmykia {"Республика Калмыкия", "в Калмыкии"};
constexpr RegionWords kAltai {"Алтай", "в Республике Алтай"};
constexpr RegionWords kNorthOssetia {"Республика Северная Осетия", "в Северной Осетии"};
constexpr RegionWords kChuvashia {"Республика Чувашия", "в Чувашии"};

// The acts that fix more than one day of a region, and who names the date of a day whose date
// a yearly act fixes.
constexpr std::string_view kTatarstanLaw
    = "Закон Республики Татарстан «О праздничных днях и памятных датах Республики Татарстан»";
constexpr std::string_view kTatarstanDecree = "ежегодным указом Раиса Республики Татарстан";
constexpr std::string_view kBashkortostanLaw
    = "Закон Республики Башкортостан от 27.02.1992 № ВС-10/21 «О праздничных и памятных днях в "
      "Республике Башкортостан»";
constexpr std::string_view kBashkortostanDecree
    = "ежегодным постановлением Правительства Республики Башкортостан";
constexpr std::string_view kDagestanDecree
    = "ежегодным постановлением Правительства Республики Дагестан";
constexpr std::string_view kChechnyaDecrees
    = "ежегодный указ Главы Чеченской Республики (пункт 7 "
      "статьи 4 Федерального закона от 26.09.1997 № 125-ФЗ)";
constexpr std::string_view kIngushetiaDecrees
    = "ежегодный указ Главы Республики Ингушетия (пункт 7 статьи 4 Федерального закона от "
      "26.09.1997 № 125-ФЗ)";
constexpr std::string_view kKabardinoBalkariaDecrees
    = "ежегодный указ Главы Кабардино-Балкарской Республики (пункт 7 статьи 4 Федерального закона "
      "от 26.09.1997 № 125-ФЗ)";
constexpr std::string_view kKarachayCherkessiaDecrees
    = "ежегодный указ Главы Карачаево-Черкесской Республики (пункт 7 статьи 4 Федерального закона "
      "от 26.09.1997 № 125-ФЗ)";
constexpr std::string_view kAdygeaLaw
    = "Закон Республики Адыгея от 14.02.1995 № 168-1 «О праздничных днях и памятных датах»";
constexpr std::string_view kAdygeaDecree = "ежегодным указом Главы Республики Адыгея";
constexpr std::string_view kTyvaLaw
    = "Закон Республики Тыва от 12.02.1999 № 143 «О праздничных днях Республики Тыва»";
constexpr std::string_view kKalmykiaLaw
    = "Закон Республики Калмыкия от 13.10.2004 № 156-III-З «О праздничных и памятных днях в "
      "Республике Калмыкия»";
constexpr std::string_view kKalmykiaDecree = "ежегодным указом Главы Республики Калмыкия";

constexpr std::array kTatarstanDecreed1 {
    2011y / 8 / 30, 2014y / 7 / 28, 2016y / 7 / 5,  2018y / 6 / 15, 2020y / 5 / 24,
    2021y / 5 / 13, 2023y / 4 / 21, 2024y / 4 / 10, 2025y / 3 / 30, 2026y / 3 / 20};
constexpr std::array kTatarstanDecreed2 {
    2007y / 12 / 20, 2011y / 11 / 6, 2014y / 10 / 4, 2016y / 9 / 12, 2018y / 8 / 21, 2020y / 7 / 31,
    2021y / 7 / 20,  2023y / 6 / 28, 2024y / 6 / 16, 2025y / 6 / 6,  2026y / 5 / 27};
constexpr std::array kBashkortostanDecreed1 {
    2012y / 8 / 19, 2014y / 7 / 28, 2016y / 7 / 5,  2019y / 6 / 4,  2020y / 5 / 24,
    2022y / 5 / 2,  2023y / 4 / 21, 2024y / 4 / 10, 2025y / 3 / 30, 2026y / 3 / 20};
constexpr std::array kBashkortostanDecreed2 {
    2014y / 10 / 4, 2016y / 9 / 12, 2018y / 8 / 21, 2019y / 8 / 11, 2020y / 7 / 31, 2021y / 7 / 20,
    2022y / 7 / 9,  2023y / 6 / 28, 2024y / 6 / 16, 2025y / 6 / 6,  2026y / 5 / 27};
constexpr std::array kChechnyaDecreed1 {
    2018y / 6 / 15, 2018y / 6 / 16, 2018y / 6 / 17, 2018y / 6 / 18, 2019y / 6 / 4,
    2019y / 6 / 5,  2019y / 6 / 6,  2021y / 5 / 12, 2021y / 5 / 13, 2021y / 5 / 14,
    2022y / 5 / 4,  2024y / 4 / 9,  2024y / 4 / 10, 2024y / 4 / 11, 2025y / 3 / 30,
    2025y / 3 / 31, 2025y / 4 / 1,  2026y / 3 / 19, 2026y / 3 / 20, 2026y / 3 / 21};
constexpr std::array kChechnyaDecreed2 {
    2011y / 11 / 7, 2021y / 7 / 19, 2021y / 7 / 20, 2021y / 7 / 21, 2023y / 6 / 28,
    2023y / 6 / 29, 2023y / 6 / 30, 2025y / 6 / 6,  2025y / 6 / 7,  2025y / 6 / 8};
constexpr std::array kDagestanDecreed1 {
    2016y / 7 / 6,  2016y / 7 / 7,  2021y / 5 / 13, 2021y / 5 / 14, 2023y / 4 / 20, 2023y / 4 / 21,
    2024y / 4 / 10, 2024y / 4 / 11, 2024y / 4 / 12, 2025y / 3 / 31, 2025y / 4 / 1};
constexpr std::array kDagestanDecreed2 {2013y / 10 / 15, 2017y / 9 / 1, 2020y / 7 / 31,
                                        2025y / 6 / 6};
constexpr std::array kDagestanDecreed3 {2025y / 4 / 29};
constexpr std::array kIngushetiaDecreed1 {
    2002y / 12 / 5, 2002y / 12 / 6, 2002y / 12 / 7, 2014y / 7 / 28, 2014y / 7 / 29, 2014y / 7 / 30,
    2015y / 7 / 17, 2016y / 7 / 6,  2016y / 7 / 7,  2016y / 7 / 8,  2021y / 5 / 12, 2021y / 5 / 13,
    2021y / 5 / 14, 2023y / 4 / 20, 2023y / 4 / 21, 2023y / 4 / 22, 2025y / 3 / 31, 2025y / 4 / 1};
constexpr std::array kIngushetiaDecreed2 {2015y / 9 / 24, 2017y / 9 / 1,  2023y / 6 / 28,
                                          2023y / 6 / 29, 2023y / 6 / 30, 2024y / 6 / 17};
constexpr std::array kKabardinoBalkariaDecreed1 {2014y / 7 / 28, 2018y / 6 / 15, 2020y / 5 / 25,
                                                 2021y / 5 / 13, 2025y / 3 / 31};
constexpr std::array kKabardinoBalkariaDecreed2 {2021y / 7 / 20};
constexpr std::array kKarachayCherkessiaDecreed1 {2012y / 8 / 20, 2014y / 7 / 28, 2016y / 7 / 5,
                                                  2021y / 5 / 13, 2025y / 3 / 31};
constexpr std::array kKarachayCherkessiaDecreed2 {2017y / 9 / 1, 2025y / 6 / 6};
constexpr std::array kKarachayCherkessiaDecreed3 {2024y / 5 / 3};
constexpr std::array kKarachayCherkessiaDecreed4 {2025y / 4 / 28};
constexpr std::array kAdygeaDecreed1 {2014y / 7 / 28, 2018y / 6 / 15, 2019y / 6 / 5, 2020y / 5 / 24,
                                      2021y / 5 / 13, 2022y / 5 / 2,  2025y / 3 / 30};
constexpr std::array kAdygeaDecreed2 {2015y / 9 / 24, 2017y / 9 / 1, 2020y / 7 / 31, 2021y / 7 / 20,
                                      2025y / 6 / 6};
constexpr std::array kAdygeaDecreed3 {2021y / 5 / 11, 2022y / 5 / 3, 2025y / 4 / 29};
constexpr std::array kKrasnodarDecreed1 {2013y / 5 / 13, 2014y / 4 / 28, 2017y / 4 / 25,
                                         2018y / 4 / 17, 2019y / 5 / 7,  2020y / 4 / 28,
                                         2021y / 5 / 11, 2023y / 4 / 25};
constexpr std::array kBryanskDecreed1 {2015y / 4 / 21, 2023y / 4 / 25, 2025y / 4 / 29};
constexpr std::array kBuryatiaDecreed1 {2010y / 2 / 14, 2015y / 2 / 19, 2016y / 2 / 9};
constexpr std::array kBuryatiaDecreed2 {2020y / 2 / 24, 2023y / 2 / 21, 2025y / 3 / 1,
                                        2026y / 2 / 18};
constexpr std::array kZabaykalskyDecreed1 {2018y / 2 / 16, 2021y / 2 / 12, 2022y / 2 / 2,
                                           2023y / 2 / 21, 2024y / 2 / 10, 2025y / 3 / 1};
constexpr std::array kTyvaDecreed1 {2021y / 2 / 12, 2023y / 2 / 21, 2024y / 2 / 10, 2025y / 3 / 1,
                                    2026y / 2 / 18};
constexpr std::array kKalmykiaDecreed1 {2018y / 2 / 16, 2019y / 2 / 5,  2022y / 3 / 3,
                                        2023y / 2 / 21, 2024y / 2 / 10, 2025y / 2 / 28};
constexpr std::array kKalmykiaDecreed2 {2022y / 6 / 14, 2023y / 6 / 4, 2024y / 5 / 23};
constexpr std::array kKalmykiaDecreed3 {2013y / 12 / 27, 2022y / 12 / 18, 2023y / 12 / 7};
constexpr std::array kAltaiDecreed1 {2013y / 2 / 17, 2016y / 2 / 14, 2019y / 2 / 9, 2021y / 2 / 14};

constexpr std::array<Rule, 44> kRules {{
    Rule {kTatarstan, "Ураза-байрам", IslamicDate {10, 1}, 2011y, true, false, kTatarstanLaw,
          kTatarstanDecree, std::span<const year_month_day> {kTatarstanDecreed1}},
    Rule {kTatarstan, "Курбан-байрам", IslamicDate {12, 10}, 2007y, true, false, kTatarstanLaw,
          kTatarstanDecree, std::span<const year_month_day> {kTatarstanDecreed2}},
    Rule {kTatarstan, "День Республики Татарстан", August / 30, 2017y, false, false, kTatarstanLaw,
          "", std::span<const year_month_day> {}},
    Rule {kTatarstan, "День Конституции Республики Татарстан", November / 6, 2017y, false, false,
          kTatarstanLaw, "", std::span<const year_month_day> {}},
    Rule {kBashkortostan, "Ураза-байрам", IslamicDate {10, 1}, 1992y, true, true, kBashkortostanLaw,
          kBashkortostanDecree, std::span<const year_month_day> {kBashkortostanDecreed1}},
    Rule {kBashkortostan, "Курбан-байрам", IslamicDate {12, 10}, 1992y, true, true,
          kBashkortostanLaw, kBashkortostanDecree,
          std::span<const year_month_day> {kBashkortostanDecreed2}},
    Rule {kBashkortostan, "День Республики Башкортостан", October / 11, 1992y, false, true,
          kBashkortostanLaw, "", std::span<const year_month_day> {}},
    Rule {kChechnya, "Ураза-байрам", IslamicDate {10, 1}, 2018y, true, false, kChechnyaDecrees, "",
          std::span<const year_month_day> {kChechnyaDecreed1}},
    Rule {kChechnya, "Курбан-байрам", IslamicDate {12, 10}, 2011y, true, false, kChechnyaDecrees,
          "", std::span<const year_month_day> {kChechnyaDecreed2}},
    Rule {kDagestan, "Ураза-байрам", IslamicDate {10, 1}, 1991y, true, false,
          "указ Президиума Верховного Совета Дагестанской АССР от 05.03.1991", kDagestanDecree,
          std::span<const year_month_day> {kDagestanDecreed1}},
    Rule {kDagestan, "Курбан-байрам", IslamicDate {12, 10}, 2000y, true, false,
          "указ Государственного Совета Республики Дагестан от 15.03.2000 № 67", kDagestanDecree,
          std::span<const year_month_day> {kDagestanDecreed2}},
    Rule {kDagestan, "День Конституции Республики Дагестан", July / 26, 1995y, false, true,
          "указ Государственного Совета Республики Дагестан от 18.07.1995 № 138", "",
          std::span<const year_month_day> {}},
    Rule {kDagestan, "День единства народов Дагестана", September / 15, 2011y, false, true,
          "указ Президента Республики Дагестан от 06.07.2011 № 104; нерабочим его объявляет "
          "постановление Правительства Республики Дагестан",
          "", std::span<const year_month_day> {}},
    Rule {kDagestan, "Радоница", Decrees {}, 2025y, true, false,
          "постановление Правительства Республики Дагестан (2025 г.)", "",
          std::span<const year_month_day> {kDagestanDecreed3}},
    Rule {kIngushetia, "Ураза-байрам", IslamicDate {10, 1}, 2002y, true, false, kIngushetiaDecrees,
          "", std::span<const year_month_day> {kIngushetiaDecreed1}},
    Rule {kIngushetia, "Курбан-байрам", IslamicDate {12, 10}, 2015y, true, false,
          kIngushetiaDecrees, "", std::span<const year_month_day> {kIngushetiaDecreed2}},
    Rule {kKabardinoBalkaria, "Ураза-байрам", IslamicDate {10, 1}, 2014y, true, false,
          kKabardinoBalkariaDecrees, "",
          std::span<const year_month_day> {kKabardinoBalkariaDecreed1}},
    Rule {kKabardinoBalkaria, "Курбан-байрам", IslamicDate {12, 10}, 2014y, true, false,
          kKabardinoBalkariaDecrees, "",
          std::span<const year_month_day> {kKabardinoBalkariaDecreed2}},
    Rule {kKabardinoBalkaria, "День государственности Кабардино-Балкарской Республики",
          September / 1, 1997y, false, false,
          "постановление Парламента Кабардино-Балкарской Республики 1997 г.", "",
          std::span<const year_month_day> {}},
    Rule {kKarachayCherkessia, "Ураза-байрам", IslamicDate {10, 1}, 2012y, true, false,
          kKarachayCherkessiaDecrees, "",
          std::span<const year_month_day> {kKarachayCherkessiaDecreed1}},
    Rule {kKarachayCherkessia, "Курбан-байрам", IslamicDate {12, 10}, 2012y, true, false,
          kKarachayCherkessiaDecrees, "",
          std::span<const year_month_day> {kKarachayCherkessiaDecreed2}},
    Rule {kKarachayCherkessia, "День возрождения карачаевского народа", Decrees {}, 2024y, true,
          false, "указ Главы Карачаево-Черкесской Республики (2024 г.)", "",
          std::span<const year_month_day> {kKarachayCherkessiaDecreed3}},
    Rule {kKarachayCherkessia, "Радоница", Decrees {}, 2025y, true, false,
          "указ Главы Карачаево-Черкесской Республики (2025 г.)", "",
          std::span<const year_month_day> {kKarachayCherkessiaDecreed4}},
    Rule {kAdygea, "Ураза-байрам", IslamicDate {10, 1}, 1995y, true, true, kAdygeaLaw,
          kAdygeaDecree, std::span<const year_month_day> {kAdygeaDecreed1}},
    Rule {kAdygea, "Курбан-байрам", IslamicDate {12, 10}, 1995y, true, true, kAdygeaLaw,
          kAdygeaDecree, std::span<const year_month_day> {kAdygeaDecreed2}},
    Rule {kAdygea, "День образования Республики Адыгея", October / 5, 1995y, false, true,
          kAdygeaLaw, "", std::span<const year_month_day> {}},
    Rule {kAdygea, "Радоница", Decrees {}, 2021y, true, true,
          "указ Главы Республики Адыгея об установлении дат религиозных праздничных дней", "",
          std::span<const year_month_day> {kAdygeaDecreed3}},
    Rule {kKrasnodar, "Радоница", AfterEaster {9}, 2013y, true, false,
          "ежегодное постановление главы администрации (губернатора) Краснодарского края (пункт 7 "
          "статьи 4 Федерального закона от 26.09.1997 № 125-ФЗ)",
          "", std::span<const year_month_day> {kKrasnodarDecreed1}},
    Rule {kStavropol, "Радоница", AfterEaster {9}, 2017y, false, false,
          "Закон Ставропольского края от 23.06.2016 № 60-кз «Об объявлении в Ставропольском крае "
          "нерабочим (праздничным) днем Дня поминовения усопших (Радоницы)»",
          "", std::span<const year_month_day> {}},
    Rule {kSaratov, "Радоница", AfterEaster {9}, 2012y, false, false,
          "Закон Саратовской области от 22.03.2012 № 26-ЗСО", "",
          std::span<const year_month_day> {}},
    Rule {kBryansk, "Радоница", Decrees {}, 2015y, true, false,
          "указ Губернатора Брянской области о переносе выходного дня", "",
          std::span<const year_month_day> {kBryanskDecreed1}},
    Rule {kBuryatia, "Сагаалган", Decrees {}, 2010y, true, true,
          "Закон Республики Бурятия от 23.12.2008 № 675-IV", "указом Главы Республики Бурятия",
          std::span<const year_month_day> {kBuryatiaDecreed1}},
    Rule {kBuryatia, "Сагаалган", Decrees {}, 2018y, true, true,
          "Закон Республики Бурятия «О праздничных днях и памятных датах в Республике Бурятия»",
          "ежегодным указом Главы Республики Бурятия",
          std::span<const year_month_day> {kBuryatiaDecreed2}},
    Rule {kZabaykalsky, "Сагаалган", Decrees {}, 2015y, true, false,
          "Закон Забайкальского края «О празднике Белого месяца — Сагаалган» (2015 г.)",
          "постановлением Правительства Забайкальского края",
          std::span<const year_month_day> {kZabaykalskyDecreed1}},
    Rule {kTyva, "Шагаа", Decrees {}, 2021y, true, false, kTyvaLaw,
          "ежегодным постановлением Верховного Хурала Республики Тыва",
          std::span<const year_month_day> {kTyvaDecreed1}},
    Rule {kTyva, "День Республики Тыва", August / 15, 1999y, false, true, kTyvaLaw, "",
          std::span<const year_month_day> {}},
    Rule {kKalmykia, "Цаган Сар", Decrees {}, 2004y, true, true, kKalmykiaLaw, kKalmykiaDecree,
          std::span<const year_month_day> {kKalmykiaDecreed1}},
    Rule {kKalmykia, "День рождения Будды Шакьямуни", Decrees {}, 2004y, true, true, kKalmykiaLaw,
          kKalmykiaDecree, std::span<const year_month_day> {kKalmykiaDecreed2}},
    Rule {kKalmykia, "Зул", Decrees {}, 2004y, true, true, kKalmykiaLaw, kKalmykiaDecree,
          std::span<const year_month_day> {kKalmykiaDecreed3}},
    Rule {kKalmykia, "День Республики Калмыкия", July / 5, 2004y, false, true, kKalmykiaLaw, "",
          std::span<const year_month_day> {}},
    Rule {kKalmykia, "День памяти жертв депортации калмыцкого народа", December / 28, 2004y, false,
          true, kKalmykiaLaw, "", std::span<const year_month_day> {}},
    Rule {kAltai, "Чага Байрам", Decrees {}, 2013y, true, false,
          "Закон Республики Алтай «О праздничных и памятных днях, юбилейных датах в Республике "
          "Алтай» (ред. 2013 г.)",
          "ежегодным указом Главы Республики Алтай",
          std::span<const year_month_day> {kAltaiDecreed1}},
    Rule {kNorthOssetia, "Джеоргуыба", LastFullNovemberWeek {}, 2018y, false, false,
          "Закон Республики Северная Осетия — Алания от 02.10.2018 № 61-РЗ «О праздничном дне "
          "Республики Северная Осетия — Алания»",
          "", std::span<const year_month_day> {}},
    Rule {kChuvashia, "День Республики Чувашия", June / 24, 2000y, false, false,
          "Закон Чувашской Республики от 04.05.2000 № 4 «О государственном празднике Чувашской "
          "Республики»",
          "", std::span<const year_month_day> {}},
}};

// The days a rule fixes in a year, and how they were found when no known decree gives them.
struct RuleDays
{
    std::vector<year_month_day> Days;
    std::string_view Reckoning;
};

RuleDays DaysOf(const Rule &rule, year y)
{
    RuleDays found;
    if (y < rule.From)
        return found;
    std::copy_if(rule.Decreed.begin(), rule.Decreed.end(), std::back_inserter(found.Days),
                 [y](year_month_day date) { return date.year() == y; });
    if (!found.Days.empty())
        return found;
    std::visit(
        [&]<typename How>(const How &how) {
            if constexpr (std::is_same_v<How, month_day>) {
                found.Days.push_back(y / how.month() / how.day());
            } else if constexpr (std::is_same_v<How, IslamicDate>) {
                found.Days = IslamicDaysIn(y, how.Month, how.Day);
                found.Reckoning = "по календарю Умм аль-Кура";
            } else if constexpr (std::is_same_v<How, AfterEaster>) {
                found.Days.emplace_back(sys_days {OrthodoxEaster(y)} + days {how.Days});
                found.Reckoning = "от православной Пасхи";
            } else if constexpr (std::is_same_v<How, LastFullNovemberWeek>) {
                const year_month_day last {sys_days {y / November / 30} - days {6}};
                found.Days.emplace_back(sys_days {last} - (weekday {sys_days {last}} - Monday));
            }
        },
        rule.How);
    if (!rule.Yearly)
        found.Reckoning = {};
    return found;
}

// The first day after `date` that is a working day by the federal law.
year_month_day NextWorkingDay(year_month_day date)
{
    sys_days next = sys_days {date} + days {1};
    while (DayOffOn(year_month_day {next}).Off)
        next += days {1};
    return year_month_day {next};
}

} // namespace

std::optional<RegionalDayOff> RegionalDayOffOn(year_month_day date, std::string_view region)
{
    if (region.empty())
        return std::nullopt;
    for (const Rule &rule : kRules) {
        if (rule.Region.Name != region)
            continue;
        const RuleDays found = DaysOf(rule, date.year());
        for (const year_month_day day : found.Days) {
            if (day == date)
                return RegionalDayOff {rule.Name, rule.Region.Where, found.Reckoning, {}};
            if (rule.MovesOffNonWorkingDays && DayOffOn(day).Off && NextWorkingDay(day) == date)
                return RegionalDayOff {rule.Name, rule.Region.Where, found.Reckoning, day};
        }
    }
    return std::nullopt;
}

} // namespace ladovir

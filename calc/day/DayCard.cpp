#include "DayCard.h"

#include "DaysOff.h"
#include "Plural.h"
#include "PublicHolidays.h"
#include "SkyTexts.h"

#include <algorithm>
#include <cmath>

namespace ladovir {

namespace {

using namespace std::chrono;

// The couple's favourable line that has `date` for one of its days, in the date's year.
std::optional<FavourableLine> LineOf(const CalcState &couple, const Setting &setting,
                                     year_month_day date)
{
    const Setting planning = PlanningFor(setting, date.year());
    for (const FavourableLine &line : FavourableLines(PlannedFor(couple, planning), planning))
        if (std::find(line.Dates.begin(), line.Dates.end(), date) != line.Dates.end())
            return line;
    return std::nullopt;
}

// The nearest favourable day before `date` (`step` of -1) or after it (+1), year by year.
std::optional<year_month_day> NearestFavourable(const CalcState &couple, const Setting &setting,
                                                year_month_day date, int step)
{
    for (year y = date.year(); y >= kFirstYear && y <= kLastYear; y += years {step}) {
        const std::vector<year_month_day> days = FavourableDaysOf(couple, setting, y);
        if (step < 0) {
            const auto found = std::lower_bound(days.begin(), days.end(), date);
            if (found != days.begin())
                return *(found - 1);
        } else if (const auto found = std::upper_bound(days.begin(), days.end(), date);
                   found != days.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

// "через 2 дня", "через 214 дней"; a wait of a year or more in years and months, "примерно
// через 2 года 8 месяцев".
std::string WaitText(long long days)
{
    if (days < 365)
        return "через " + CountText(days, "день", "дня", "дней");
    // An average Gregorian month, 365.2425 / 12 days.
    const auto months = static_cast<long long>(std::llround(static_cast<double>(days) / 30.436875));
    std::string text = "примерно через ";
    text += CountText(months / 12, "год", "года", "лет");
    if (months % 12 != 0)
        text.append(" ").append(CountText(months % 12, "месяц", "месяца", "месяцев"));
    return text;
}

// Many offices keep holidays, Monday and Sunday free of marriages; the couple's own office
// will say.
std::string ClosedDayText(year_month_day wedding, const PlaceLaw &law)
{
    if (HolidayAt(wedding, law))
        return "в праздничный день многие ЗАГСы браки не регистрируют; ";
    const weekday day {sys_days {wedding}};
    if (day == Monday)
        return "в понедельник многие ЗАГСы браки не регистрируют; ";
    if (day == Sunday)
        return "в воскресенье многие ЗАГСы браки не регистрируют; ";
    return {};
}

} // namespace

std::string RegistryText(year_month_day wedding, year_month_day today, const PlaceLaw &law)
{
    if (wedding < today)
        return "эта дата уже прошла";
    // The Family Code's two ways to a sooner day (article 11, part 1).
    if (TooSoonToFile(wedding, today))
        return "до даты меньше месяца: сократить срок ЗАГС может по уважительным причинам, а при "
               "особых обстоятельствах (беременность, рождение ребёнка, угроза жизни) — "
               "зарегистрировать брак в день подачи заявления; "
            + ClosedDayText(wedding, law) + kAskYourOffice;
    // In the first year the term begins before the calendar does: only its end is told.
    const RegistryTerm term = RegistryTermFor(wedding);
    const bool open = !InRange(term.Earliest) || term.Earliest <= today;
    const std::string from
        = InRange(term.Earliest) ? "с " + TypedDateText(term.Earliest) + " " : "";
    const long long wait = (sys_days {term.Earliest} - sys_days {today}).count();
    const std::string when = open ? "подать уже можно"
        : wait == 1
        ? "подать можно завтра, " + TypedDateText(term.Earliest)
        : "подать можно с " + TypedDateText(term.Earliest) + " (" + WaitText(wait) + ")";
    return from + "по " + TypedDateText(term.Latest) + "; " + when + "; "
        + ClosedDayText(wedding, law) + kAskYourOffice;
}

std::string FilingText(year_month_day wedding, year_month_day today, const PlaceLaw &law)
{
    if (!law.Russia || wedding < today || TooSoonToFile(wedding, today))
        return {};
    const RegistryTerm term = RegistryTermFor(wedding);
    if (!InRange(term.Earliest) || term.Earliest <= today)
        return "заявление в ЗАГС можно подать уже сейчас";
    return "заявление в ЗАГС — с " + TypedDateText(term.Earliest);
}

std::string RegistrySentence(std::string_view registryText)
{
    return "Заявление в ЗАГС — " + std::string(registryText);
}

CoupleDay CoupleDayOf(const CalcState &couple, const Setting &setting, year_month_day date)
{
    CoupleDay day;
    day.Line = LineOf(couple, setting, date);
    if (day.Line)
        return day;
    // Only days still to come are worth naming: none before a date already past, and after it
    // the next from today.
    const year_month_day today = setting.Today();
    day.Before = NearestFavourable(couple, setting, date, -1);
    if (day.Before && *day.Before < today)
        day.Before.reset();
    day.After = NearestFavourable(couple, setting, date, +1);
    if (day.After && *day.After < today)
        day.After
            = NearestFavourable(couple, setting, year_month_day {sys_days {today} - days {1}}, +1);
    return day;
}

std::string CoupleDayText(const CoupleDay &couple, const PlaceLaw &law)
{
    if (couple.Line) {
        // The line as a fact's words: "июль — 3 и 28".
        std::string line = couple.Line->Text;
        if (const std::size_t dash = line.find(" - "); dash != std::string::npos)
            line.replace(dash, 3, " — ");
        return "благоприятный день (" + line + ")";
    }
    std::string text = "неблагоприятный день";
    if (!couple.Before && !couple.After)
        return text;
    text += couple.Before && couple.After ? "; ближайшие благоприятные — "
                                          : "; ближайший благоприятный — ";
    if (couple.Before)
        text += "до него " + DateText(*couple.Before, law);
    if (couple.Before && couple.After)
        text += "; ";
    if (couple.After)
        text += "после него " + DateText(*couple.After, law);
    return text;
}

DayCard CardOf(const Setting &setting, year_month_day date, const CalcState *couple)
{
    DayCard card;
    if (couple != nullptr)
        card.Couple = CoupleDayOf(*couple, setting, date);
    card.Law = setting.Law();
    card.Day = PlanDayOf(date, card.Couple && card.Couple->Line, MoonAtThePlace(date, setting),
                         SunAtThePlace(date, setting), setting);
    card.Registry = RegistryTermFor(date);
    if (card.Law.Russia)
        card.RegistryText = RegistryText(date, setting.Today(), card.Law);
    return card;
}

std::vector<CardFact> CardFacts(const DayCard &card)
{
    const std::optional<std::string> &ban = card.Day.WeddingBan;
    std::vector<CardFact> facts {{"День", DateText(card.Day.Date, card.Law)}};
    if (card.Law.Russia)
        facts.push_back({"Для гостей", GuestsText(card.Day.Date, card.Law)});
    facts.push_back({"Венчание", ban ? "не совершается (" + *ban + ")" : "совершается"});
    facts.push_back({"Луна", MoonText(card.Day.Moon)});
    facts.push_back({"Солнце", SunTimesText(card.Day.Sun)});
    if (card.Couple)
        facts.push_back({"Для пары", CoupleDayText(*card.Couple, card.Law)});
    if (card.Law.Russia)
        facts.push_back({"ЗАГС", card.RegistryText});
    // Every card of a place has each fact, so that cards side by side have the same rows; what
    // the place's law leaves unknown the view says once (PlaceLawNote).
    const std::string crowded = CrowdedText(card.Day.Date, card.Law);
    facts.push_back({"Спрос",
                     card.Day.Past ? "дата уже прошла"
                         : crowded.empty() ? "обычная дата, наплыва пар не ожидается"
                                           : crowded});
    return facts;
}

std::string CardText(const DayCard &card)
{
    std::string text = TypedDateText(card.Day.Date) + ": " + card.Day.ChurchText + ", "
        + MoonText(card.Day.Moon) + "\n";
    if (const std::string sun = SunText(card.Day.Sun); !sun.empty())
        text += sun + "\n";
    if (card.Law.Russia)
        text += "Для гостей: " + GuestsText(card.Day.Date, card.Law) + "\n";
    if (card.Couple)
        text += "Для пары: " + CoupleDayText(*card.Couple, card.Law) + "\n";
    if (card.Law.Russia)
        text += RegistrySentence(card.RegistryText) + "\n";
    if (const std::string crowded = CrowdedText(card.Day.Date, card.Law);
        !card.Day.Past && !crowded.empty())
        text += "Спрос: " + crowded + "\n";
    return text;
}

std::string CardLineText(const DayCard &card)
{
    std::string text = TypedDateText(card.Day.Date) + ":";
    const char *separator = " ";
    for (const CardFact &fact : CardFacts(card)) {
        text.append(separator).append(fact.Name).append(": ").append(fact.Text);
        separator = "; ";
    }
    return text;
}

std::string CardRowsText(const DayCard &card)
{
    std::string text;
    for (const CardFact &fact : CardFacts(card)) {
        if (!text.empty())
            text += '\n';
        text.append(fact.Name).append(": ").append(fact.Text);
    }
    return text;
}

} // namespace ladovir

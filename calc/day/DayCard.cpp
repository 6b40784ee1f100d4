#include "DayCard.h"

#include "Plural.h"
#include "SkyTexts.h"

#include <algorithm>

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

// "1 день", "2 дня", "5 дней", "21 день", "11 дней".
std::string DaysText(long long count)
{
    return CountText(count, "день", "дня", "дней");
}

// Many offices keep Monday and Sunday free of marriages; the couple's own office will say.
std::string ClosedDayText(year_month_day wedding)
{
    const weekday day {sys_days {wedding}};
    if (day == Monday)
        return "в понедельник многие ЗАГСы браки не регистрируют; ";
    if (day == Sunday)
        return "в воскресенье многие ЗАГСы браки не регистрируют; ";
    return {};
}

} // namespace

std::string RegistryText(year_month_day wedding, year_month_day today)
{
    if (wedding < today)
        return "эта дата уже прошла";
    // The Family Code's two ways to a sooner day (article 11, part 1).
    if (TooSoonToFile(wedding, today))
        return "до даты меньше месяца: сократить срок ЗАГС может по уважительным причинам, а при "
               "особых обстоятельствах (беременность, рождение ребёнка, угроза жизни) — "
               "зарегистрировать брак в день подачи заявления; "
            + ClosedDayText(wedding) + kAskYourOffice;
    // In the first year the term begins before the calendar does: only its end is told.
    const RegistryTerm term = RegistryTermFor(wedding);
    const bool open = !InRange(term.Earliest) || term.Earliest <= today;
    const std::string from
        = InRange(term.Earliest) ? "с " + TypedDateText(term.Earliest) + " " : "";
    const std::string when = open ? "подать уже можно"
                                  : "подать можно с " + TypedDateText(term.Earliest) + " (через "
            + DaysText((sys_days {term.Earliest} - sys_days {today}).count()) + ")";
    return from + "по " + TypedDateText(term.Latest) + "; " + when + "; " + ClosedDayText(wedding)
        + kAskYourOffice;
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
    if (couple.Line)
        return "Благоприятный день пары: " + couple.Line->Text;
    std::string text = "Неблагоприятный для пары день";
    if (!couple.Before && !couple.After)
        return text;
    text += "; ближайшие благоприятные: ";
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
                         SunAtThePlace(date, setting), card.Law);
    card.Registry = RegistryTermFor(date);
    if (card.Law.Russia)
        card.RegistryText = RegistryText(date, setting.Today());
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
    facts.push_back(
        {"Спрос", crowded.empty() ? "обычная дата, наплыва желающих не ждут" : crowded});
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
        text += CoupleDayText(*card.Couple, card.Law) + "\n";
    if (card.Law.Russia)
        text += RegistrySentence(card.RegistryText) + "\n";
    if (const std::string crowded = CrowdedText(card.Day.Date, card.Law); !crowded.empty())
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

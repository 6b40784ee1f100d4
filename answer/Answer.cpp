#include "Answer.h"

#include "ChurchCalendar.h"
#include "Input.h"
#include "Links.h"
#include "PublicHolidays.h"
#include "Report.h"
#include "YearPlan.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace ladovir {

namespace {

using namespace std::chrono;
using Json = nlohmann::ordered_json;

constexpr int kVersion = 1;

// "2027-07-28"; years 1..9999 take four digits.
std::string IsoDate(year_month_day date)
{
    std::array<char, 16> text {};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

Json OrNull(std::string_view text)
{
    return text.empty() ? Json(nullptr) : Json(text);
}

Json MoonJson(const MoonDay &moon)
{
    Json time = nullptr;
    Json symbol = nullptr;
    if (moon.Principal) {
        time = MoonTimeText(moon);
        symbol = kPhaseSymbols.at(static_cast<std::size_t>(*moon.Principal));
    }
    return {{"phase", MoonPhaseText(moon, false)}, {"time", std::move(time)},
            {"symbol", std::move(symbol)},         {"illumination", moon.Illumination},
            {"sign", SignName(moon.Sign)},         {"text", MoonText(moon)}};
}

Json DayJson(const PlanDay &day)
{
    const std::optional<std::string> &ban = day.WeddingBan;
    return {
        {"date", IsoDate(day.Date)},
        {"text", DateText(day.Date)},
        {"churchText", day.ChurchText},
        {"calendarText", day.Text},
        {"holiday", OrNull(PublicHoliday(day.Date))},
        {"red", day.Red},
        {"favourable", day.Favourable},
        {"church", {{"wedding", !ban}, {"reason", ban ? Json(*ban) : Json(nullptr)}}},
        {"moon", MoonJson(day.Moon)},
        {"beautiful", OrNull(BeautifulDate(day.Date))},
    };
}

Json LinesJson(const CalcState &state)
{
    Json lines = Json::array();
    for (const FavourableLine &line : FavourableLines(state)) {
        Json dates = Json::array();
        for (const year_month_day date : line.Dates)
            if (InRange(date))
                dates.push_back(DayJson(PlanDayOf(date, true, MoonOn(date, state.Offset))));
        Json entry = {{"text", line.Text}, {"dates", std::move(dates)}};
        if (const std::vector<std::string> beyond = BeyondTexts(line); !beyond.empty())
            entry["beyond"] = beyond;
        lines.push_back(std::move(entry));
    }
    return lines;
}

// The calendar file's events, for the page to write as the command line's --ics does.
Json EventsJson(const CalcState &state)
{
    Json events = Json::array();
    for (const CalendarEvent &event : CalendarEvents(state))
        events.push_back({{"uid", event.Uid},
                          {"date", IsoDate(event.Date)},
                          {"summary", event.Summary},
                          {"description", event.Description}});
    return events;
}

void AddCalendar(Json &answer, const CalcState &state, const YearPlan &plan)
{
    answer["year"] = static_cast<int>(plan.Year);
    answer["title"] = plan.Title;
    answer["couple"] = plan.Couple;
    Json months = Json::array();
    for (const PlanMonth &month : plan.Months) {
        Json days = Json::array();
        for (const PlanDay &day : month.Days)
            days.push_back(DayJson(day));
        // Key by key: a braced list would copy the days it holds.
        Json entry = Json::object();
        entry["name"] = month.FullName;
        entry["blanks"] = month.LeadingBlanks;
        entry["days"] = std::move(days);
        months.push_back(std::move(entry));
    }
    answer["calendar"] = std::move(months);
    answer["listHeading"] = plan.ListHeading;
    answer["list"] = plan.Favourable;
    answer["events"] = EventsJson(state);
}

// What is wrong with a date of birth typed for `whose`, or nothing.
std::optional<std::string> DateProblem(std::string_view text, const DateReading &reading,
                                       std::string_view whose)
{
    if (text.empty())
        return "Введите дату рождения " + std::string(whose) + ".";
    if (reading.Date)
        return std::nullopt;
    return "Дата указана неверно: " + reading.Problem + ". Нужна дата в виде " + kDateForm
        + ", например " + kDateExample + ".";
}

Json PhasesJson()
{
    Json phases = Json::array();
    for (std::size_t i = 0; i < kPhaseNames.size(); ++i)
        phases.push_back({{"name", kPhaseNames.at(i)}, {"symbol", kPhaseSymbols.at(i)}});
    return phases;
}

} // namespace

std::string AnswerJson(const CalcState &state)
{
    Json answer = {
        {"version", kVersion},
        {"bride", IsoDate(state.BrideDate)},
        {"groom", IsoDate(state.GroomDate)},
        {"numbers",
         {{"bride", state.BrideNumber},
          {"groom", state.GroomNumber},
          {"couple", state.CoupleNumber}}},
        {"heading", kHeadingText},
        {"working", WorkingText(state)},
        {"lines", LinesJson(state)},
        {"firstYear", static_cast<int>(FirstPlanYear(state))},
    };
    if (state.ChosenYear)
        AddCalendar(answer, state, PlanYear(state, *state.ChosenYear));
    return answer.dump();
}

std::string AnswerForInput(std::string_view bride, std::string_view groom,
                           std::optional<std::string_view> year, DateSource today, UtcOffset offset)
{
    const DateReading brideDate = ReadDate(bride);
    const DateReading groomDate = ReadDate(groom);
    const std::optional<std::chrono::year> chosen = year ? ReadYear(*year) : std::nullopt;
    Json errors = Json::object();
    if (const auto problem = DateProblem(bride, brideDate, "невесты"))
        errors["bride"] = *problem;
    if (const auto problem = DateProblem(groom, groomDate, "жениха"))
        errors["groom"] = *problem;
    if (year && !chosen)
        errors["year"]
            = std::string("Нужен год в виде ") + kYearForm + ", " + YearRangeText() + ".";
    if (!errors.empty())
        return Json {{"version", kVersion}, {"errors", std::move(errors)}}.dump();
    CalcState state;
    state.Today = std::move(today);
    state.Offset = std::move(offset);
    state.ChosenYear = chosen;
    state.Calculate(*brideDate.Date, *groomDate.Date);
    return AnswerJson(state);
}

std::string TextsJson()
{
    const Json texts = {
        {"version", kVersion},
        {"intro", kIntroText},
        {"heading", kHeadingText},
        {"weekdays", kWeekdayHeads},
        {"legend",
         {{"favourable", kFavourableLegend},
          {"churchWedding", kChurchWeddingLegend},
          {"red", kRedLegend}}},
        {"phases", PhasesJson()},
        {"notShown", kNotShownNote},
        {"parish", kParishNote},
        {"holidays", kHolidaysNote},
        {"calendarProduct", kCalendarProduct},
        {"links", {{"help", kHelpPageUrl}, {"site", kAuthorSiteUrl}, {"mail", kAuthorMailUrl}}},
    };
    return texts.dump();
}

} // namespace ladovir

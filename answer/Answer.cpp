#include "Answer.h"

#include "CalendarFile.h"
#include "ChurchCalendar.h"
#include "DayCard.h"
#include "Digits.h"
#include "Explanation.h"
#include "Help.h"
#include "Input.h"
#include "Json.h"
#include "Palette.h"
#include "Product.h"
#include "PublicHolidays.h"
#include "Report.h"
#include "SkyTexts.h"
#include "Texts.h"
#include "YearPlan.h"

#include <variant>

namespace ladovir {

namespace {

using namespace std::chrono;

constexpr int kVersion = 1;

// "2027-07-28"; years 1..9999 take four digits.
std::string IsoDate(year_month_day date)
{
    return DateDigits(date, "-");
}

Json OrNull(std::string_view text)
{
    return text.empty() ? Json(nullptr) : Json(text);
}

// The symbol of the day's principal phase, or null on a day without one.
Json PhaseSymbol(const MoonDay &moon)
{
    return moon.Principal ? Json(kPhaseSymbols.at(static_cast<std::size_t>(*moon.Principal)))
                          : Json(nullptr);
}

Json ClockJson(const std::optional<LocalMoment> &moment)
{
    return moment ? Json(ClockText(moment->Time)) : Json(nullptr);
}

Json MoonJson(const MoonDay &moon)
{
    const Json time = moon.Principal ? Json(MoonTimeText(moon)) : Json(nullptr);
    Json lunarDays = Json::array({{{"number", moon.LunarDay}, {"from", nullptr}}});
    for (const LunarDayStart &begun : moon.LunarDaysBegun)
        lunarDays.push_back({{"number", begun.Number}, {"from", ClockText(begun.Time.Time)}});
    Json allDay = nullptr;
    if (!moon.Skipped && !moon.Rise && !moon.Set)
        allDay = moon.UpAllDay ? "up" : "down";
    return {{"phase", MoonPhaseText(moon, false)},
            {"time", time},
            {"symbol", PhaseSymbol(moon)},
            {"illumination", moon.Illumination},
            {"sign", SignName(moon.Sign)},
            {"rise", ClockJson(moon.Rise)},
            {"set", ClockJson(moon.Set)},
            {"allDay", std::move(allDay)},
            {"lunarDays", std::move(lunarDays)},
            {"lunarDaysByLowestPoint", moon.CountedByLowestPoint},
            {"text", MoonText(moon)}};
}

Json SunJson(const SunDay &sun)
{
    Json allDay = nullptr;
    if (sun.AllDay != SunDay::Whole::No)
        allDay = sun.AllDay == SunDay::Whole::Up ? "up" : "down";
    Json afterMidnight = Json::array();
    for (const auto &[name, moment] :
         {std::pair {"goldenHour", sun.GoldenHour}, {"set", sun.Set}, {"dusk", sun.Dusk}})
        if (moment && AfterMidnight(sun, *moment))
            afterMidnight.push_back(name);
    return {{"dawn", ClockJson(sun.Dawn)},
            {"rise", ClockJson(sun.Rise)},
            {"goldenHour", ClockJson(sun.GoldenHour)},
            {"set", ClockJson(sun.Set)},
            {"dusk", ClockJson(sun.Dusk)},
            {"afterMidnight", std::move(afterMidnight)},
            {"allDay", std::move(allDay)},
            {"text", SunText(sun)}};
}

Json DayJson(const PlanDay &day, const PlaceLaw &law)
{
    const std::optional<std::string> &ban = day.WeddingBan;
    return {
        {"date", IsoDate(day.Date)},
        {"text", DateText(day.Date, law)},
        {"churchText", day.ChurchText},
        {"calendarText", day.Text},
        {"holiday", law.Russia ? OrNull(PublicHoliday(day.Date)) : Json(nullptr)},
        {"dayOff", OrNull(DayOffText(day.Date, law))},
        {"red", day.Red},
        {"favourable", day.Favourable},
        {"past", day.Past},
        {"church", {{"wedding", !ban}, {"reason", ban ? Json(*ban) : Json(nullptr)}}},
        {"moon", MoonJson(day.Moon)},
        {"sun", SunJson(day.Sun)},
        {"beautiful", OrNull(BeautifulDate(day.Date))},
        {"crowded", OrNull(CrowdedText(day.Date, law))},
    };
}

// A day as the page's year shows it: its cell, its circle, its mark and its phase.
Json CalendarDayJson(const PlanDay &day, const PlaceLaw & /*law*/)
{
    return {
        {"date", IsoDate(day.Date)},
        {"calendarText", day.Text},
        {"red", day.Red},
        {"favourable", day.Favourable},
        {"past", day.Past},
        {"church", {{"wedding", !day.WeddingBan}}},
        {"moon", {{"symbol", PhaseSymbol(day.Moon)}}},
    };
}

// How a line's day is told: whole, as the year's calendar has it, or by its date and the
// Church's word alone, which is what is shown first and needs no Moon.
using DayWriter = Json (*)(year_month_day date, const Setting &setting);

Json WholeDay(year_month_day date, const Setting &setting)
{
    return DayJson(
        PlanDayOf(date, true, MoonAtThePlace(date, setting), SunAtThePlace(date, setting), setting),
        setting.Law());
}

Json ChurchDay(year_month_day date, const Setting &setting)
{
    return {{"date", IsoDate(date)}, {"churchText", ChurchDateText(date, setting.Law())}};
}

Json LinesJson(const CalcState &couple, const Setting &setting, DayWriter writeDay)
{
    Json lines = Json::array();
    for (const FavourableLine &line : FavourableLines(couple, setting)) {
        Json dates = Json::array();
        for (std::size_t d = 0; d < line.Dates.size(); ++d) {
            if (!InRange(line.Dates.at(d)))
                continue;
            Json day = writeDay(line.Dates.at(d), setting);
            day["soon"] = line.Soon.at(d) ? Json(kSoonText) : Json(nullptr);
            dates.push_back(std::move(day));
        }
        Json entry = {{"text", line.Text}, {"dates", std::move(dates)}};
        if (const std::vector<std::string> beyond = BeyondTexts(line); !beyond.empty())
            entry["beyond"] = beyond;
        lines.push_back(std::move(entry));
    }
    return lines;
}

// The calendar file's events, for the page to write as the command line's --ics does.
Json EventsJson(const CalcState &couple, const Setting &setting)
{
    Json events = Json::array();
    for (const CalendarEvent &event : CalendarEvents(couple, setting))
        events.push_back({{"uid", event.Uid},
                          {"date", IsoDate(event.Date)},
                          {"summary", event.Summary},
                          {"description", event.Description}});
    return events;
}

void AddCalendar(Json &answer, const YearPlan &plan,
                 Json (*writeDay)(const PlanDay &day, const PlaceLaw &law), const PlaceLaw &law)
{
    answer["year"] = static_cast<int>(plan.Year);
    answer["title"] = plan.Title;
    answer["couple"] = plan.Couple;
    Json months = Json::array();
    for (const PlanMonth &month : plan.Months) {
        Json days = Json::array();
        for (const PlanDay &day : month.Days)
            days.push_back(writeDay(day, law));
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
    answer["notShown"] = plan.NotShown;
}

Json WeekdaysJson()
{
    Json weekdays = Json::array();
    for (const WeekdayHead &head : kWeekdayHeads)
        weekdays.push_back({{"name", head.Name}, {"red", head.Red}});
    return weekdays;
}

// "#1b6e2a"
std::string CssColour(std::uint32_t rgb)
{
    std::string colour = "#";
    return colour += ZeroPadded(rgb & 0xffffffU, 6, 16);
}

Json PaletteJson(const Palette &palette)
{
    Json colours = Json::object();
    for (const PaletteEntry &entry : kPaletteEntries)
        colours[std::string(entry.Name)] = CssColour(palette.*entry.Colour);
    return colours;
}

// The window's introduction as the page, which is this project's own, sets it: running text,
// the word broken at a line's end joined, the spaces single, none before a comma or a stop and
// one after a colon.
std::string RunningText(std::string_view text)
{
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t after = text.find_first_not_of(' ', i + 1);
            text[i] == '-' && after != std::string_view::npos && text[after] == '\r') {
            i = after;
            continue;
        }
        joined += text[i] == '\r' ? ' ' : text[i];
    }
    std::string running;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const char c = joined[i];
        const char next = i + 1 < joined.size() ? joined[i + 1] : '\0';
        if (c == ' ' && (next == ' ' || next == ',' || next == '.' || next == '\0'))
            continue;
        running += c;
        if (c == ':' && next != ' ' && next != '\0')
            running += ' ';
    }
    return running;
}

// The seasons as the finder takes them: each its name and its months, 1 to 12.
Json SeasonsJson()
{
    Json seasons = Json::array();
    for (const char *name : kSeasonNames) {
        Json months = Json::array();
        for (const std::chrono::month m :
             MonthsNamed(name).value_or(std::vector<std::chrono::month> {}))
            months.push_back(static_cast<unsigned>(m));
        seasons.push_back({{"name", name}, {"months", std::move(months)}});
    }
    return seasons;
}

// "январь" ... "декабрь", as the finder's choice of months names them.
Json MonthNamesJson()
{
    Json names = Json::array();
    for (const std::string_view name : MonthNames)
        names.push_back(name);
    return names;
}

// What the page says around the answer, its own and the window's words alike.
Json PageJson()
{
    const std::string dateHint = std::string(kDateForm) + ", например ";
    return {
        {"title", kProgramName},
        {"description", "Благоприятные для свадьбы дни по датам рождения невесты и жениха"},
        {"bride",
         {{"label", kBrideCaption},
          {"hint", dateHint + TypedDateText(kBrideInitialDate)},
          {"sample", TypedDateText(kBrideInitialDate)}}},
        {"groom",
         {{"label", kGroomCaption},
          {"hint", dateHint + TypedDateText(kGroomInitialDate)},
          {"sample", TypedDateText(kGroomInitialDate)}}},
        {"year", {{"label", "Год"}, {"hint", std::string(kYearForm) + ", " + YearsText()}}},
        // The window keeps the original's spelling; the page spells the word right.
        {"calculate", "Рассчитать"},
        {"forgetCouple", "Забыть даты"},
        {"picture", kPictureDescription},
        {"answer", "Ответ"},
        {"noScript", "Для расчёта нужен JavaScript."},
        {"working", kExplanationTitle},
        {"finder",
         {{"heading", kFinderCaption},
          {"years", kFinderYearsLabel},
          {"from", kFinderFromLabel},
          {"to", kFinderToLabel},
          {"weekdays", kFinderWeekdaysLabel},
          {"church", kFinderChurchLabel},
          {"dayOff", kFinderDayOffLabel},
          {"notCrowded", kFinderNotCrowdedLabel},
          {"month", kFinderMonthLabel},
          {"anyMonth", kFinderAnyMonth},
          {"seasons", SeasonsJson()},
          {"months", MonthNamesJson()},
          {"term", kFinderTermLabel},
          {"anyTerm", kFinderAnyTerm},
          {"open", kFinderFilingOpen},
          {"notClosed", kFinderNotTooLate}}},
        {"error", "Ошибка: "},
        {"coreFailed", "Не удалось получить ответ. Попробуйте ещё раз или обновите страницу."},
        {"previousYear", kPreviousYear},
        {"nextYear", kNextYear},
        {"showYear", "Показать год"},
        {"download", "Скачать календарь"},
        {"print", "Печать"},
        {"help", kHelpCaption},
        {"update",
         {{"ready", "Готова новая версия страницы: она откроется при следующем посещении."},
          {"take", "Открыть её сейчас"}}},
        {"site", kSiteName},
        {"mail", kMailCaption},
        {"check",
         {{"heading", "Дата на примете"},
          {"label", "Проверить дату"},
          {"hint", dateHint + "12.08.2027"},
          {"submit", "Проверить"}}},
        {"card",
         {{"heading", kCardHeading},
          {"add", kAddToShortlist},
          {"remove", kRemoveFromShortlist},
          {"back", kBackToYear}}},
        {"shortlist",
         {{"heading", "Список дат"},
          {"empty", "В списке пока нет дат."},
          {"compare", kCompareCaption},
          {"share", "Поделиться"},
          {"copied", "Ссылка скопирована, её можно отправить:"},
          {"notCopied", "Скопируйте ссылку и отправьте её:"},
          {"calculateFirst", "Сначала рассчитайте даты."},
          {"comparison", kComparisonTitle},
          {"notKept",
           "Список не сохранён на этом устройстве: браузер не даёт его хранить или хранилище "
           "переполнено."},
          {"linked", "Даты из ссылки"},
          {"addLinked", "Добавить в мой список"},
          {"notAdded",
           "В списке не больше " + std::to_string(kMostCards)
               + " дат: даты из ссылки, которым не нашлось места, остались здесь. "
                 "Уберите из списка лишние и добавьте их снова."},
          {"linkCut", "Ссылка несёт больше дат, чем читает страница: показаны первые."}}},
        {"place",
         {{"label", kPlaceCaption},
          {"hint", kPlaceHint},
          {"credit", kCityListCredit},
          {"notKept", "Место действует на это посещение: браузер не даёт его сохранить."}}},
    };
}

Json PhasesJson()
{
    Json phases = Json::array();
    for (std::size_t i = 0; i < kPhaseNames.size(); ++i)
        phases.push_back({{"name", kPhaseNames.at(i)},
                          {"symbol", kPhaseSymbols.at(i)},
                          {"onDark", kPhaseSymbolsOnDark.at(i)}});
    return phases;
}

} // namespace

namespace {

// The place, its clock and whose days off it keeps: "law" is null where they are Russia's
// federal and regional ones, else what is not known of them.
Json PlaceJson(const Setting &setting)
{
    const Place &place = setting.Place;
    const std::string lawNote = PlaceLawNote(setting.Law());
    return {{"name", place.Name},
            {"latitude", place.Where.Latitude},
            {"longitude", place.Where.Longitude},
            {"zone", place.Zone},
            {"region", OrNull(place.Region)},
            {"russia", setting.Law().Russia},
            {"law", OrNull(lawNote)},
            {"text", LocalTimeText(place)},
            {"note", SkyTimesNote(place)}};
}

// An answer without the couple's part: its version and the place its Moon is for.
Json PlacedObject(const Setting &setting)
{
    return {{"version", kVersion}, {"place", PlaceJson(setting)}};
}

// The couple, their numbers, the heading, the working, the lines with their days and the first
// year with a favourable day.
Json CoupleObject(const CalcState &state, const Setting &setting, DayWriter writeDay)
{
    return {
        {"version", kVersion},
        {"bride", IsoDate(state.BrideDate)},
        {"groom", IsoDate(state.GroomDate)},
        {"numbers",
         {{"bride", state.BrideNumber},
          {"groom", state.GroomNumber},
          {"couple", state.CoupleNumber}}},
        {"heading", kHeadingText},
        {"working", WorkingText(state)},
        {"lines", LinesJson(state, setting, writeDay)},
        {"firstYear", static_cast<int>(FirstPlanYear(state, setting))},
    };
}

Json AnswerObject(const CalcState &couple, const Setting &setting)
{
    Json answer = CoupleObject(couple, setting, WholeDay);
    answer["place"] = PlaceJson(setting);
    if (setting.ChosenYear) {
        AddCalendar(answer, PlanYear(couple, setting, *setting.ChosenYear), DayJson, setting.Law());
        answer["events"] = EventsJson(couple, setting);
    }
    return answer;
}

// A date of the program's years, or null for none or one outside them.
Json DateOrNull(const std::optional<year_month_day> &date)
{
    return date && InRange(*date) ? Json(IsoDate(*date)) : Json(nullptr);
}

Json CardJson(const DayCard &card)
{
    Json entry = DayJson(card.Day, card.Law);
    if (card.Couple)
        entry["couple"]
            = {{"favourable", card.Couple->Line.has_value()},
               {"line", card.Couple->Line ? Json(card.Couple->Line->Text) : Json(nullptr)},
               {"before", DateOrNull(card.Couple->Before)},
               {"after", DateOrNull(card.Couple->After)},
               {"text", CoupleDayText(*card.Couple, card.Law)}};
    else
        entry["couple"] = nullptr;
    // A past date has no term to file in, and no crowd to come.
    if (card.Law.Russia)
        entry["registry"]
            = {{"from", card.Day.Past ? Json(nullptr) : DateOrNull(card.Registry.Earliest)},
               {"to", card.Day.Past ? Json(nullptr) : DateOrNull(card.Registry.Latest)},
               {"text", RegistrySentence(card.RegistryText)}};
    else
        entry["registry"] = nullptr;
    if (card.Day.Past)
        entry["crowded"] = nullptr;
    Json facts = Json::array();
    for (const CardFact &fact : CardFacts(card))
        facts.push_back({{"name", fact.Name}, {"text", fact.Text}});
    entry["typed"] = TypedDateText(card.Day.Date);
    entry["facts"] = std::move(facts);
    return entry;
}

} // namespace

std::string AnswerJson(const CalcState &couple, const Setting &setting)
{
    return AnswerObject(couple, setting).dump();
}

namespace {

Json CardsObject(const Setting &setting, const std::vector<year_month_day> &dates,
                 const CalcState *couple)
{
    Json answer = couple != nullptr ? AnswerObject(*couple, setting) : PlacedObject(setting);
    Json days = Json::array();
    for (const year_month_day date : dates)
        days.push_back(CardJson(CardOf(setting, date, couple)));
    answer["days"] = std::move(days);
    answer["movesNote"] = OrNull(MovesNotCountedText(dates, setting.Law()));
    return answer;
}

} // namespace

std::string CardsJson(const Setting &setting, const std::vector<year_month_day> &dates,
                      const CalcState *couple)
{
    return CardsObject(setting, dates, couple).dump();
}

namespace {

// What a search says of itself: its years, how many days it found, and its words.
Json FoundObject(const FindSpan &span, const Found &found)
{
    return {{"from", static_cast<int>(span.From)},
            {"to", static_cast<int>(span.To)},
            {"count", found.Days.size()},
            {"text", found.Text}};
}

} // namespace

std::string FoundJson(const CalcState &couple, const Setting &setting, const FindSpan &span,
                      const Found &found)
{
    Json answer = CardsObject(setting, found.Days, &couple);
    answer["found"] = FoundObject(span, found);
    return answer.dump();
}

std::string ExplanationJson(const CalcState &couple)
{
    Json steps = Json::array();
    for (const ExplainedStep &step : ExplanationOf(couple))
        steps.push_back({{"heading", step.Heading}, {"text", step.Text}});
    return Json {{"title", kExplanationTitle}, {"steps", std::move(steps)}}.dump();
}

namespace {

// The couple calculated for what was typed, in the setting with the year typed as its chosen
// one; or what is wrong with it: a message per field.
std::variant<CalcState, Json> StateForInput(std::string_view bride, std::string_view groom,
                                            std::optional<std::string_view> year, Setting &setting)
{
    const year_month_day now = setting.Today();
    const DateReading brideDate = ReadBirthDate(bride, now);
    const DateReading groomDate = ReadBirthDate(groom, now);
    const YearReading chosen = year ? ReadYear(*year) : YearReading {};
    Json errors = Json::object();
    if (const auto problem = BirthDateProblem(brideDate, "невесты"))
        errors["bride"] = *problem;
    if (const auto problem = BirthDateProblem(groomDate, "жениха"))
        errors["groom"] = *problem;
    if (year && !chosen.Year)
        errors["year"] = "Год указан неверно: " + YearProblemText(chosen) + ".";
    if (!errors.empty())
        return Json {{"version", kVersion}, {"errors", std::move(errors)}};
    setting.ChosenYear = chosen.Year;
    CalcState couple;
    couple.Calculate(*brideDate.Date, *groomDate.Date, setting.WeddingYear());
    return couple;
}

} // namespace

std::string LinesForInput(std::string_view bride, std::string_view groom, DateSource today)
{
    // Nothing here asks for the Moon, so neither the offset nor the place is consulted.
    Setting setting {std::move(today), SystemUtcOffset, DefaultPlace(), std::nullopt};
    const auto read = StateForInput(bride, groom, std::nullopt, setting);
    if (const auto *couple = std::get_if<CalcState>(&read))
        return CoupleObject(*couple, setting, ChurchDay).dump();
    return std::get<Json>(read).dump();
}

std::string YearForInput(std::string_view bride, std::string_view groom, std::string_view year,
                         DateSource today, UtcOffset offset, Place place)
{
    Setting setting {std::move(today), std::move(offset), std::move(place), std::nullopt};
    const auto read = StateForInput(bride, groom, year, setting);
    if (const auto *couple = std::get_if<CalcState>(&read)) {
        Json answer = PlacedObject(setting);
        AddCalendar(answer, PlanYear(*couple, setting, *setting.ChosenYear), CalendarDayJson,
                    setting.Law());
        return answer.dump();
    }
    return std::get<Json>(read).dump();
}

std::string CalendarForInput(std::string_view bride, std::string_view groom,
                             std::optional<std::string_view> year, DateSource today,
                             UtcOffset offset, Place place, std::chrono::sys_seconds stamp)
{
    Setting setting {std::move(today), std::move(offset), std::move(place), std::nullopt};
    const auto read = StateForInput(bride, groom, year, setting);
    if (const auto *couple = std::get_if<CalcState>(&read))
        return CalendarText(*couple, setting, stamp);
    return {};
}

std::string CardsForInput(std::string_view bride, std::string_view groom, std::string_view dates,
                          DateSource today, UtcOffset offset, Place place)
{
    std::vector<year_month_day> read;
    while (!dates.empty()) {
        const std::size_t comma = std::min(dates.find(','), dates.size());
        const std::string_view text = dates.substr(0, comma);
        dates.remove_prefix(std::min(comma + 1, dates.size()));
        const DateReading date = ReadDate(text);
        if (!date.Date)
            return Json {
                {"errors",
                 {{"date", date.Problem == kNoDateText ? "Введите дату." : WrongDateText(date)}}}}
                .dump();
        read.push_back(*date.Date);
    }
    Setting setting {std::move(today), std::move(offset), std::move(place), std::nullopt};
    const auto couple = StateForInput(bride, groom, std::nullopt, setting);
    return CardsJson(setting, read, std::get_if<CalcState>(&couple));
}

std::string FindForInput(std::string_view bride, std::string_view groom, std::string_view from,
                         std::string_view to, const FindFilter &filter, DateSource today,
                         UtcOffset offset, Place place)
{
    Setting setting {std::move(today), std::move(offset), std::move(place), std::nullopt};
    const auto read = StateForInput(bride, groom, std::nullopt, setting);
    if (const auto *errors = std::get_if<Json>(&read))
        return errors->dump();
    const auto &couple = std::get<CalcState>(read);
    const SpanReading span = ReadSpan(from, to, setting.Today());
    if (!span.Span)
        return Json {{"version", kVersion}, {"errors", {{"years", span.Problem}}}}.dump();
    const FindSpan &searched = *span.Span;
    const Found found = FindDays(couple, setting, searched, filter);
    Json days = Json::array();
    for (const year_month_day date : found.Days)
        days.push_back({{"date", IsoDate(date)},
                        {"typed", TypedDateText(date)},
                        {"text", ChurchDateText(date, setting.Law())},
                        {"guests", OrNull(GuestsText(date, setting.Law()))},
                        {"filing", OrNull(FilingText(date, setting.Today(), setting.Law()))}});
    return Json {{"version", kVersion},
                 {"found", FoundObject(searched, found)},
                 {"days", std::move(days)},
                 {"movesNote", OrNull(MovesNotCountedText(found.Days, setting.Law()))}}
        .dump();
}

std::string ExplanationForInput(std::string_view bride, std::string_view groom, DateSource today)
{
    Setting setting {std::move(today), SystemUtcOffset, DefaultPlace(), std::nullopt};
    const auto read = StateForInput(bride, groom, std::nullopt, setting);
    if (const auto *errors = std::get_if<Json>(&read))
        return errors->dump();
    return ExplanationJson(std::get<CalcState>(read));
}

// The program's help, as the installed help page has it.
Json HelpJson()
{
    Json sections = Json::array();
    for (const ExplainedStep &step : HelpOf(year {kReleaseYear}))
        sections.push_back({{"heading", step.Heading}, {"text", step.Text}});
    return {{"title", kHelpTitle}, {"sections", std::move(sections)}};
}

std::string TextsJson()
{
    const Json texts = {
        {"intro", RunningText(kIntroText)},
        {"heading", kHeadingText},
        {"weekdays", WeekdaysJson()},
        {"years", {{"first", static_cast<int>(kFirstYear)}, {"last", static_cast<int>(kLastYear)}}},
        {"longestInput", kLongestInput},
        {"longestPlaceInput", kLongestPlaceInput},
        {"mostCards", kMostCards},
        {"legend",
         {{"favourable", kFavourableLegend},
          {"churchWedding", kChurchWeddingLegend},
          {"red", kRedLegend},
          {"shortlist", kShortlistLegend}}},
        {"shortlistedDay", kShortlistedDayPrefix},
        {"foundDay", kFoundDayPrefix},
        {"phases", PhasesJson()},
        {"links", {{"help", "#help"}, {"site", kAuthorSiteUrl}, {"mail", kAuthorMailUrl}}},
        {"help", HelpJson()},
        {"page", PageJson()},
        {"palette",
         {{"light", PaletteJson(kLightPalette)},
          {"dark", PaletteJson(kDarkPalette)},
          {"print", PaletteJson(kPaperPalette)}}},
    };
    return texts.dump();
}

} // namespace ladovir

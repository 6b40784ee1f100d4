#include "Explanation.h"

#include "BeautifulDates.h"
#include "CalendarWords.h"
#include "DaysOff.h"
#include "Finder.h"
#include "Plural.h"
#include "Report.h"
#include "Sun.h"

#include <chrono>

namespace ladovir {

namespace {

using namespace std::chrono;

unsigned MonthNumber(const std::string &name)
{
    return static_cast<unsigned>(MonthsNamed(name)->front());
}

// "Невеста родилась в сентябре, и её месяцы — декабрь, январь, март, июнь и июль".
std::string MonthsOfText(const char *born, const char *whose, year_month_day birth,
                         const CalcState::Slots &months)
{
    return std::string(born) + " " + std::string(kMonthWords.at(unsigned(birth.month()) - 1).In)
        + ", и " + whose + " месяцы — " + ListText(months);
}

std::string CommonMonthsText(const CalcState &couple)
{
    std::string common;
    std::string days;
    for (std::size_t i = 0; i < couple.ResultLines.size(); ++i) {
        if (couple.ResultLines.at(i).empty())
            continue;
        const std::string &name = couple.GroomMonths.at(i);
        const auto difference = [&](year y) {
            const year_month inYear = y / month {MonthNumber(name)};
            return std::to_string(unsigned((inYear / last).day())) + " − "
                + std::to_string(couple.CoupleNumber) + " = "
                + std::to_string(unsigned(SecondDay(inYear, couple.CoupleNumber)));
        };
        common += (common.empty() ? "" : ", ") + name;
        days += (days.empty() ? "" : "; ") + std::string(kMonthWords.at(MonthNumber(name) - 1).In)
            + " " + difference(2027y);
        // February's second day is a day later in a leap year.
        if (MonthNumber(name) == 2)
            days += " (в високосный год " + difference(2028y) + ")";
    }
    if (common.empty())
        return "Общих месяцев у невесты и жениха нет, поэтому благоприятных дней у пары нет: "
               "правило берёт только те месяцы, которые подходят обоим.";
    const bool one = common.find(',') == std::string::npos;
    return (one ? "Общий месяц — " : "Общие месяцы — ") + common
        + ": правило берёт только те месяцы, которые подходят обоим. Первый день месяца — "
          "число пары, "
        + std::to_string(couple.CoupleNumber)
        + ", второй — число дней в месяце без числа пары: " + days + ".";
}

// "3, 4, 6, 9 и 10": the months after the month of birth that are favourable.
std::string OffsetsText()
{
    std::vector<std::string> offsets;
    offsets.reserve(MonthOffsets.size());
    for (const std::int32_t offset : MonthOffsets)
        offsets.push_back(std::to_string(offset));
    return ListText(offsets);
}

// What a beautiful date is, and on which kinds of date the registry offices have reported
// crowds.
std::string BeautifulDatesText()
{
    std::string text
        = "Красивая дата — та, что легко запомнить: день и месяц одинаковы (07.07), день и месяц "
          "повторяют год (27.07.2027), или во всей дате всего две разные цифры (20.02.2020); "
          "зеркальная дата читается одинаково с обеих сторон (12.02.2021). «Спрос» — по тому, "
          "что сообщали ЗАГСы: много желающих";
    const std::vector<CrowdPattern> &patterns = CrowdPatterns();
    for (std::size_t i = 0; i < patterns.size(); ++i)
        text.append(i == 0 ? " на " : "; на ")
            .append(patterns[i].Plural)
            .append(" (")
            .append(patterns[i].Examples)
            .append(")");
    return text.append(". Заявления на такие даты подают в первое же утро, когда это можно. О "
                       "наплыве на другие красивые даты, как 02.02.2027 и 04.04.2027, не "
                       "сообщали, а в нерабочие праздники многие ЗАГСы закрыты.");
}

} // namespace

std::vector<ExplainedStep> ExplanationOf(const CalcState &couple)
{
    return {
        {"Личное число",
         "Цифры дня, месяца и года рождения складываются, пока не останется одна цифра; сумма "
         "трёх получившихся чисел, сведённая так же, — личное число. "
             + PersonWorkingText("Невеста", couple.BrideWorking()) + ". "
             + PersonWorkingText("Жених", couple.GroomWorking()) + "."},
        {"Число пары",
         "Личные числа невесты и жениха складываются, и сумма сводится к одной цифре: "
             + CoupleNumberText(couple) + "."},
        {"Благоприятные месяцы",
         "Благоприятны месяцы через " + OffsetsText() + " месяцев после месяца рождения. "
             + MonthsOfText("Невеста родилась", "её", couple.BrideDate, couple.BrideMonths) + ". "
             + MonthsOfText("Жених родился", "его", couple.GroomDate, couple.GroomMonths) + "."},
        {"Два дня месяца", CommonMonthsText(couple)},
        {"Венчание",
         "Слово Церкви — по её годовому календарю, по «Настольной книге священнослужителя»: "
         "венчание не совершается в посты, в Неделю мясопустную, Сырную и Светлую седмицы, Святки, "
         "накануне среды, "
         "пятницы и воскресенья, накануне великих праздников, в дни Усекновения главы Иоанна "
         "Предтечи и Воздвижения Креста Господня и накануне их. "
             + std::string(kParishNote)},
        {"Праздники и выходные", HolidaysNote()},
        {"Луна и Солнце",
         "Луна и Солнце — по книге Ж. Меуса «Астрономические алгоритмы»: фазы, освещённость и "
         "знак зодиака Луны, её восход и заход и лунные дни. Солнце восходит и заходит, когда "
         "над горизонтом показывается или скрывается верхний край его диска; золотой час "
         "начинается, когда центр Солнца опускается до "
             + std::to_string(kGoldenHourDegrees) + "° над горизонтом, темнеет — когда до "
             + std::to_string(kTwilightDegrees)
             + "° под ним; всё по местному времени места свадьбы. Подробнее: у горизонта воздух "
               "приподнимает видимое Солнце, и это учтено как рефракция "
             + std::to_string(kRefractionArcMinutes) + "′, как в астрономических ежегодниках."},
        {"Красивая дата", BeautifulDatesText()},
        {"Срок заявления",
         "Брак регистрируется не раньше чем через месяц после подачи заявления (статья 11 "
         "Семейного кодекса РФ) и не позже чем через двенадцать месяцев (административный "
         "регламент); месяцы считаются по статье 192 Гражданского кодекса РФ."},
        {"Это традиция",
         "Числа — народная традиция, а не прогноз: выбирайте день, который удобен вам и вашим "
         "близким."},
    };
}

std::string ExplanationText(const CalcState &couple)
{
    std::string text = std::string(kExplanationTitle) + "\n";
    for (const ExplainedStep &step : ExplanationOf(couple))
        text += "\n" + step.Heading + "\n" + step.Text + "\n";
    return text;
}

} // namespace ladovir

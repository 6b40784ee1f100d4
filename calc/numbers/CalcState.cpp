#include "CalcState.h"

#include <algorithm>
#include <charconv>

namespace ladovir {

namespace {

using DecimalBuffer = std::array<char, 12>;

std::string_view Decimal(DecimalBuffer &buffer, std::int64_t value)
{
    const char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Numbers travel through text: a date's parts as zero-padded digits, the results as decimals.
void PadDecimal(std::string &text, unsigned value, std::size_t width)
{
    DecimalBuffer buffer {};
    const std::string_view digits = Decimal(buffer, value);
    text.assign(digits.size() < width ? width - digits.size() : 0, '0');
    text += digits;
}

void AppendDecimal(std::string &text, std::int32_t value)
{
    DecimalBuffer buffer {};
    text += Decimal(buffer, value);
}

std::int32_t ParseDecimal(std::string_view text)
{
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void SplitTens(std::int32_t x, std::int32_t &tens, std::int32_t &units)
{
    tens = x / 10;
    units = x - (x / 10) * 10;
}

// The number of reductions is fixed by the rule, not repeated until one digit is left.
std::int32_t ReduceUpTo(int times, std::int32_t sum)
{
    for (int i = 0; i < times && sum > 9; ++i)
        sum = ReduceDigits(sum);
    return sum;
}

// The digit sum of a day or a month, reduced at most once.
std::int32_t TwoDigitSum(std::int32_t value, std::int32_t &tens, std::int32_t &units)
{
    SplitTens(value, tens, units);
    return ReduceUpTo(1, tens + units);
}

} // namespace

std::int32_t ReduceDigits(std::int32_t x)
{
    return x / 10 + x % 10;
}

std::chrono::day SecondDay(std::chrono::year_month yearMonth, std::int32_t coupleNumber)
{
    const std::chrono::year_month_day_last lastDay {yearMonth / std::chrono::last};
    return lastDay.day() - std::chrono::days {coupleNumber};
}

void DateWorking::LoadDate(std::chrono::year_month_day date)
{
    PadDecimal(DayText, static_cast<unsigned>(date.day()), 2);
    PadDecimal(MonthText, static_cast<unsigned>(date.month()), 2);
    PadDecimal(YearText, static_cast<unsigned>(static_cast<int>(date.year())), 4);
}

void DateWorking::Raschet()
{
    DaySum = TwoDigitSum(ParseDecimal(DayText), DayTens, DayUnits);
    MonthSum = TwoDigitSum(ParseDecimal(MonthText), MonthTens, MonthUnits);

    const std::int32_t year = ParseDecimal(YearText);
    YearThousands = year / 1000;
    YearHundreds = year / 100 - YearThousands * 10;
    YearTens = year / 10 - (year / 100) * 10;
    YearUnits = year - (year / 10) * 10;
    YearSum = ReduceUpTo(2, YearThousands + YearHundreds + YearTens + YearUnits);

    const std::int32_t total = DaySum + MonthSum + YearSum;
    SplitTens(total, TotalTens, TotalUnits);
    PersonalNumber = ReduceUpTo(2, total);
}

DateWorking WorkingOf(std::chrono::year_month_day date)
{
    DateWorking working;
    working.LoadDate(date);
    working.Raschet();
    return working;
}

void CalcState::mesyats()
{
    if (MonthIndex >= 1 && MonthIndex <= 12)
        MonthName = MonthNames[static_cast<std::size_t>(MonthIndex - 1)];
}

void CalcState::ShiftMonth(std::int32_t offset)
{
    MonthIndex = ParseDecimal(MonthText) + offset;
    if (MonthIndex > 12)
        MonthIndex -= 12;
    mesyats();
}

std::string CalcState::DayLine() const
{
    using namespace std::chrono;
    const year_month thisMonth = Year / month {static_cast<unsigned>(MonthIndex)};
    const auto secondDay
        = static_cast<std::int32_t>(static_cast<unsigned>(SecondDay(thisMonth, CoupleNumber)));

    std::string line;
    line.reserve(MonthName.size() + 16);
    line += MonthName;
    line += " - ";
    AppendDecimal(line, CoupleNumber);
    line += " и ";
    AppendDecimal(line, secondDay);
    return line;
}

void CalcState::Calculate(std::chrono::year_month_day brideDate,
                          std::chrono::year_month_day groomDate, std::chrono::year year)
{
    Year = year;
    BrideDate = brideDate;
    GroomDate = groomDate;
    LoadDate(brideDate);
    Raschet();
    BrideNumber = PersonalNumber;
    for (std::size_t i = 0; i < MonthOffsets.size(); ++i) {
        ShiftMonth(MonthOffsets[i]);
        BrideMonths[i] = MonthName;
    }

    LoadDate(groomDate);
    Raschet();
    GroomNumber = PersonalNumber;

    // Reduced once, unconditionally: a sum of at most 9 passes through unchanged.
    CoupleNumber = ReduceDigits(BrideNumber + GroomNumber);

    for (std::size_t i = 0; i < MonthOffsets.size(); ++i) {
        ShiftMonth(MonthOffsets[i]);
        GroomMonths[i] = MonthName;
        const bool common = std::find(BrideMonths.begin(), BrideMonths.end(), GroomMonths[i])
            != BrideMonths.end();
        ResultLines[i] = common ? DayLine() : std::string {};
    }
}

} // namespace ladovir

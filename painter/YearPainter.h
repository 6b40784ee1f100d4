#pragma once

#include "Palette.h"
#include "SkyTexts.h"
#include "YearPlan.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>

class QByteArray;
class QPainter;

namespace ladovir {

// The colours a year is drawn in. Every text reads on both backgrounds it can stand on: the
// page's and the fill of a day on which the Church celebrates weddings.
struct YearColours
{
    QColor Background;
    QColor Text;
    QColor Red;
    QColor Mark;
    QColor ChurchFill;
};

// The year's colours of one of the palettes: kPaperPalette for black and red on white.
YearColours YearColoursOf(const Palette &palette);

// How a day is marked.
struct DayLook
{
    bool Favourable = false;
    bool ChurchWedding = false;
    bool Red = false;
    std::optional<PrincipalPhase> Phase;
    // On the couple's own shortlist.
    bool Shortlisted = false;
    // Among the days the finder found.
    bool Found = false;
    // A favourable day already past: its ring is dashed.
    bool Past = false;
};

// Draws a day's number in `cell` with its marks: a ring round a favourable day, filled as well
// when the Church celebrates weddings on it, and in the corner the mark of a principal phase of
// the Moon (● ◐ ○ ◑), in the bottom left corner a dog-ear for a day of the shortlist, and along
// the bottom a bar for a day the finder found. The legend draws its samples with it too.
void PaintDay(QPainter &painter, const QRectF &cell, const QString &number, DayLook look,
              const YearColours &colours);

// A month is a grid seven cells wide and eight high: its name, the week's heads and six weeks.
// `cell` is the side of one cell.
QRectF MonthRect(QPointF topLeft, qreal cell);
// `shortlisted`, in date order, are marked where they fall in the month.
void PaintMonth(QPainter &painter, const QRectF &area, const PlanMonth &month,
                const YearColours &colours,
                std::span<const std::chrono::year_month_day> shortlisted = {},
                std::span<const std::chrono::year_month_day> found = {});
QRectF DayRect(const QRectF &area, const PlanMonth &month, std::size_t dayIndex);
// The day of the month under `point`, as an index into its days.
std::optional<std::size_t> DayAt(const QRectF &area, const PlanMonth &month, QPointF point);

// The legend's three samples and their texts, for a window to lay out as it likes.
struct LegendEntry
{
    DayLook Look;
    const char *Text;
};
inline constexpr std::array<LegendEntry, 7> kLegend {{
    {{true, false, false, std::nullopt}, kFavourableLegend},
    {{true, true, false, std::nullopt}, kChurchWeddingLegend},
    {{false, false, true, std::nullopt}, kRedLegend},
    {{false, false, false, PrincipalPhase::New}, kPhaseNames[0]},
    {{false, false, false, PrincipalPhase::FirstQuarter}, kPhaseNames[1]},
    {{false, false, false, PrincipalPhase::Full}, kPhaseNames[2]},
    {{false, false, false, PrincipalPhase::LastQuarter}, kPhaseNames[3]},
}};
// The mark of the shortlist's days, explained where a window lists them.
inline constexpr LegendEntry kShortlistLegendEntry {
    {false, false, false, std::nullopt, true},
    kShortlistLegend,
};

// The whole year on one landscape page: title, couple, months, legend and list.
void PaintPage(QPainter &painter, const QRectF &page, const YearPlan &plan);

// The year as a one-page A4 landscape PDF.
QByteArray YearPdf(const YearPlan &plan);

// "ladovir-2027.pdf"
QString PdfFileName(const YearPlan &plan);

} // namespace ladovir

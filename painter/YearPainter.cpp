#include "YearPainter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace ladovir {

namespace {

constexpr int kWeekDays = 7;
// The month's name and the week's heads take the first two rows of its grid.
constexpr int kHeadRows = 2;
constexpr int kMonthRows = kHeadRows + 6;
constexpr int kMonthColumns = 4;
constexpr int kMonthLines = 3;

// The page's own sans serif: its metrics match the window's, and Debian ships it with Qt.
QFont PageFont(qreal pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// The side of a day's cell in a month drawn in `area`.
qreal CellIn(const QRectF &area)
{
    return std::min(area.width() / kWeekDays, area.height() / kMonthRows);
}

// Draws `text` word-wrapped from the top of `area` and returns how much height it took.
qreal DrawWrapped(QPainter &painter, const QRectF &area, const QString &text)
{
    const QRectF used
        = painter.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return used.height();
}

// The legend's entries in rows as wide as `area`, then the note; returns the height taken.
qreal PaintLegend(QPainter &painter, const QRectF &area, qreal cell, const YearColours &colours,
                  const QString &notShown)
{
    const QFont font = painter.font();
    qreal x = area.left();
    qreal top = area.top();
    for (const LegendEntry &entry : kLegend) {
        const QString text = QStringLiteral("— %1").arg(QString::fromUtf8(entry.Text));
        const qreal width = cell * 1.3 + painter.fontMetrics().horizontalAdvance(text);
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            top += cell * 1.1;
        }
        const QRectF sample(x, top, cell, cell);
        PaintDay(painter, sample, QStringLiteral("15"), entry.Look, colours);
        painter.setFont(font);
        painter.setPen(colours.Text);
        painter.drawText(QRectF(sample.right() + cell * 0.3, top, width, cell),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += width + cell;
    }
    const qreal used = top - area.top() + cell * 1.2;
    const QRectF note(area.left(), area.top() + used, area.width(), area.height() - used);
    return used + DrawWrapped(painter, note, notShown);
}

// The ink of `number` drawn centred in `cell` in the painter's font.
QRectF DigitsRect(QPainter &painter, const QRectF &cell, const QString &number)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF line = painter.boundingRect(cell, Qt::AlignCenter, number);
    return metrics.tightBoundingRect(number).translated(line.left(), line.top() + metrics.ascent());
}

// A phase's mark in the top right corner of a cell, and the pen it is drawn with.
qreal PhaseSide(const QRectF &cell)
{
    return cell.height() * 0.25;
}

qreal PhasePen(const QRectF &cell)
{
    return std::max(1.5, PhaseSide(cell) * 0.18);
}

// The mark of a principal phase in the top right corner of a day's cell, drawn rather than
// typed so that every face and every page shows it alike. Dark ink on light paper marks the
// Moon's dark part, as calendars do: a disc for the new moon, a circle for the full, the left
// half for the first quarter (◐), the right for the last (◑). Light ink on a dark ground marks
// its lit part instead, or the new moon would read as a bright full one.
void PaintPhase(QPainter &painter, const QRectF &cell, PrincipalPhase phase, const QColor &colour,
                bool lightOnDark)
{
    const qreal side = PhaseSide(cell);
    const qreal pen = PhasePen(cell);
    const QRectF disc(cell.right() - side - pen, cell.top() + pen, side, side);
    // The whole disc is dark at the new moon, and lit at the full.
    const PrincipalPhase whole = lightOnDark ? PrincipalPhase::Full : PrincipalPhase::New;
    painter.setPen(QPen(colour, pen));
    painter.setBrush(phase == whole ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter.drawEllipse(disc);
    if (phase == PrincipalPhase::FirstQuarter || phase == PrincipalPhase::LastQuarter) {
        constexpr int kQuarterCircle = 90 * 16; // QPainter counts sixteenths of a degree
        const bool leftHalf = (phase == PrincipalPhase::FirstQuarter) != lightOnDark;
        painter.setBrush(colour);
        painter.drawPie(disc, leftHalf ? kQuarterCircle : -kQuarterCircle, 2 * kQuarterCircle);
    }
}

// A corner turned down, as a page one means to come back to: small enough to stay clear of a
// favourable day's ring.
void PaintDogEar(QPainter &painter, const QRectF &cell, const QColor &colour)
{
    const qreal side = cell.height() * 0.3;
    const std::array corner {cell.bottomLeft(), cell.bottomLeft() - QPointF(0, side),
                             cell.bottomLeft() + QPointF(side, 0)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(corner.data(), static_cast<int>(corner.size()));
}

// Along the cell's bottom, clear of the dog-ear's corner.
void PaintFoundBar(QPainter &painter, const QRectF &cell, const QColor &colour)
{
    const qreal height = std::max(cell.height() * 0.08, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(cell.left() + cell.width() * 0.35, cell.bottom() - height,
                            cell.width() * 0.5, height));
}

} // namespace

YearColours YearColoursOf(const Palette &palette)
{
    return {QColor::fromRgb(palette.Paper), QColor::fromRgb(palette.Ink),
            QColor::fromRgb(palette.Red), QColor::fromRgb(palette.Mark),
            QColor::fromRgb(palette.ChurchFill)};
}

void PaintDay(QPainter &painter, const QRectF &cell, const QString &number, DayLook look,
              const YearColours &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.Favourable) {
        const qreal pen = std::max(1.0, cell.height() * 0.08);
        const QRectF ring = cell.adjusted(pen, pen, -pen, -pen);
        painter.setPen(QPen(colours.Mark, pen, look.Past ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(look.ChurchWedding ? QBrush(colours.ChurchFill) : QBrush(Qt::NoBrush));
        painter.drawEllipse(ring);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }
    // The digits move down as far as they must to stand a pen's width clear of a phase's mark,
    // and no further than the cell allows.
    QRectF text = cell;
    if (look.Phase) {
        const QRectF digits = DigitsRect(painter, cell, number);
        const qreal pen = PhasePen(cell);
        const qreal clear = cell.top() + 2 * pen + PhaseSide(cell) - digits.top();
        text.translate(0, std::clamp(clear, 0.0, cell.bottom() - pen - digits.bottom()));
    }
    painter.setPen(look.Red ? colours.Red : colours.Text);
    painter.drawText(text, Qt::AlignCenter, number);
    if (look.Phase)
        PaintPhase(painter, cell, *look.Phase, colours.Text,
                   colours.Text.lightness() > colours.Background.lightness());
    if (look.Shortlisted)
        PaintDogEar(painter, cell, colours.Mark);
    if (look.Found)
        PaintFoundBar(painter, cell, colours.Mark);
    painter.restore();
}

QRectF MonthRect(QPointF topLeft, qreal cell)
{
    return {topLeft, QSizeF(cell * kWeekDays, cell * kMonthRows)};
}

QRectF DayRect(const QRectF &area, const PlanMonth &month, std::size_t dayIndex)
{
    const qreal cell = CellIn(area);
    const std::size_t place = month.LeadingBlanks + dayIndex;
    const std::size_t week = place / kWeekDays;
    return {area.left() + static_cast<qreal>(place % kWeekDays) * cell,
            area.top() + static_cast<qreal>(kHeadRows + week) * cell, cell, cell};
}

std::optional<std::size_t> DayAt(const QRectF &area, const PlanMonth &month, QPointF point)
{
    for (std::size_t i = 0; i < month.Days.size(); ++i)
        if (DayRect(area, month, i).contains(point))
            return i;
    return std::nullopt;
}

void PaintMonth(QPainter &painter, const QRectF &area, const PlanMonth &month,
                const YearColours &colours,
                std::span<const std::chrono::year_month_day> shortlisted,
                std::span<const std::chrono::year_month_day> found)
{
    const qreal cell = CellIn(area);
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours.Text);
    painter.drawText(QRectF(area.left(), area.top(), cell * kWeekDays, cell), Qt::AlignCenter,
                     QString::fromStdString(month.Name));
    painter.setFont(font);
    for (int i = 0; i < kWeekDays; ++i) {
        painter.setPen(kWeekdayHeads.at(i).Red ? colours.Red : colours.Text);
        painter.drawText(QRectF(area.left() + i * cell, area.top() + cell, cell, cell),
                         Qt::AlignCenter, QString::fromUtf8(kWeekdayHeads.at(i).Name));
    }
    for (std::size_t i = 0; i < month.Days.size(); ++i) {
        const PlanDay &day = month.Days[i];
        PaintDay(painter, DayRect(area, month, i), QString::number(i + 1),
                 {day.Favourable, day.ChurchWedding, day.Red, day.Moon.Principal,
                  std::binary_search(shortlisted.begin(), shortlisted.end(), day.Date),
                  std::binary_search(found.begin(), found.end(), day.Date), day.Past},
                 colours);
    }
}

void PaintPage(QPainter &painter, const QRectF &page, const YearPlan &plan)
{
    const YearColours colours = YearColoursOf(kPaperPalette);
    const qreal unit = page.height() / 100;
    painter.fillRect(page, colours.Background);
    painter.setPen(colours.Text);

    painter.setFont(PageFont(unit * 4.5, true));
    qreal top = page.top();
    top += DrawWrapped(painter, QRectF(page.left(), top, page.width(), unit * 8),
                       QString::fromStdString(plan.Title));
    painter.setFont(PageFont(unit * 2.6));
    top += DrawWrapped(painter, QRectF(page.left(), top, page.width(), unit * 5),
                       QString::fromStdString(plan.Couple))
        + unit * 2;

    // The months on the left, about seven tenths of the width; the list on the right.
    const qreal gap = unit * 2.5;
    const qreal monthsWidth = page.width() * 0.7;
    const qreal legendHeight = unit * 16;
    const qreal cell = std::min(
        (monthsWidth - gap * (kMonthColumns - 1)) / (kMonthColumns * kWeekDays),
        (page.bottom() - top - legendHeight - gap * kMonthLines) / (kMonthLines * kMonthRows));
    painter.setFont(PageFont(cell * 0.5));
    for (std::size_t i = 0; i < plan.Months.size(); ++i) {
        const std::size_t row = i / kMonthColumns;
        const auto column = static_cast<qreal>(i % kMonthColumns);
        const auto line = static_cast<qreal>(row);
        const QPointF corner(page.left() + column * (cell * kWeekDays + gap),
                             top + line * (cell * kMonthRows + gap));
        PaintMonth(painter, MonthRect(corner, cell), plan.Months.at(i), colours);
    }
    const qreal legendTop = top + kMonthLines * (cell * kMonthRows + gap);
    painter.setFont(PageFont(unit * 2.2));
    PaintLegend(painter, QRectF(page.left(), legendTop, monthsWidth, page.bottom() - legendTop),
                cell, colours, QString::fromStdString(plan.NotShown));

    const qreal listLeft = page.left() + kMonthColumns * (cell * kWeekDays + gap) + gap;
    const QRectF list(listLeft, top, page.right() - listLeft, page.bottom() - top);
    painter.setPen(colours.Text);
    painter.setFont(PageFont(unit * 2.4, true));
    qreal y
        = list.top() + DrawWrapped(painter, list, QString::fromStdString(plan.ListHeading)) + unit;
    painter.setFont(PageFont(unit * 2.2));
    for (const std::string &row : plan.Favourable)
        y += DrawWrapped(painter, QRectF(list.left(), y, list.width(), list.bottom() - y),
                         QString::fromStdString(row))
            + unit;
}

QByteArray YearPdf(const YearPlan &plan)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(plan.Title));
        writer.setCreator(QStringLiteral("Ладовир"));
        QPainter painter(&writer);
        PaintPage(painter, QRectF(0, 0, writer.width(), writer.height()), plan);
    }
    return buffer.data();
}

QString PdfFileName(const YearPlan &plan)
{
    return QStringLiteral("ladovir-%1.pdf").arg(static_cast<int>(plan.Year));
}

} // namespace ladovir

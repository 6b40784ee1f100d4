#include "MonthView.h"

#include <QAccessible>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace ladovir {

namespace {

// A day's cell is a little under twice the text's em, so that its ring clears the digits. The
// em, not the line's height: faces of one size differ in their line spacing by a fifth, and
// the year would grow with it.
int CellSide(const QWidget &widget)
{
    return qRound(QFontInfo(widget.font()).pixelSize() * 1.85);
}

} // namespace

MonthView::MonthView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MonthView::SetMonth(PlanMonth month, const YearColours &colours,
                         std::vector<std::chrono::year_month_day> shortlisted,
                         std::vector<std::chrono::year_month_day> found)
{
    Plan = std::move(month);
    Colours = colours;
    Shortlisted = std::move(shortlisted);
    Found = std::move(found);
    setAccessibleName(QString::fromStdString(Plan.FullName));
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    update();
}

QString MonthView::DayText(std::size_t dayIndex) const
{
    const PlanDay &day = Plan.Days.at(dayIndex);
    const bool listed = std::binary_search(Shortlisted.begin(), Shortlisted.end(), day.Date);
    const bool found = std::binary_search(Found.begin(), Found.end(), day.Date);
    return QString::fromUtf8(listed ? kShortlistedDayPrefix : "")
        + QString::fromUtf8(found ? kFoundDayPrefix : "") + QString::fromStdString(day.Text);
}

QSize MonthView::sizeHint() const
{
    return MonthRect({}, CellSide(*this)).size().toSize();
}

QSize MonthView::minimumSizeHint() const
{
    return MonthRect({}, CellSide(*this) * 0.8).size().toSize();
}

QRectF MonthView::GridArea() const
{
    const QSizeF hint = MonthRect({}, 1).size();
    const qreal cell = std::min(width() / hint.width(), height() / hint.height());
    QRectF area = MonthRect({}, cell);
    area.moveCenter(QRectF(rect()).center());
    return area;
}

QRect MonthView::DayGeometry(std::size_t dayIndex) const
{
    return DayRect(GridArea(), Plan, dayIndex).toAlignedRect();
}

void MonthView::SetCurrentDay(std::optional<std::size_t> dayIndex)
{
    Current = dayIndex;
    setFocusPolicy(Current ? Qt::StrongFocus : Qt::ClickFocus);
    update();
}

void MonthView::mousePressEvent(QMouseEvent *event)
{
    if (const std::optional<std::size_t> day = DayAt(GridArea(), Plan, event->position()))
        emit DayPicked(Plan.Days[*day].Date);
    else
        QWidget::mousePressEvent(event);
}

bool MonthView::event(QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<std::size_t> day = DayAt(GridArea(), Plan, help->pos())) {
            QToolTip::showText(help->globalPos(), DayText(*day), this, DayGeometry(*day));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void MonthView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    PaintMonth(painter, GridArea(), Plan, Colours, Shortlisted, Found);
    // A frame of its own, in the highlight colour: styles draw theirs after Tab alone, and the
    // days are walked with the arrows after a click too.
    if (Current && hasFocus()) {
        const qreal width = std::max<qreal>(2, QFontInfo(font()).pixelSize() / 8.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            QRectF(DayGeometry(*Current)).adjusted(width / 2, width / 2, -width / 2, -width / 2),
            width * 1.5, width * 1.5);
    }
}

LegendItem::LegendItem(const LegendEntry &entry, QWidget *parent) : QWidget(parent), Entry(entry)
{
    setAccessibleName(QString::fromUtf8(Entry.Text));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LegendItem::SetColours(const YearColours &colours)
{
    Colours = colours;
    update();
}

int LegendItem::Cell() const
{
    return CellSide(*this);
}

QString LegendItem::Caption() const
{
    return QStringLiteral("— ") + accessibleName();
}

QRect LegendItem::TextArea(int width, int height) const
{
    const int left = Cell() + Cell() / 3;
    return {left, 0, std::max(1, width - left), height};
}

int LegendItem::heightForWidth(int width) const
{
    const QRect text = fontMetrics().boundingRect(TextArea(width, 1 << 16),
                                                  Qt::AlignLeft | Qt::TextWordWrap, Caption());
    return std::max(Cell(), text.height());
}

QSize LegendItem::sizeHint() const
{
    const int width = Cell() * 2 + fontMetrics().horizontalAdvance(Caption());
    return {width, heightForWidth(width)};
}

void LegendItem::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QRectF sample(0, (height() - Cell()) / 2.0, Cell(), Cell());
    PaintDay(painter, sample, QStringLiteral("15"), Entry.Look, Colours);
    painter.setPen(Colours.Text);
    painter.drawText(TextArea(width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Caption());
}

} // namespace ladovir

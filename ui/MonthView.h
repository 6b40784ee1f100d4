#pragma once

#include "YearPainter.h"
#include "YearPlan.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace ladovir {

// One month of the year window, drawn as on the page. Hovering a day shows its text; screen
// readers get the month by its name and each day by its text. A click picks a day; the day
// the keyboard is on is framed while the month has the focus.
class MonthView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthView)

public:
    explicit MonthView(QWidget *parent = nullptr);

    // `shortlisted` and `found` (by the finder) in date order: those in the month are marked,
    // and say so.
    void SetMonth(PlanMonth month, const YearColours &colours,
                  std::vector<std::chrono::year_month_day> shortlisted,
                  std::vector<std::chrono::year_month_day> found = {});
    [[nodiscard]] const PlanMonth &Month() const { return Plan; }
    // What hovering a day and a screen reader tell of it.
    [[nodiscard]] QString DayText(std::size_t dayIndex) const;
    // Where a day is drawn, in the widget's coordinates.
    [[nodiscard]] QRect DayGeometry(std::size_t dayIndex) const;
    void SetCurrentDay(std::optional<std::size_t> dayIndex);
    [[nodiscard]] std::optional<std::size_t> CurrentDay() const { return Current; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void DayPicked(std::chrono::year_month_day date);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRectF GridArea() const;

    PlanMonth Plan;
    YearColours Colours;
    std::vector<std::chrono::year_month_day> Shortlisted;
    std::vector<std::chrono::year_month_day> Found;
    std::optional<std::size_t> Current;
};

// A sample of a mark followed by what it means, wrapped to the width it gets; the sample is
// drawn as on the page.
class LegendItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LegendItem)

public:
    LegendItem(const LegendEntry &entry, QWidget *parent = nullptr);

    void SetColours(const YearColours &colours);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int Cell() const;
    [[nodiscard]] QString Caption() const;
    // Where the text goes in a widget of `width`.
    [[nodiscard]] QRect TextArea(int width, int height) const;

    LegendEntry Entry;
    YearColours Colours;
};

} // namespace ladovir

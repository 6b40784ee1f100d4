#pragma once

#include "YearPainter.h"
#include "YearPlan.h"

#include <QWidget>

#include <optional>

namespace ladovir {

// One month of the year window, drawn as on the page. Hovering a day shows its text; screen
// readers get the month by its name and each day by its text.
class MonthView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthView)

public:
    explicit MonthView(QWidget *parent = nullptr);

    void SetMonth(PlanMonth month, const YearColours &colours);
    [[nodiscard]] const PlanMonth &Month() const { return Plan; }
    // Where a day is drawn, in the widget's coordinates.
    [[nodiscard]] QRect DayGeometry(std::size_t dayIndex) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRectF GridArea() const;

    PlanMonth Plan;
    YearColours Colours;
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

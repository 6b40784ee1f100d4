#pragma once

#include "Places.h"
#include "YearPlan.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ladovir {

class LegendItem;
class PlaceField;
class MonthView;

// The couple's year at a glance: twelve months with their favourable days marked, a legend and
// the list of those days. It shows the main window's last calculation.
class YearWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YearWindow)

public:
    // The place of the wedding chosen here becomes the state's.
    YearWindow(CalcState &state, QWidget *parent);

    // Shows a new calculation, from the year of its next favourable day.
    void Follow();
    void ShowYear(std::chrono::year year);
    void PreviousYear();
    void NextYear();
    void SaveCalendar();
    void SavePdf();

    [[nodiscard]] const YearPlan &Plan() const { return Shown; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *CreateYearBar();
    QWidget *CreateMonths();
    QWidget *CreateLegend();
    QWidget *CreateList();
    QWidget *CreateButtons();
    void CreateActions();
    void ApplyColours();
    void MoveTo(const PlaceAndClock &place);

    CalcState &State;
    YearPlan Shown;

    QToolButton *PreviousButton = nullptr;
    QToolButton *NextButton = nullptr;
    QLabel *YearLabel = nullptr;
    PlaceField *Place = nullptr;
    std::array<MonthView *, 12> Months {};
    std::vector<LegendItem *> Legend;
    QLabel *PlaceNote = nullptr;
    QLabel *ListHeading = nullptr;
    QListWidget *List = nullptr;
    QPushButton *SaveCalendarButton = nullptr;
    QPushButton *SavePdfButton = nullptr;
    QPushButton *CloseButton = nullptr;
};

} // namespace ladovir

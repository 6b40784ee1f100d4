#pragma once

#include "Places.h"
#include "Setting.h"
#include "YearPlan.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ladovir {

class LegendItem;
class PlaceField;
class MonthView;

// The couple's year at a glance: twelve months with their favourable days marked, a legend and
// the list of those days. It shows the main window's last calculation. Its days are walked by
// keyboard; a day picked shows its card, and may go on the couple's shortlist, which is
// compared side by side.
class YearWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YearWindow)

public:
    // The place of the wedding chosen here becomes the setting's.
    YearWindow(const CalcState &couple, Setting &setting, QWidget *parent);

    // Shows a new calculation, from the year of its next favourable day.
    void Follow();
    void ShowYear(std::chrono::year year);
    void PreviousYear();
    void NextYear();
    void SaveCalendar();
    void SavePdf();
    // Says that `path` was saved, where it was.
    void ShowCard(std::chrono::year_month_day date);
    void ToggleShortlisted();
    void Compare();
    void Find();
    void Explain();

    [[nodiscard]] const YearPlan &Plan() const { return Shown; }
    [[nodiscard]] std::optional<std::chrono::year_month_day> CurrentDay() const { return Current; }
    [[nodiscard]] const std::vector<std::chrono::year_month_day> &Shortlisted() const
    {
        return Shortlist;
    }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateYearBar();
    QWidget *CreateMonths();
    QWidget *CreateLegend();
    QWidget *CreateList();
    QWidget *CreateShortlistInYear();
    QWidget *CreateButtons();
    QWidget *CreateCard();
    void CreateActions();
    void ApplyColours();
    void ShowShortlist();
    void ShowShortlistInYear();
    void MoveTo(const PlaceAndClock &place);
    void KeepClearOfCard(QWidget *dialog) const;
    void SetCurrent(std::chrono::year_month_day date, bool focus);
    void MarkCurrent();
    bool Walk(int key);

    const CalcState &Couple;
    Setting &Planning;
    YearPlan Shown;

    QPushButton *FinderButton = nullptr;
    QPushButton *ExplainButton = nullptr;
    QToolButton *PreviousButton = nullptr;
    QToolButton *NextButton = nullptr;
    QLabel *YearLabel = nullptr;
    PlaceField *Place = nullptr;
    std::array<MonthView *, 12> Months {};
    std::vector<LegendItem *> Legend;
    QLabel *NotShown = nullptr;
    QLabel *PlaceNote = nullptr;
    QLabel *ListHeading = nullptr;
    QListWidget *List = nullptr;
    QWidget *ShortlistInYear = nullptr;
    QListWidget *ShortlistInYearList = nullptr;
    QPushButton *SaveCalendarButton = nullptr;
    QPushButton *SavePdfButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *SavedNote = nullptr;
    QWidget *Card = nullptr;
    QLabel *CardHeading = nullptr;
    QLabel *CardLabel = nullptr;
    QPushButton *ShortlistButton = nullptr;
    QPushButton *CompareButton = nullptr;

    std::optional<std::chrono::year_month_day> Current;
    std::optional<std::chrono::year_month_day> Carded;
    std::vector<std::chrono::year_month_day> Shortlist;
    // The finder's days while it is open, marked in the months.
    std::vector<std::chrono::year_month_day> FoundDays;
    bool ShortlistKept = true;
};

} // namespace ladovir

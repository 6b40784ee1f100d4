#pragma once

#include "CalcState.h"
#include "Setting.h"

#include <QDialog>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTableWidget;

namespace ladovir {

// The couple's shortlist as it is remembered between runs, in date order; and whether it could
// be remembered.
std::vector<std::chrono::year_month_day> RememberedShortlist();
[[nodiscard]] bool RememberShortlist(const std::vector<std::chrono::year_month_day> &dates);
// The remembered shortlist changed by `change` as one step with every other copy's changes:
// the list kept, or nothing where it could not be.
std::optional<std::vector<std::chrono::year_month_day>>
ChangeShortlist(const std::function<void(std::vector<std::chrono::year_month_day> &)> &change);

// The shortlist side by side: a column a date, a row a fact of its card; it can be saved as a
// calendar file of those dates.
class Comparison : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Comparison)

public:
    Comparison(const CalcState &couple, const Setting &setting,
               std::vector<std::chrono::year_month_day> dates, QWidget *parent);

    void SaveCalendar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const CalcState &Couple;
    const Setting &Planning;
    std::vector<std::chrono::year_month_day> Dates;
    QTableWidget *Table = nullptr;
    QLabel *SavedNote = nullptr;
};

} // namespace ladovir

#pragma once

#include "Finder.h"
#include "Setting.h"

#include <QDialog>

#include <array>
#include <chrono>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QVBoxLayout;
class QLineEdit;

namespace ladovir {

// «Подобрать дату»: the couple's favourable days over a span of years, as the conditions
// chosen leave them, found again at each change; a day chosen from the list is shown in the
// year, with its card.
class FinderDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinderDialog)

public:
    using DayOpener = std::function<void(std::chrono::year_month_day)>;
    FinderDialog(const CalcState &couple, const Setting &setting, DayOpener open, QWidget *parent);
    ~FinderDialog() override = default;

    [[nodiscard]] const Found &Result() const { return Shown; }
    // Told the days found, now and at each search after.
    void SetFoundShown(std::function<void(std::vector<std::chrono::year_month_day>)> shown);

signals:
    // A day chosen from the list has been shown in the year.
    void DayShown();

private:
    void CreateYears(QFormLayout *form);
    void CreateConditions(QFormLayout *form);
    void CreateResults(QVBoxLayout *layout);
    [[nodiscard]] FindFilter Filter() const;
    void Search();
    void OpenSelected();

    const CalcState &Couple;
    const Setting &Planning;
    DayOpener Open;
    std::function<void(std::vector<std::chrono::year_month_day>)> FoundShown;
    Found Shown;
    QLineEdit *From = nullptr;
    QLineEdit *To = nullptr;
    std::array<QCheckBox *, 7> Weekdays {};
    QCheckBox *Church = nullptr;
    QCheckBox *DayOff = nullptr;
    QCheckBox *NotCrowded = nullptr;
    QComboBox *Months = nullptr;
    QComboBox *Term = nullptr;
    QLabel *Summary = nullptr;
    QListWidget *Days = nullptr;
};

} // namespace ladovir

#pragma once

#include "CalcState.h"
#include "Setting.h"
#include "Typed.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace ladovir {

class ClickLabel;
class DateField;
class YearWindow;

// The program's one window: two dates of birth in, up to five wedding-day lines out.
class TForm1 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    // `today` is where the dates of the results start from.
    explicit TForm1(QWidget *parent = nullptr, DateSource today = LocalToday);
    ~TForm1() override;

    void Button2Click();
    void Button1Click();
    void Button3Click();
    void FormActivate();
    void Label2Click();
    void Label3Click();

    // Beyond the window's own buttons: the results as text, and their dates for a calendar.
    void CopyResults();
    void PlaceTheMoon();
    void SaveToCalendar();
    void ShowYearWindow();

protected:
    bool event(QEvent *event) override;

private:
    void CreateControls(QWidget *client);
    void ConnectHandlers();
    void CreateActions();
    void ApplyColours();
    static void FollowDesktopFont();
    void ShowPictures();
    void CompactLines();
    void ForgetResults();
    void ShowDetails();
    void RefuseDates(const std::array<DateReading, 2> &read);
    std::array<QLabel *, 5> ResultLabels() const;
    std::array<QLabel *, 6> TextLabels() const;
    std::array<QAction *, 3> ResultActions() const;

    DateField *DateTimePicker1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *Label1 = nullptr;
    ClickLabel *Label2 = nullptr;
    ClickLabel *Label3 = nullptr;
    // Into the rest of the program, shown once there are results: the year, the finder.
    ClickLabel *YearLink = nullptr;
    QLabel *Label4 = nullptr;
    DateField *DateTimePicker2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label10 = nullptr;

    QAction *CopyAction = nullptr;
    QAction *SaveAction = nullptr;
    QAction *YearAction = nullptr;
    // Made the first time it is asked for, so that start-up does not pay for it.
    YearWindow *Year = nullptr;

    std::unique_ptr<CalcState> Calc;
    // Today, the clock and the place the couple's days are told from.
    Setting Planning;
    bool MoonPlaced = false;
    bool Calculated = false;
    // Dates were refused, and the lines say why.
    bool Refused = false;
    bool Activated = false;
    qreal PictureRatio = 0;
};

} // namespace ladovir

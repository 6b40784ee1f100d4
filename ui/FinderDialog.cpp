#include "FinderDialog.h"

#include "CalendarWords.h"
#include "DayCard.h"
#include "Finder.h"
#include "Report.h"
#include "Texts.h"
#include "Typed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ladovir {

namespace {

using namespace std::chrono;

// The months a choice of the months' box stands for, kept as its item's data: none for any,
// a season's, or one.
QVariant MonthsData(const std::vector<month> &months)
{
    QVariantList numbers;
    for (const month m : months)
        numbers.append(static_cast<unsigned>(m));
    return numbers;
}

// A year typed, or none: the search's span is read from both as the other faces read it.
QLineEdit *YearBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(kLongestInput);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    return box;
}

} // namespace

FinderDialog::FinderDialog(const CalcState &couple, const Setting &setting, DayOpener open,
                           QWidget *parent)
    : QDialog(parent), Couple(couple), Planning(setting), Open(std::move(open))
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(kFinderCaption),
                                                 QString::fromUtf8(kProgramName)));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    CreateYears(form);
    CreateConditions(form);
    layout->addLayout(form);
    CreateResults(layout);
    resize(720, 560);
    Search();
}

void FinderDialog::CreateYears(QFormLayout *form)
{
    auto *years = new QHBoxLayout;
    From = YearBox(this);
    To = YearBox(this);
    From->setObjectName(QStringLiteral("FinderFrom"));
    To->setObjectName(QStringLiteral("FinderTo"));
    // Read alone, each box names the row it stands in: «Годы: с», «Годы: по».
    const QString yearsLabel = QString::fromUtf8(kFinderYearsLabel);
    for (const auto &[box, word] :
         {std::pair {From, kFinderFromLabel}, std::pair {To, kFinderToLabel}}) {
        box->setAccessibleName(QStringLiteral("%1: %2").arg(yearsLabel, QString::fromUtf8(word)));
        auto *label = new QLabel(QString::fromUtf8(word), this);
        label->setBuddy(box);
        years->addWidget(label);
        years->addWidget(box);
    }
    years->addStretch();
    form->addRow(yearsLabel, years);
    for (QLineEdit *box : {From, To})
        connect(box, &QLineEdit::textChanged, this, &FinderDialog::Search);
}

void FinderDialog::CreateConditions(QFormLayout *form)
{
    auto *week = new QHBoxLayout;
    for (std::size_t i = 0; i < Weekdays.size(); ++i) {
        Weekdays.at(i) = new QCheckBox(QString::fromUtf8(kWeekdayHeads.at(i).Name), this);
        week->addWidget(Weekdays.at(i));
        connect(Weekdays.at(i), &QCheckBox::toggled, this, &FinderDialog::Search);
    }
    week->addStretch();
    form->addRow(QString::fromUtf8(kFinderWeekdaysLabel), week);
    Church = new QCheckBox(QString::fromUtf8(kFinderChurchLabel), this);
    DayOff = new QCheckBox(QString::fromUtf8(kFinderDayOffLabel), this);
    NotCrowded = new QCheckBox(QString::fromUtf8(kFinderNotCrowdedLabel), this);
    for (QCheckBox *box : {Church, DayOff, NotCrowded}) {
        form->addRow(box);
        connect(box, &QCheckBox::toggled, this, &FinderDialog::Search);
    }
    Months = new QComboBox(this);
    Months->addItem(QString::fromUtf8(kFinderAnyMonth), MonthsData({}));
    for (const char *season : kSeasonNames)
        Months->addItem(QString::fromUtf8(season), MonthsData(*MonthsNamed(season)));
    for (unsigned m = 1; m <= MonthNames.size(); ++m) {
        const std::string_view name = MonthNames.at(m - 1);
        Months->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                        MonthsData({month {m}}));
    }
    form->addRow(QString::fromUtf8(kFinderMonthLabel), Months);
    Term = new QComboBox(this);
    for (const auto &[text, term] : {std::pair {kFinderAnyTerm, FindFilter::Filing::Any},
                                     std::pair {kFinderFilingOpen, FindFilter::Filing::Open},
                                     std::pair {kFinderNotTooLate, FindFilter::Filing::NotClosed}})
        Term->addItem(QString::fromUtf8(text), QVariant::fromValue(term));
    form->addRow(QString::fromUtf8(kFinderTermLabel), Term);
    for (QComboBox *box : {Months, Term})
        connect(box, &QComboBox::currentIndexChanged, this, &FinderDialog::Search);
}

void FinderDialog::CreateResults(QVBoxLayout *layout)
{
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Summary->setObjectName(QStringLiteral("FinderSummary"));
    layout->addWidget(Summary);
    Days = new QListWidget(this);
    Days->setWordWrap(true);
    Days->setAccessibleName(QString::fromUtf8(kFinderCaption));
    Summary->setBuddy(Days);
    layout->addWidget(Days, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *show
        = buttons->addButton(QStringLiteral("Показать в году"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(Days, &QListWidget::itemActivated, this, &FinderDialog::OpenSelected);
    connect(show, &QPushButton::clicked, this, &FinderDialog::OpenSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

FindFilter FinderDialog::Filter() const
{
    FindFilter filter;
    for (std::size_t i = 0; i < Weekdays.size(); ++i)
        if (Weekdays.at(i)->isChecked())
            filter.Weekdays.emplace_back(static_cast<unsigned>((i + 1) % 7));
    filter.ChurchWeds = Church->isChecked();
    filter.DayOff = DayOff->isChecked();
    filter.NotCrowded = NotCrowded->isChecked();
    for (const QVariant &number : Months->currentData().toList())
        filter.Months.emplace_back(number.toUInt());
    filter.Term = Term->currentData().value<FindFilter::Filing>();
    return filter;
}

void FinderDialog::Search()
{
    const SpanReading span
        = ReadSpan(From->text().toStdString(), To->text().toStdString(), Planning.Today());
    Days->clear();
    if (!span.Span) {
        Shown = {};
        Summary->setText(QString::fromStdString(span.Problem));
    } else {
        Shown = FindDays(Couple, Planning, *span.Span, Filter());
        const std::string moves = MovesNotCountedText(Shown.Days, Planning.Law());
        Summary->setText(
            QString::fromStdString(Shown.Text + "." + (moves.empty() ? "" : " " + moves)));
        From->setPlaceholderText(QString::number(static_cast<int>(span.Span->From)));
        To->setPlaceholderText(QString::number(static_cast<int>(span.Span->To)));
    }
    // Each day by what needs no Moon or Sun, so that a hundred years list at once; its card,
    // shown in the year, has the rest.
    const PlaceLaw law = Planning.Law();
    for (const year_month_day date : Shown.Days) {
        const std::string guests = GuestsText(date, law);
        const std::string filing = FilingText(date, Planning.Today(), law);
        new QListWidgetItem(
            QString::fromStdString(TypedDateText(date) + " — " + ChurchDateText(date, law)
                                   + (guests.empty() ? "" : "; для гостей: " + guests)
                                   + (filing.empty() ? "" : "; " + filing)),
            Days);
    }
    if (Days->count() > 0)
        Days->setCurrentRow(0);
    if (FoundShown)
        FoundShown(Shown.Days);
}

void FinderDialog::SetFoundShown(std::function<void(std::vector<year_month_day>)> shown)
{
    FoundShown = std::move(shown);
    FoundShown(Shown.Days);
}

void FinderDialog::OpenSelected()
{
    const int row = Days->currentRow();
    if (row < 0 || row >= static_cast<int>(Shown.Days.size()))
        return;
    Open(Shown.Days.at(static_cast<std::size_t>(row)));
    emit DayShown();
}

} // namespace ladovir

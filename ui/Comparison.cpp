#include "Comparison.h"

#include "CalendarEvents.h"
#include "Dates.h"
#include "DayCard.h"
#include "SaveDialog.h"
#include "Settings.h"
#include "Texts.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ladovir {

namespace {

const QString kShortlistKey = QStringLiteral("shortlist/dates");

} // namespace

namespace {

using Dates = std::vector<std::chrono::year_month_day>;

// The dates of a kept list, in date order, each once; a text that is no date of the
// program's range is left out.
Dates ShortlistOf(const QVariant &value)
{
    Dates dates;
    for (const QString &text : value.toStringList())
        if (const QDate date = QDate::fromString(text, Qt::ISODate);
            date.isValid() && InRange(ToCalendarDate(date)))
            dates.push_back(ToCalendarDate(date));
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

QVariant KeptShortlist(const Dates &dates)
{
    QStringList texts;
    for (const std::chrono::year_month_day date : dates)
        texts += ToQDate(date).toString(Qt::ISODate);
    return texts;
}

} // namespace

Dates RememberedShortlist()
{
    return ShortlistOf(ProgramSettings().value(kShortlistKey));
}

bool RememberShortlist(const Dates &dates)
{
    return KeepSetting(kShortlistKey, KeptShortlist(dates));
}

std::optional<Dates> ChangeShortlist(const std::function<void(Dates &)> &change)
{
    Dates dates;
    const bool kept = ChangeSetting(kShortlistKey, [&](const QVariant &value) {
        dates = ShortlistOf(value);
        change(dates);
        return KeptShortlist(dates);
    });
    return kept ? std::optional(dates) : std::nullopt;
}

Comparison::Comparison(const CalcState &couple, const Setting &setting,
                       std::vector<std::chrono::year_month_day> dates, QWidget *parent)
    : QDialog(parent), Couple(couple), Planning(setting), Dates(std::move(dates)),
      Table(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(kComparisonTitle),
                                                 QString::fromUtf8(kProgramName)));
    auto *layout = new QVBoxLayout(this);
    QStringList dateNames;
    QStringList factNames;
    for (std::size_t column = 0; column < Dates.size(); ++column) {
        const std::vector<CardFact> facts = CardFacts(CardOf(Planning, Dates[column], &Couple));
        Table->setRowCount(static_cast<int>(facts.size()));
        Table->setColumnCount(static_cast<int>(Dates.size()));
        dateNames += QString::fromStdString(TypedDateText(Dates[column]));
        factNames.clear();
        for (std::size_t row = 0; row < facts.size(); ++row) {
            factNames += QString::fromUtf8(facts[row].Name);
            auto *item = new QTableWidgetItem(QString::fromStdString(facts[row].Text));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Table->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    Table->setHorizontalHeaderLabels(dateNames);
    Table->setVerticalHeaderLabels(factNames);
    Table->setAccessibleName(QString::fromUtf8(kComparisonTitle));
    Table->setWordWrap(true);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->resizeRowsToContents();
    layout->addWidget(Table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *save = buttons->addButton(QString::fromUtf16(kSaveCalendarCaption) + u'…',
                                           QDialogButtonBox::ActionRole);
    connect(save, &QPushButton::clicked, this, &Comparison::SaveCalendar);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    SavedNote = MakeSavedNote(this);
    layout->addWidget(SavedNote);
    layout->addWidget(buttons);
    resize(std::min<int>(240 * static_cast<int>(Dates.size()) + 160, 1000), 480);
    // The rows wrap to the columns' widths, known once the dialog has its size.
    connect(Table->horizontalHeader(), &QHeaderView::sectionResized, Table,
            &QTableWidget::resizeRowsToContents);
}

// At its first size, every row in view, as far as the screen allows.
void Comparison::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    layout()->activate();
    Table->resizeRowsToContents();
    const int rows = Table->verticalHeader()->length() + Table->horizontalHeader()->height()
        + 2 * Table->frameWidth();
    const int needed = height() - Table->height() + rows;
    const QScreen *screen = this->screen();
    resize(width(),
           screen != nullptr ? std::min(needed, screen->availableGeometry().height()) : needed);
}

void Comparison::SaveCalendar()
{
    ShowSaved(SavedNote,
              SaveCalendarThroughDialog(this, ShortlistEvents(Couple, Planning, Dates),
                                        QStringLiteral("ladovir-список.ics")));
}

} // namespace ladovir

#include "YearWindow.h"

#include "Colours.h"
#include "Comparison.h"
#include "Dates.h"
#include "DayCard.h"
#include "Explanation.h"
#include "ExplanationDialog.h"
#include "FinderDialog.h"
#include "MonthView.h"
#include "PlaceField.h"
#include "SaveDialog.h"
#include "Settings.h"
#include "SkyTexts.h"
#include "Texts.h"
#include "YearPainter.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace ladovir {

namespace {

constexpr int kMonthColumns = 4;
constexpr int kMostShortlistRowsInView = 3;

QToolButton *MakeYearButton(QWidget *parent, QStringView arrow, QStringView name)
{
    auto *button = new QToolButton(parent);
    button->setText(arrow.toString());
    button->setAccessibleName(name.toString());
    button->setToolTip(name.toString());
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(true);
    return button;
}

// Scrolls its content only where the screen is too small for it. QScrollArea's own hint is
// capped at a few dozen lines of text, which would squeeze the months on any screen.
class FittingScroller : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    [[nodiscard]] QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        QSize hint = widget()->sizeHint().boundedTo(widget()->maximumSize());
        // Text that wraps takes more lines in a narrower width: room for them as if a scroll bar
        // took its share, so that one never has to.
        if (widget()->hasHeightForWidth()) {
            const int narrower = hint.width() - verticalScrollBar()->sizeHint().width();
            hint.setHeight(std::max(hint.height(), widget()->heightForWidth(narrower)));
        }
        return hint + QSize(frame, frame);
    }
};

// The favourable days' list, whose room the shortlist's days below it share when they show:
// together they ask for what the list alone would, so that the window keeps its size.
class SharingList : public QListWidget
{
public:
    SharingList(const QWidget &below, QWidget *parent) : QListWidget(parent), Below(below) { }

    [[nodiscard]] QSize sizeHint() const override
    {
        QSize hint = QListWidget::sizeHint();
        if (!Below.isHidden()) {
            const int shared
                = Below.sizeHint().height() + Below.parentWidget()->layout()->spacing();
            hint.setHeight(std::max(minimumSizeHint().height(), hint.height() - shared));
        }
        return hint;
    }

private:
    const QWidget &Below;
};

QScrollArea *Scrolling(QWidget *content, QWidget *parent, const QString &name)
{
    auto *scroller = new FittingScroller(parent);
    scroller->setObjectName(name);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    return scroller;
}

} // namespace

// On top, like the main window, so that it opens above it.
YearWindow::YearWindow(const CalcState &couple, Setting &setting, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), Couple(couple), Planning(setting),
      Shortlist(RememberedShortlist())
{
    setObjectName(QStringLiteral("YearWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateYearBar());
    auto *middle = new QHBoxLayout;
    middle->addWidget(Scrolling(CreateMonths(), this, QStringLiteral("Months")));
    auto *side = new QWidget(this);
    auto *right = new QVBoxLayout(side);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(CreateCard());
    QWidget *shortlistInYear = CreateShortlistInYear();
    right->addWidget(CreateList(), 1);
    right->addWidget(shortlistInYear);
    right->addWidget(CreateLegend());
    QScrollArea *sideScroller = Scrolling(side, this, QStringLiteral("Side"));
    middle->addWidget(sideScroller);
    layout->addLayout(middle, 1);
    layout->addWidget(CreateButtons());
    CreateActions();
    std::vector<QWidget *> tabOrder {PreviousButton, NextButton, Place->focusProxy()};
    tabOrder.insert(tabOrder.end(), Months.begin(), Months.end());
    tabOrder.insert(tabOrder.end(),
                    {ShortlistButton, List, ShortlistInYearList, FinderButton, ExplainButton,
                     SaveCalendarButton, SavePdfButton, CompareButton, CloseButton});
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    Follow();
    // The list and the legend wrap to a column about as wide as a month; the months take
    // whatever room the window gains.
    const int sideWidth = Months.front()->sizeHint().width() * 3 / 2;
    side->setMaximumWidth(sideWidth);
    sideScroller->setMaximumWidth(sideWidth);
    if (const QScreen *screen = this->screen())
        resize(sizeHint().boundedTo(screen->availableGeometry().size()));
}

// It opens on its days, at the day the keyboard stands on: that is what it is opened for. A
// hidden window's widget cannot take the focus before it is shown.
void YearWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && Current)
        Months.at(static_cast<unsigned>(Current->month()) - 1)->setFocus(Qt::OtherFocusReason);
}

QWidget *YearWindow::CreateYearBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    PreviousButton = MakeYearButton(bar, u"◀", QString::fromUtf8(kPreviousYear));
    NextButton = MakeYearButton(bar, u"▶", QString::fromUtf8(kNextYear));
    YearLabel = new QLabel(bar);
    QFont large = YearLabel->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    YearLabel->setFont(large);
    // Beside the year, what looks through the years and what tells how their days come about.
    FinderButton = new QPushButton(QString::fromUtf8(kFinderCaption) + u'…', bar);
    FinderButton->setToolTip(QStringLiteral("Благоприятные дни за несколько лет, по условиям"));
    ExplainButton = new QPushButton(QString::fromUtf8(kExplanationTitle) + u'…', bar);
    for (QPushButton *button : {FinderButton, ExplainButton}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(FinderButton, &QPushButton::clicked, this, &YearWindow::Find);
    connect(ExplainButton, &QPushButton::clicked, this, &YearWindow::Explain);
    layout->addStretch();
    layout->addWidget(PreviousButton);
    layout->addWidget(YearLabel);
    layout->addWidget(NextButton);
    layout->addStretch();
    Place = new PlaceField(bar);
    connect(Place, &PlaceField::Chosen, this, &YearWindow::MoveTo);
    layout->addWidget(Place);
    connect(PreviousButton, &QToolButton::clicked, this, &YearWindow::PreviousYear);
    connect(NextButton, &QToolButton::clicked, this, &YearWindow::NextYear);
    return bar;
}

QWidget *YearWindow::CreateMonths()
{
    auto *months = new QWidget(this);
    auto *grid = new QGridLayout(months);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < Months.size(); ++i) {
        Months[i] = new MonthView(months);
        Months[i]->installEventFilter(this);
        connect(Months[i], &MonthView::DayPicked, this, [this](std::chrono::year_month_day date) {
            SetCurrent(date, true);
            ShowCard(date);
        });
        const auto index = static_cast<int>(i);
        grid->addWidget(Months[i], index / kMonthColumns, index % kMonthColumns);
    }
    return months;
}

QWidget *YearWindow::CreateLegend()
{
    auto *legend = new QWidget(this);
    auto *layout = new QVBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const LegendEntry &entry : kLegend) {
        Legend.push_back(new LegendItem(entry, legend));
        layout->addWidget(Legend.back());
    }
    const auto addNote = [legend, layout](const QString &text) {
        auto *note = new QLabel(text, legend);
        note->setWordWrap(true);
        layout->addWidget(note);
        return note;
    };
    NotShown = addNote({});
    PlaceNote = addNote({});
    addNote(QString::fromUtf8(kCityListCredit));
    return legend;
}

QWidget *YearWindow::CreateList()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    ListHeading = new QLabel(column);
    QFont bold = ListHeading->font();
    bold.setBold(true);
    ListHeading->setFont(bold);
    ListHeading->setWordWrap(true);
    List = new SharingList(*ShortlistInYear, column);
    List->setWordWrap(true);
    List->setSpacing(2);
    List->setResizeMode(QListView::Adjust);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListHeading->setBuddy(List);
    layout->addWidget(ListHeading);
    layout->addWidget(List, 1);
    return column;
}

// The shortlist's days in the year shown, under the mark they have in the months; each shows
// its card. Hidden while the year has none.
QWidget *YearWindow::CreateShortlistInYear()
{
    ShortlistInYear = new QWidget(this);
    auto *layout = new QVBoxLayout(ShortlistInYear);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new LegendItem(kShortlistLegendEntry, ShortlistInYear);
    Legend.push_back(heading);
    ShortlistInYearList = new QListWidget(ShortlistInYear);
    ShortlistInYearList->setObjectName(QStringLiteral("ShortlistInYear"));
    ShortlistInYearList->setAccessibleName(QString::fromUtf8(kShortlistLegend));
    ShortlistInYearList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto show = [this](const QListWidgetItem *item) {
        const auto date = ToCalendarDate(item->data(Qt::UserRole).toDate());
        SetCurrent(date, false);
        ShowCard(date);
    };
    connect(ShortlistInYearList, &QListWidget::itemClicked, this, show);
    connect(ShortlistInYearList, &QListWidget::itemActivated, this, show);
    layout->addWidget(heading);
    layout->addWidget(ShortlistInYearList);
    ShortlistInYear->hide();
    return ShortlistInYear;
}

QWidget *YearWindow::CreateButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    SaveCalendarButton = new QPushButton(QString::fromUtf16(kSaveCalendarCaption) + u'…', row);
    SavePdfButton = new QPushButton(QStringLiteral("Сохранить PDF…"), row);
    CompareButton = new QPushButton(QString::fromUtf8(kCompareCaption) + u'…', row);
    CompareButton->setToolTip(QStringLiteral("Даты из списка рядом, по фактам"));
    CloseButton = new QPushButton(QString::fromUtf8(kCloseCaption), row);
    // What was saved last, by its name; the whole path on hover.
    SavedNote = MakeSavedNote(row);
    layout->addWidget(SavedNote);
    layout->addStretch();
    for (QPushButton *button : {SaveCalendarButton, SavePdfButton, CompareButton, CloseButton}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(SaveCalendarButton, &QPushButton::clicked, this, &YearWindow::SaveCalendar);
    connect(SavePdfButton, &QPushButton::clicked, this, &YearWindow::SavePdf);
    connect(CompareButton, &QPushButton::clicked, this, &YearWindow::Compare);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

// The card of the day picked, with its place on the shortlist; hidden until a day is picked.
QWidget *YearWindow::CreateCard()
{
    Card = new QWidget(this);
    auto *layout = new QVBoxLayout(Card);
    layout->setContentsMargins(0, 0, 0, 0);
    CardHeading = new QLabel(QString::fromUtf8(kCardHeading), Card);
    QFont bold = CardHeading->font();
    bold.setBold(true);
    CardHeading->setFont(bold);
    CardLabel = new QLabel(Card);
    CardHeading->setBuddy(CardLabel);
    CardLabel->setObjectName(QStringLiteral("Card"));
    CardLabel->setWordWrap(true);
    CardLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShortlistButton = new QPushButton(Card);
    ShortlistButton->setAutoDefault(false);
    connect(ShortlistButton, &QPushButton::clicked, this, &YearWindow::ToggleShortlisted);
    layout->addWidget(CardHeading);
    layout->addWidget(CardLabel);
    layout->addWidget(ShortlistButton, 0, Qt::AlignLeft);
    Card->hide();
    return Card;
}

void YearWindow::CreateActions()
{
    const auto addKey = [this](QKeySequence::StandardKey key, auto handler) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    addKey(QKeySequence::MoveToPreviousPage, &YearWindow::PreviousYear);
    addKey(QKeySequence::MoveToNextPage, &YearWindow::NextYear);
    addKey(QKeySequence::Cancel, &QWidget::close);
}

void YearWindow::Follow()
{
    ShowYear(FirstPlanYear(Couple, Planning));
}

void YearWindow::ShowYear(std::chrono::year year)
{
    Shown = PlanYear(Couple, Planning, year);
    // The keyboard's day stays on its date in the year shown, or starts on its first
    // favourable day.
    if (Current && Current->year() != year)
        Current = year / Current->month()
            / std::min(Current->day(), (year / Current->month() / std::chrono::last).day());
    if (!Current) {
        const Setting planning = PlanningFor(Planning, year);
        const auto favourable = FavourableDates(PlannedFor(Couple, planning), planning);
        Current = favourable.empty() ? year / std::chrono::January / 1 : favourable.front();
    }
    const QString yearText = QString::number(static_cast<int>(year));
    // The title names the couple: the main window's dates may since have changed.
    setWindowTitle(QStringLiteral("%1 (%2) — %3")
                       .arg(QString::fromStdString(Shown.Title),
                            QString::fromStdString(Shown.Couple), QString::fromUtf8(kProgramName)));
    YearLabel->setText(yearText);
    YearLabel->setAccessibleName(QString::fromStdString(Shown.Title));
    PreviousButton->setEnabled(year > kFirstYear);
    NextButton->setEnabled(year < kLastYear);
    ListHeading->setText(QString::fromStdString(Shown.ListHeading));
    List->clear();
    for (const std::string &row : Shown.Favourable)
        List->addItem(QString::fromStdString(row));
    List->setAccessibleName(QString::fromStdString(Shown.ListHeading));
    NotShown->setText(QString::fromStdString(Shown.NotShown));
    PlaceNote->setText(QString::fromStdString(SkyTimesNote(Planning.Place)));
    ShowShortlist();
    MarkCurrent();
}

void YearWindow::SetCurrent(std::chrono::year_month_day date, bool focus)
{
    Current = date;
    if (date.year() != Shown.Year)
        ShowYear(date.year());
    else
        MarkCurrent();
    MonthView *month = Months.at(static_cast<unsigned>(date.month()) - 1);
    if (focus)
        month->setFocus(Qt::OtherFocusReason);
    if (month->hasFocus()) {
        QAccessibleEvent moved(month, QAccessible::Focus);
        moved.setChild(static_cast<int>(static_cast<unsigned>(date.day())) - 1);
        QAccessible::updateAccessibility(&moved);
    }
}

void YearWindow::MarkCurrent()
{
    for (std::size_t i = 0; i < Months.size(); ++i)
        Months[i]->SetCurrentDay(
            Current && static_cast<unsigned>(Current->month()) == i + 1
                ? std::optional<std::size_t>(static_cast<unsigned>(Current->day()) - 1)
                : std::nullopt);
}

// Arrows move by a day and a week, Home and End to the week's ends, Enter and Space pick.
bool YearWindow::Walk(int key)
{
    using std::chrono::days;
    const std::chrono::sys_days day {*Current};
    const auto weekday = std::chrono::weekday {day}.iso_encoding();
    std::chrono::sys_days target = day;
    switch (key) {
    case Qt::Key_Left:
        target -= days {1};
        break;
    case Qt::Key_Right:
        target += days {1};
        break;
    case Qt::Key_Up:
        target -= days {7};
        break;
    case Qt::Key_Down:
        target += days {7};
        break;
    case Qt::Key_Home:
        target -= days {weekday - 1};
        break;
    case Qt::Key_End:
        target += days {7 - weekday};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        ShowCard(*Current);
        return true;
    default:
        return false;
    }
    if (InRange(std::chrono::year_month_day {target}))
        SetCurrent(std::chrono::year_month_day {target}, true);
    return true;
}

bool YearWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && Current
        && std::find(Months.begin(), Months.end(), watched) != Months.end()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            return Walk(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

void YearWindow::ShowCard(std::chrono::year_month_day date)
{
    Carded = date;
    CardHeading->setText(QStringLiteral("%1: %2").arg(QString::fromUtf8(kCardHeading),
                                                      QString::fromStdString(TypedDateText(date))));
    const DayCard card = CardOf(Planning, date, &Couple);
    CardLabel->setText(QString::fromStdString(CardRowsText(card)));
    const bool listed = std::binary_search(Shortlist.begin(), Shortlist.end(), date);
    ShortlistButton->setText(QString::fromUtf8(listed ? kRemoveFromShortlist : kAddToShortlist));
    // A date already past is not offered for the list; one listed may still be taken off it.
    ShortlistButton->setVisible(listed || !card.Day.Past);
    Card->show();
}

void YearWindow::ToggleShortlisted()
{
    const auto toggle = [date = *Carded](std::vector<std::chrono::year_month_day> &dates) {
        const auto place = std::lower_bound(dates.begin(), dates.end(), date);
        if (place != dates.end() && *place == date)
            dates.erase(place);
        else
            dates.insert(place, date);
    };
    // Changed as it is kept: another copy of the program may be changing it too. A list that
    // could not be kept is this run's alone.
    std::optional<std::vector<std::chrono::year_month_day>> kept;
    if (ShortlistKept)
        kept = ChangeShortlist(toggle);
    if (kept) {
        Shortlist = std::move(*kept);
    } else {
        toggle(Shortlist);
        ShortlistKept = RememberShortlist(Shortlist);
    }
    if (!ShortlistKept)
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("Список дат не сохранён: %1. Он действует, пока программа открыта.")
                .arg(SettingsNotWrittenText()));
    ShowShortlist();
}

// Wherever the shortlist shows: the months' marks, the year's list, the card's button.
void YearWindow::ShowShortlist()
{
    CompareButton->setEnabled(!Shortlist.empty());
    ApplyColours();
    ShowShortlistInYear();
    if (Carded)
        ShowCard(*Carded);
}

void YearWindow::ShowShortlistInYear()
{
    ShortlistInYearList->clear();
    for (const std::chrono::year_month_day date : Shortlist) {
        if (date.year() != Shown.Year)
            continue;
        auto *item = new QListWidgetItem(QString::fromStdString(DateText(date, Planning.Law())));
        item->setData(Qt::UserRole, ToQDate(date));
        ShortlistInYearList->addItem(item);
    }
    // As tall as its days, up to a few: the favourable list keeps its room.
    const int rows = std::min(ShortlistInYearList->count(), kMostShortlistRowsInView);
    ShortlistInYearList->setFixedHeight(rows * ShortlistInYearList->sizeHintForRow(0)
                                        + 2 * ShortlistInYearList->frameWidth());
    ShortlistInYear->setVisible(rows > 0);
    List->updateGeometry();
}

void YearWindow::Compare()
{
    auto *comparison = new Comparison(Couple, Planning, Shortlist, this);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    comparison->show();
}

void YearWindow::Find()
{
    auto *finder = new FinderDialog(
        Couple, Planning,
        [this](std::chrono::year_month_day date) {
            ShowYear(date.year());
            SetCurrent(date, true);
            ShowCard(date);
        },
        this);
    // The finder stands clear of the card it shows, once the card is laid out: the layout's
    // requests are posted before the queued call.
    connect(
        finder, &FinderDialog::DayShown, this, [this, finder] { KeepClearOfCard(finder); },
        Qt::QueuedConnection);
    finder->setAttribute(Qt::WA_DeleteOnClose);
    // The days found are marked in the year while the finder is open.
    const auto mark = [this](std::vector<std::chrono::year_month_day> days) {
        FoundDays = std::move(days);
        ApplyColours();
    };
    finder->SetFoundShown(mark);
    connect(finder, &QDialog::finished, this, [mark] { mark({}); });
    finder->show();
}

// A dialog over the card moves beside it, to its left where the screen has room, else to its
// right, else as far left as the screen goes, narrowed to the room there as far as it allows.
void YearWindow::KeepClearOfCard(QWidget *dialog) const
{
    const QRect card(Card->mapToGlobal(QPoint(0, 0)), Card->size());
    QRect frame = dialog->frameGeometry();
    if (!Card->isVisible() || !frame.intersects(card))
        return;
    const QRect screen = dialog->screen()->availableGeometry();
    if (card.left() - frame.width() >= screen.left()) {
        frame.moveRight(card.left() - 1);
    } else if (card.right() + frame.width() <= screen.right()) {
        frame.moveLeft(card.right() + 1);
    } else {
        frame.moveLeft(screen.left());
        const int border = frame.width() - dialog->width();
        dialog->resize(
            std::max(card.left() - screen.left() - border, dialog->minimumSizeHint().width()),
            dialog->height());
    }
    dialog->move(frame.topLeft());
}

void YearWindow::Explain()
{
    auto *explanation = new ExplanationDialog(Couple, this);
    explanation->setAttribute(Qt::WA_DeleteOnClose);
    explanation->show();
}

void YearWindow::MoveTo(const PlaceAndClock &place)
{
    Planning.Place = place.Place;
    Planning.Offset = place.Offset;
    ShowYear(Shown.Year);
}

void YearWindow::ApplyColours()
{
    const YearColours colours = ScreenYearColours(palette());
    for (std::size_t i = 0; i < Months.size(); ++i)
        Months[i]->SetMonth(Shown.Months.at(i), colours, Shortlist, FoundDays);
    for (LegendItem *item : Legend)
        item->SetColours(colours);
}

void YearWindow::PreviousYear()
{
    if (Shown.Year > kFirstYear)
        ShowYear(Shown.Year - std::chrono::years {1});
}

void YearWindow::NextYear()
{
    if (Shown.Year < kLastYear)
        ShowYear(Shown.Year + std::chrono::years {1});
}

void YearWindow::SaveCalendar()
{
    const QString name = QStringLiteral("ladovir-%1.ics").arg(static_cast<int>(Shown.Year));
    const Setting planning = PlanningFor(Planning, Shown.Year);
    ShowSaved(SavedNote,
              SaveCalendarThroughDialog(this, PlannedFor(Couple, planning), planning, name));
}

void YearWindow::SavePdf()
{
    ShowSaved(SavedNote,
              SaveThroughDialog(this, QStringLiteral("Сохранить PDF"), PdfFileName(Shown),
                                QStringLiteral("Документ PDF (*.pdf)"),
                                [this] { return YearPdf(Shown); }));
}

void YearWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        ApplyColours();
    // Back from another window, perhaps another copy's, with the list as it is kept now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && ShortlistKept) {
        std::vector<std::chrono::year_month_day> kept = RememberedShortlist();
        if (kept != Shortlist) {
            Shortlist = std::move(kept);
            ShowShortlist();
        }
    }
    QWidget::changeEvent(event);
}

} // namespace ladovir

#include "AnswerDialog.h"
#include "Colours.h"
#include "Comparison.h"
#include "Dates.h"
#include "ExplanationDialog.h"
#include "FinderDialog.h"
#include "MonthView.h"
#include "Report.h"
#include "Texts.h"
#include "Unit1.h"
#include "YearPainter.h"
#include "YearWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <optional>

namespace {

using namespace std::chrono;
using ladovir::ExplanationDialog;
using ladovir::FinderDialog;
using ladovir::MonthView;
using ladovir::YearWindow;

constexpr year_month_day kToday = 2027y / January / 10;

// The window's first couple, as the finder sees them from the real today, in Moscow.
ladovir::CalcState FirstCouple()
{
    ladovir::CalcState couple;
    couple.Calculate(1981y / 9 / 19, 1982y / 1 / 16, ladovir::LocalToday().year());
    return couple;
}
ladovir::Setting LocalSetting()
{
    return {ladovir::LocalToday, ladovir::SystemUtcOffset, ladovir::DefaultPlace(), std::nullopt};
}

const QString kJulyThird
    = QStringLiteral("3 июля 2027 г., суббота, венчание не совершается (Петров пост)");
const QString kJulyTwentyEighth = QStringLiteral("28 июля 2027 г., среда, венчание совершается");
// Dates as the user writes them, and the finder's days by the dates its rows begin with.
QStringList TypedDates(const std::vector<year_month_day> &dates)
{
    QStringList typed;
    for (const year_month_day date : dates)
        typed << QString::fromStdString(ladovir::TypedDateText(date));
    return typed;
}
QStringList ListedDates(const QListWidget *days)
{
    QStringList dates;
    for (int row = 0; row < days->count(); ++row)
        dates << days->item(row)->text().left(10);
    return dates;
}

// The Moon and the Sun in Moscow, the place where none other is chosen, as ephem has them.
const QString kJulyThirdSky = QStringLiteral(
    ", убывающая луна, 1 %, Луна в Раке, восход 02:08, заход 21:16, 28-й лунный день, с 02:08 — "
    "29-й, Солнце: восход 03:51, заход 21:15, золотой час с 20:13, темнеет в 22:15");
const QString kJulyTwentyEighthSky = QStringLiteral(
    ", убывающая луна, 33 %, Луна в Тельце, заход 16:34, восход 23:04, 24-й лунный день, с 23:04 "
    "— 25-й, Солнце: восход 04:26, заход 20:44, золотой час с 19:47, темнеет в 21:33");

QStringList Names(QAccessibleInterface *parent, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child->role() == role)
            names << child->text(QAccessible::Name);
        names << Names(child, role);
    }
    return names;
}

QAccessibleInterface *Find(QAccessibleInterface *parent, QAccessible::Role role,
                           const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface *found = Find(child, role, name))
            return found;
    }
    return nullptr;
}

// A year button by its accessible name, "Предыдущий год" or "Следующий год".
QToolButton *YearButton(const YearWindow *window, QStringView name)
{
    for (QToolButton *candidate : window->findChildren<QToolButton *>())
        if (candidate->accessibleName() == name)
            return candidate;
    qFatal("no year button %s", qPrintable(name.toString()));
}

// Every label and button shown has the room its text needs, and every legend entry the height
// its wrapped text needs.
void VerifyTextsWhole(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window))
            continue;
        const QSize needed = label->wordWrap()
            ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
            : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->text()));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        QVERIFY2(!button->isVisibleTo(window)
                     || (button->width() >= button->sizeHint().width()
                         && button->height() >= button->sizeHint().height()),
                 qPrintable(button->text()));
    for (const ladovir::LegendItem *item : window->findChildren<ladovir::LegendItem *>())
        QVERIFY2(!item->isVisibleTo(window)
                     || item->height() >= item->heightForWidth(item->width()),
                 qPrintable(item->accessibleName()));
}

} // namespace

class YearWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingOfItAtStartUp();
    void opensOnceFromTheMenuAndTheKey();
    void opensOnTheYearOfTheNextFavourableDay();
    void movesByYear_data();
    void movesByYear();
    void staysWithinTheYearsOfTheRule();
    void escapeCloses();
    void closingTheMainWindowEndsTheProgram();
    void followsANewCalculation();
    void listsTheFavourableDaysAsTheCommandLine();
    void hoverTellsTheDay_data();
    void hoverTellsTheDay();
    void accessibleTree();
    void tabReachesTheButtonsAndTheList();
    void opensWithTheFocusOnItsDays();
    void fitsASmallScreen_data();
    void fitsASmallScreen();
    void scrollsTheMonthsOnAScreenTooSmall();
    void drawnForTheScreensDensity();
    void marksThePrincipalPhases_data();
    void marksThePrincipalPhases();
    void saysWhereTheMoonsTimesAre();
    void choosesACityAndRemembersIt();
    void walksTheDaysByKeyboard_data();
    void walksTheDaysByKeyboard();
    void showsAPickedDaysCardAndKeepsTheShortlist();
    void findsTheDaysAndShowsOneInTheYear();
    void finderYearsFollowOneRule();
    void cardsOnDaysTheClocksChangedHoldOnlyTimesOfDay();
    void daysOffAreThoseOfThePlace();
    void aPastYearsRingedDaysSayTheyHavePassed();
    void shortlistKeepsWhatAnotherCopyAdded();
    void marksAndListsTheShortlistInTheYear();
    void theRangesLastDayIsAValidEvent();
    void aShortlistThatCannotBeKeptIsSaid();
    void saysWhatANameFinds_data();
    void saysWhatANameFinds();
    void phaseMarksStandClearOfTheDigits_data();
    void phaseMarksStandClearOfTheDigits();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void savesTheYearAsPdf();
    void savesTheYearAsACalendar();
    void failedPdfNamesTheFile();

private:
    void calculate(QDate bride, QDate groom);
    static void UseFace(const QString &face, qreal points);
    YearWindow *open();
    static QLineEdit *PlaceEdit(const YearWindow *window);
    static QLineEdit *SendPlace(const YearWindow *window, const QString &place);
    static QString PlaceNote(const YearWindow *window);
    static void Type(QWidget *widget, const QString &text);
    QString saveThroughDialog(const QString &button, const QString &name, QString *suggested);

    std::unique_ptr<ladovir::TForm1> form;
    const QFont defaultFont = QApplication::font();
};

void YearWindowTest::init()
{
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return kToday; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void YearWindowTest::cleanup()
{
    form.reset();
    QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir")).clear();
    QApplication::setPalette(QPalette());
    QApplication::setFont(defaultFont);
}

void YearWindowTest::UseFace(const QString &face, qreal points)
{
    QFont font(face);
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

void YearWindowTest::calculate(QDate bride, QDate groom)
{
    form->findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"))->setDate(bride);
    form->findChild<QDateEdit *>(QStringLiteral("DateTimePicker2"))->setDate(groom);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
}

YearWindow *YearWindowTest::open()
{
    calculate(QDate(1981, 9, 19), QDate(1982, 1, 16));
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    auto *window = form->findChild<YearWindow *>();
    if (window != nullptr) [[maybe_unused]]
        const bool exposed = QTest::qWaitForWindowExposed(window);
    return window;
}

QLineEdit *YearWindowTest::PlaceEdit(const YearWindow *window)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->accessibleName() == u"Место")
            return edit;
    qFatal("no place field");
}

// A place typed over the field's text and sent with Enter, past its suggestions: the field.
QLineEdit *YearWindowTest::SendPlace(const YearWindow *window, const QString &place)
{
    QLineEdit *edit = PlaceEdit(window);
    edit->setFocus();
    edit->selectAll();
    Type(edit, place);
    edit->completer()->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
    return edit;
}

// Types text of any script, key by key, as QTest::keyClicks does ASCII.
void YearWindowTest::Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &key);
        }
}

QString YearWindowTest::PlaceNote(const YearWindow *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->text().startsWith(u"Восход, заход и лунные дни"))
            return label->text();
    return {};
}

void YearWindowTest::nothingOfItAtStartUp()
{
    QVERIFY(form->findChild<YearWindow *>() == nullptr);
    QVERIFY(form->findChildren<MonthView *>().isEmpty());
    // Before the first calculation, the key does nothing.
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(form->findChild<YearWindow *>() == nullptr);
}

void YearWindowTest::opensOnceFromTheMenuAndTheKey()
{
    YearWindow *window = open();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QVERIFY(!window->windowIcon().isNull());
    window->close();
    QVERIFY(!window->isVisible());

    // The results' menu opens the same window again.
    const QList<QAction *> menu = form->findChild<QWidget *>(QStringLiteral("Label6"))->actions();
    const auto found = std::ranges::find(menu, QStringLiteral("Календарь на год…"), &QAction::text);
    QVERIFY(found != menu.end());
    (*found)->trigger();
    QVERIFY(window->isVisible());
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(form->findChildren<YearWindow *>().size(), 1);
}

void YearWindowTest::opensOnTheYearOfTheNextFavourableDay()
{
    YearWindow *window = open();
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Календарь на 2027 год (Невеста: 19.09.1981, жених: 16.01.1982, "
                            "число пары: 3) — Ладовир"));
    QCOMPARE(window->Plan().Year, 2027y);
}

void YearWindowTest::movesByYear_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("year");
    QTest::newRow("next year button") << QStringLiteral("Следующий год") << 2028;
    QTest::newRow("previous year button") << QStringLiteral("Предыдущий год") << 2026;
    QTest::newRow("Page Down") << QStringLiteral("PgDown") << 2028;
    QTest::newRow("Page Up") << QStringLiteral("PgUp") << 2026;
}

void YearWindowTest::movesByYear()
{
    QFETCH(QString, how);
    QFETCH(int, year);
    YearWindow *window = open();
    if (how.startsWith(u"Pg")) {
        window->findChild<QListWidget *>()->setFocus();
        QTest::keyClick(window, how == u"PgUp" ? Qt::Key_PageUp : Qt::Key_PageDown);
    } else {
        QTest::mouseClick(YearButton(window, how), Qt::LeftButton);
    }
    QCOMPARE(static_cast<int>(window->Plan().Year), year);
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Календарь на %1 год (").arg(year)));
    QCOMPARE(window->findChild<QListWidget *>()->accessibleName(),
             QStringLiteral("Благоприятные дни %1 года:").arg(year));
    QVERIFY(window->findChild<QListWidget *>()->item(0)->text().contains(QString::number(year)));
}

void YearWindowTest::staysWithinTheYearsOfTheRule()
{
    YearWindow *window = open();
    window->ShowYear(9999y);
    QTest::keyClick(window, Qt::Key_PageDown);
    QCOMPARE(window->Plan().Year, 9999y);
    QVERIFY(!YearButton(window, u"Следующий год")->isEnabled());
    window->ShowYear(1y);
    QTest::keyClick(window, Qt::Key_PageUp);
    QCOMPARE(window->Plan().Year, 1y);
    QVERIFY(!YearButton(window, u"Предыдущий год")->isEnabled());
    QVERIFY(YearButton(window, u"Следующий год")->isEnabled());
}

void YearWindowTest::escapeCloses()
{
    YearWindow *window = open();
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(form->isVisible());
}

// The year window belongs to the main one: closing the main window ends the program, even
// while the year window is open.
void YearWindowTest::closingTheMainWindowEndsTheProgram()
{
    YearWindow *window = open();
    QTimer click;
    click.setSingleShot(true);
    connect(&click, &QTimer::timeout, this, [this] {
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("Button2")),
                          Qt::LeftButton);
    });
    click.start(0);
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    deadline.start(5000);
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::exec(), 0);
}

void YearWindowTest::followsANewCalculation()
{
    YearWindow *window = open();
    const QString first = QStringLiteral("(Невеста: 19.09.1981, жених: 16.01.1982, число пары: 3)");
    QVERIFY(window->windowTitle().contains(first));
    // Dates changed but not calculated are not this year's couple.
    form->findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"))->setDate(QDate(1990, 3, 5));
    QVERIFY(window->windowTitle().contains(first));
    QCOMPARE(window->Plan().Favourable.size(), 2U);
    QTest::keyClick(window, Qt::Key_PageDown);
    // Both born in March: five lines, the first days in January 2027.
    calculate(QDate(1990, 3, 5), QDate(1988, 3, 28));
    QCOMPARE(window->Plan().Year, 2027y);
    const QListWidget *list = window->findChild<QListWidget *>();
    QCOMPARE(list->count(), 10);
    QCOMPARE(list->item(0)->text(),
             QStringLiteral("3 января 2027 г., воскресенье, новогодние "
                            "каникулы, венчание не совершается (Рождественский пост)"));
    QVERIFY(window->windowTitle().contains(
        QStringLiteral("(Невеста: 05.03.1990, жених: 28.03.1988, число пары: 3)")));
}

void YearWindowTest::listsTheFavourableDaysAsTheCommandLine()
{
    const QListWidget *list = open()->findChild<QListWidget *>();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), kJulyThird);
    QCOMPARE(list->item(1)->text(), kJulyTwentyEighth);
}

void YearWindowTest::hoverTellsTheDay_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("favourable, no wedding")
        << 3 << QStringLiteral("Благоприятный для свадьбы день: ") + kJulyThird + kJulyThirdSky;
    QTest::newRow("favourable, wedding") << 28
                                         << QStringLiteral("Благоприятный для свадьбы день: ")
            + kJulyTwentyEighth + kJulyTwentyEighthSky;
    QTest::newRow("any other day")
        << 27
        << QStringLiteral("27 июля 2027 г., вторник, красивая дата, венчание не совершается "
                          "(накануне среды), убывающая луна, 43 %, Луна в Тельце, заход 15:06, "
                          "восход 22:38, 23-й лунный день, с 22:38 — 24-й, Солнце: восход 04:24, "
                          "заход 20:46, золотой час с 19:49, темнеет в 21:35");
    QTest::newRow("a principal phase")
        << 4
        << QStringLiteral("4 июля 2027 г., воскресенье, венчание не совершается (Петров пост), "
                          "новолуние в 06:01, 0 %, Луна в Раке, восход 03:29, заход 21:51, 29-й "
                          "лунный день, с 03:29 — 30-й, с 06:01 — 1-й, Солнце: восход 03:52, "
                          "заход 21:15, золотой час с 20:12, темнеет в 22:14");
}

void YearWindowTest::hoverTellsTheDay()
{
    QFETCH(int, day);
    QFETCH(QString, text);
    YearWindow *window = open();
    MonthView *july = window->findChildren<MonthView *>().at(6);
    const QPoint centre = july->DayGeometry(static_cast<std::size_t>(day - 1)).center();
    QHelpEvent help(QEvent::ToolTip, centre, july->mapToGlobal(centre));
    QApplication::sendEvent(july, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void YearWindowTest::accessibleTree()
{
    YearWindow *window = open();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), window->windowTitle());

    QStringList months;
    for (const char *name : {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                             "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"})
        months << QString::fromUtf8(name) + QStringLiteral(" 2027");
    QCOMPARE(Names(root, QAccessible::Grouping), months);

    QAccessibleInterface *july = Find(root, QAccessible::Grouping, QStringLiteral("Июль 2027"));
    QCOMPARE(july->childCount(), 31);
    QAccessibleInterface *day = july->child(27);
    QCOMPARE(day->role(), QAccessible::StaticText);
    QCOMPARE(day->text(QAccessible::Name),
             QStringLiteral("Благоприятный для свадьбы день: ") + kJulyTwentyEighth
                 + kJulyTwentyEighthSky);
    QCOMPARE(day->parent(), july);
    QCOMPARE(july->indexOfChild(day), 27);
    QVERIFY(july->rect().contains(day->rect()));
    QCOMPARE(july->childAt(day->rect().center().x(), day->rect().center().y()), day);
    QCOMPARE(Find(root, QAccessible::Grouping, QStringLiteral("Февраль 2027"))->childCount(), 28);

    QAccessibleInterface *list
        = Find(root, QAccessible::List, QStringLiteral("Благоприятные дни 2027 года:"));
    QVERIFY(list != nullptr);
    QCOMPARE(Names(list, QAccessible::ListItem), (QStringList {kJulyThird, kJulyTwentyEighth}));

    for (const char *name :
         {"Предыдущий год", "Следующий год", "Сохранить в календарь…", "Сохранить PDF…", "Закрыть"})
        QVERIFY2(Find(root, QAccessible::Button, QString::fromUtf8(name)) != nullptr, name);
    const QStringList legend = Names(root, QAccessible::StaticText);
    for (const char *text :
         {"благоприятный для свадьбы день", "благоприятный день, в который совершается венчание",
          "выходные и праздничные дни"})
        QVERIFY2(legend.contains(QString::fromUtf8(text)), text);

    // A leap year's February gains its 29th day, and the names follow the year.
    window->ShowYear(2028y);
    QCOMPARE(Find(root, QAccessible::Grouping, QStringLiteral("Февраль 2028"))->childCount(), 29);
}

void YearWindowTest::opensWithTheFocusOnItsDays()
{
    YearWindow *window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->findChildren<MonthView *>().at(6));
    QCOMPARE(ladovir::ToQDate(*window->CurrentDay()), QDate(2027, 7, 3));
    // Enter opens the card of the day the keyboard stands on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("Card"))->isVisible());
}

void YearWindowTest::tabReachesTheButtonsAndTheList()
{
    YearWindow *window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    YearButton(window, u"Предыдущий год")->setFocus();
    QStringList visited;
    for (int i = 0; i < 10; ++i) {
        QWidget *focus = QApplication::focusWidget();
        visited << (focus->accessibleName().isEmpty()
                        ? qobject_cast<QAbstractButton *>(focus)->text()
                        : focus->accessibleName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited,
             (QStringList {QStringLiteral("Предыдущий год"), QStringLiteral("Следующий год"),
                           QStringLiteral("Место"), QStringLiteral("Июль 2027"),
                           QStringLiteral("Благоприятные дни 2027 года:"),
                           QStringLiteral("Подобрать дату…"), QStringLiteral("Как это считается…"),
                           QStringLiteral("Сохранить в календарь…"),
                           QStringLiteral("Сохранить PDF…"), QStringLiteral("Закрыть")}));
}

// The faces a desktop is likely to have as its sans serif, with the Debian package that has
// each.
void YearWindowTest::fitsASmallScreen_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("shortlist");
    const std::array<std::pair<const char *, const char *>, 4> faces {{
        {"DejaVu Sans", "fonts-dejavu-core"},
        {"Liberation Sans", "fonts-liberation"},
        {"Nimbus Sans", "fonts-urw-base35"},
        {"Noto Sans", "fonts-noto-core"},
    }};
    // The year's shortlist shares the favourable list's room rather than growing the window.
    const QStringList fiveDays {QStringLiteral("2027-07-03"), QStringLiteral("2027-07-28"),
                                QStringLiteral("2027-08-12"), QStringLiteral("2027-09-12"),
                                QStringLiteral("2027-10-12")};
    for (const auto &[face, package] : faces) {
        QTest::newRow(face) << QString::fromUtf8(face) << QString::fromUtf8(package)
                            << QStringList();
        QTest::addRow("%s, five days kept", face)
            << QString::fromUtf8(face) << QString::fromUtf8(package) << fiveDays;
    }
}

// The offscreen platform's first screen is 1024 × 768 at 96 dpi; a window frame takes about
// 30 pixels more in height.
void YearWindowTest::fitsASmallScreen()
{
    QFETCH(QString, face);
    QFETCH(QString, package);
    QFETCH(QStringList, shortlist);
    UseFace(face, defaultFont.pointSizeF());
    QVERIFY2(QFontInfo(QApplication::font()).family().startsWith(face),
             qPrintable(face + QStringLiteral(" is missing: install ") + package));
    if (!shortlist.isEmpty())
        QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"))
            .setValue(QStringLiteral("shortlist/dates"), shortlist);
    YearWindow *window = open();
    QCOMPARE(window->findChild<QListWidget *>(QStringLiteral("ShortlistInYear"))->isVisible(),
             !shortlist.isEmpty());
    QVERIFY2(window->width() <= 1024 && window->height() <= 768 - 30,
             qPrintable(QStringLiteral("%1 × %2").arg(window->width()).arg(window->height())));
    QCOMPARE(window->size(), window->sizeHint());
    for (const MonthView *month : window->findChildren<MonthView *>())
        QVERIFY(month->width() >= month->sizeHint().width()
                && month->height() >= month->sizeHint().height());
    // At its own size, nothing needs scrolling.
    for (const QScrollArea *area : window->findChildren<QScrollArea *>())
        QVERIFY2(area->verticalScrollBar()->maximum() == 0
                     && area->horizontalScrollBar()->maximum() == 0,
                 qPrintable(area->objectName()));
    VerifyTextsWhole(window);
    window->resize(window->size() * 1.3);
    QVERIFY(window->findChildren<MonthView *>().front()->width()
            > window->findChildren<MonthView *>().front()->sizeHint().width());
}

// A face too large for the months to fit the screen: the window still opens within it, and
// the months scroll.
void YearWindowTest::scrollsTheMonthsOnAScreenTooSmall()
{
    UseFace(defaultFont.family(), defaultFont.pointSizeF() * 2);
    YearWindow *window = open();
    // The layout settles on the requests that the year's texts post.
    QCoreApplication::processEvents();
    const QSize available = window->screen()->availableGeometry().size();
    QVERIFY2(window->width() <= available.width() && window->height() <= available.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(window->width()).arg(window->height())));
    auto *months = window->findChild<QScrollArea *>(QStringLiteral("Months"));
    QVERIFY(months->verticalScrollBar()->maximum() > 0);
    MonthView *december = window->findChildren<MonthView *>().back();
    months->ensureWidgetVisible(december, 0, 0);
    const QRect shown(december->mapTo(months->viewport(), QPoint()), december->size());
    QVERIFY2(months->viewport()->rect().contains(shown), "December cannot be scrolled to");
    for (const MonthView *month : window->findChildren<MonthView *>())
        QVERIFY(month->height() >= month->minimumSizeHint().height());
    const QListWidget *list = window->findChild<QListWidget *>();
    QVERIFY(list->isVisible() && list->height() >= list->minimumSizeHint().height());
    VerifyTextsWhole(window);
}

void YearWindowTest::drawnForTheScreensDensity()
{
    YearWindow *window = open();
    const auto screens = QGuiApplication::screens();
    const auto dense = std::ranges::find_if(
        screens, [](const QScreen *s) { return s->devicePixelRatio() == 2; });
    QVERIFY2(dense != screens.end(), "the offscreen platform was not given its four screens");
    window->windowHandle()->setScreen(*dense);
    MonthView *july = window->findChildren<MonthView *>().at(6);
    const QPixmap drawn = july->grab();
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    QCOMPARE(drawn.size(), july->size() * 2);
    // Drawn at the device's pixels, a ring's edge has shades between the mark and the
    // background; a bitmap scaled up would show blocks of two pixels.
    const QImage image = drawn.toImage();
    const QRect ring = july->DayGeometry(27);
    int oddSteps = 0;
    for (int x = ring.left() * 2; x < ring.right() * 2; x += 2)
        if (image.pixel(x, ring.center().y() * 2) != image.pixel(x + 1, ring.center().y() * 2))
            ++oddSteps;
    QVERIFY(oddSteps > 0);
}

void YearWindowTest::marksThePrincipalPhases_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("density");
    QTest::newRow("light, 100 %") << false << 1.0;
    QTest::newRow("dark, 200 %") << true << 2.0;
}

// July 2027 in Moscow: the new moon on the 4th, the first quarter on the 10th, the full moon on
// the 18th, the last quarter on the 26th (as ephem has them). A mark is inked in the text's
// colour in the top right corner of those days' cells and of no other.
void YearWindowTest::marksThePrincipalPhases()
{
    QFETCH(bool, dark);
    QFETCH(qreal, density);
    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xc8, 0xc8, 0xc8));
        QApplication::setPalette(palette);
    }
    YearWindow *window = open();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == density)
            window->windowHandle()->setScreen(screen);
    MonthView *july = window->findChildren<MonthView *>().at(6);
    const QImage image = july->grab().toImage();
    const ladovir::YearColours colours = ladovir::ScreenYearColours(window->palette());
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue());
    };
    // Above the digits: the top third of the cell, at its right; a favourable
    // day's ring crosses there too, in its own colour.
    const auto marked = [&](int day) {
        const QRect cell = july->DayGeometry(static_cast<std::size_t>(day - 1));
        const int side = cell.height() * 36 / 100;
        const qreal dpr = image.devicePixelRatio();
        const QRect corner(QPoint(cell.right() - side - side / 4, cell.top()) * dpr,
                           QSize(side + side / 4, side) * dpr);
        int inked = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const int toText = distance(pixel, colours.Text);
                if (toText < distance(pixel, colours.Background)
                    && toText < distance(pixel, colours.Mark))
                    ++inked;
            }
        }
        return inked >= side * dpr;
    };
    QList<int> days;
    for (int day = 1; day <= 31; ++day)
        if (marked(day))
            days << day;
    QCOMPARE(days, (QList<int> {4, 10, 18, 26}));
    // The disc's middle: inked where the Moon is dark on light paper, where it is lit on a
    // dark ground, so that the new moon never reads as a bright full one.
    const auto middleInked = [&](int day) {
        const QRectF cell = july->DayGeometry(static_cast<std::size_t>(day - 1));
        const qreal side = cell.height() * 0.25;
        const qreal pen = std::max(1.5, side * 0.18);
        const QPointF middle(cell.right() - pen - side / 2, cell.top() + pen + side / 2);
        const QColor pixel = image.pixelColor((middle * image.devicePixelRatio()).toPoint());
        return distance(pixel, colours.Text) < distance(pixel, colours.Background);
    };
    QCOMPARE(middleInked(4), !dark);
    QCOMPARE(middleInked(18), dark);
    // A quarter as seen from the northern hemisphere, on either ground: the first (the 10th)
    // lit on the right, the last (the 26th) on the left. Lit is the paper on light paper, the
    // ink on a dark ground.
    const auto litOnTheRight = [&](int day) {
        const QRectF cell = july->DayGeometry(static_cast<std::size_t>(day - 1));
        const qreal side = cell.height() * 0.25;
        const qreal pen = std::max(1.5, side * 0.18);
        const QPointF middle(cell.right() - pen - side / 2, cell.top() + pen + side / 2);
        const auto inked = [&](qreal across) {
            const QPointF at = middle + QPointF(across * side / 4, 0);
            const QColor pixel = image.pixelColor((at * image.devicePixelRatio()).toPoint());
            return distance(pixel, colours.Text) < distance(pixel, colours.Background);
        };
        const bool rightInked = inked(+1);
        const bool leftInked = inked(-1);
        if (rightInked == leftInked)
            return std::optional<bool>();
        return std::optional<bool>(rightInked == dark);
    };
    QCOMPARE(litOnTheRight(10), std::optional<bool>(true));
    QCOMPARE(litOnTheRight(26), std::optional<bool>(false));
    const QStringList legend
        = Names(QAccessible::queryAccessibleInterface(window), QAccessible::StaticText);
    for (const char *name : {"новолуние", "первая четверть", "полнолуние", "последняя четверть"})
        QVERIFY2(legend.contains(QString::fromUtf8(name)), name);
}

// The hover gives the Moon's times: the window says once whose, the principal city of the
// zone the tests run in.
void YearWindowTest::saysWhereTheMoonsTimesAre()
{
    YearWindow *window = open();
    QStringList notes;
    for (const QLabel *label : window->findChildren<QLabel *>())
        notes << label->text();
    QVERIFY(notes.contains(QStringLiteral("Восход, заход и лунные дни: Москва, местное время.")));
}

// A city chosen from the suggestions moves the Moon's times there, in its own zone, and is
// the place of the next run too, until the field is cleared.
void YearWindowTest::choosesACityAndRemembersIt()
{
    // Novosibirsk, seven hours ahead of universal time, as ephem has it: the Moon sets at
    // 17:16 on 28 July 2027 and rises only after midnight.
    const QString novosibirsk = QStringLiteral("Новосибирск, Новосибирская область, Россия");
    const auto julyTwentyEighth = [](const YearWindow *window) {
        return QString::fromStdString(window->Plan().Months.at(6).Days.at(27).Text);
    };
    YearWindow *window = open();
    QLineEdit *edit = PlaceEdit(window);
    edit->setFocus();
    Type(edit, QStringLiteral("новосиб"));
    QAbstractItemView *popup = edit->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->model()->index(0, 0).data().toString(), novosibirsk);
    popup->setCurrentIndex(popup->model()->index(0, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(edit->text(), novosibirsk);
    QCOMPARE(PlaceNote(window),
             QStringLiteral("Восход, заход и лунные дни: Новосибирск, местное время."));
    QVERIFY2(julyTwentyEighth(window).endsWith(
                 QStringLiteral("восхода Луны нет, заход 17:16, 24-й лунный день, Солнце: восход "
                                "05:29, заход 21:39, золотой час с 20:44, темнеет в 22:27")),
             qPrintable(julyTwentyEighth(window)));

    init();
    window = open();
    QCOMPARE(PlaceEdit(window)->text(), novosibirsk);
    QVERIFY(julyTwentyEighth(window).endsWith(
        QStringLiteral("заход 17:16, 24-й лунный день, Солнце: восход 05:29, заход 21:39, золотой "
                       "час с 20:44, темнеет в 22:27")));

    PlaceEdit(window)->clear();
    QTest::keyClick(PlaceEdit(window), Qt::Key_Return);
    QCOMPARE(PlaceNote(window),
             QStringLiteral("Восход, заход и лунные дни: Москва, местное время."));
    QVERIFY(julyTwentyEighth(window).endsWith(kJulyTwentyEighthSky));
    QVERIFY(!QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"))
                 .contains(QStringLiteral("place/city")));
}

// The page's table of walks, read here too: each from a day, key by key, to a day.
void YearWindowTest::walksTheDaysByKeyboard_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QDate>("to");
    QFile file(QFINDTESTDATA("tables/keyboard-walk.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QJsonValue walk : QJsonDocument::fromJson(file.readAll())["walks"].toArray()) {
        QStringList keys;
        for (const QJsonValue key : walk["keys"].toArray())
            keys << key.toString();
        QTest::newRow(walk["name"].toString().toUtf8().constData())
            << QDate::fromString(walk["from"].toString(), Qt::ISODate) << keys
            << QDate::fromString(walk["to"].toString(), Qt::ISODate);
    }
}

// A key as the page's table names it, "Shift+ArrowRight", pressed on the widget.
static void Press(QWidget *widget, const QString &name)
{
    static const QHash<QString, Qt::Key> keys {
        {QStringLiteral("ArrowRight"), Qt::Key_Right}, {QStringLiteral("ArrowLeft"), Qt::Key_Left},
        {QStringLiteral("ArrowUp"), Qt::Key_Up},       {QStringLiteral("ArrowDown"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},        {QStringLiteral("End"), Qt::Key_End},
    };
    static const QHash<QString, Qt::KeyboardModifier> modifiers {
        {QStringLiteral("Shift"), Qt::ShiftModifier},
        {QStringLiteral("Control"), Qt::ControlModifier},
    };
    QStringList parts = name.split(u'+');
    const QString key = parts.takeLast();
    QVERIFY2(keys.contains(key), qPrintable(name));
    Qt::KeyboardModifiers held;
    for (const QString &part : parts)
        held |= modifiers.value(part);
    QTest::keyClick(widget, keys.value(key), held);
}

void YearWindowTest::walksTheDaysByKeyboard()
{
    QFETCH(QDate, from);
    QFETCH(QStringList, keys);
    QFETCH(QDate, to);
    YearWindow *window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A click on the day starts the walk there.
    window->ShowYear(year {from.year()});
    MonthView *start = window->findChildren<MonthView *>().at(from.month() - 1);
    QTest::mouseClick(start, Qt::LeftButton, {},
                      start->DayGeometry(static_cast<std::size_t>(from.day() - 1)).center());
    QCOMPARE(ladovir::ToQDate(*window->CurrentDay()), from);
    for (const QString &key : keys)
        Press(QApplication::focusWidget(), key);
    QCOMPARE(ladovir::ToQDate(*window->CurrentDay()), to);
    QCOMPARE(static_cast<int>(window->Plan().Year), to.year());
    auto *month = qobject_cast<MonthView *>(QApplication::focusWidget());
    QCOMPARE(month, window->findChildren<MonthView *>().at(to.month() - 1));
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(month)->focusChild();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->text(QAccessible::Name),
             QString::fromStdString(
                 window->Plan().Months.at(to.month() - 1).Days.at(to.day() - 1).Text));
    QVERIFY(focused->state().focused);
}

// Enter shows the day's card; the day goes on the shortlist and off it again, the list is
// there after a restart, and the comparison sets its dates side by side and saves them as a
// calendar file that python3-icalendar reads back.
// The finder lists the days the core finds for the same couple, conditions and span, says what
// to relax when there are none, and shows a day picked in its year with its card; the
// explanation tells the couple's numbers.
void YearWindowTest::findsTheDaysAndShowsOneInTheYear()
{
    YearWindow *window = open();
    const auto button = [window](QStringView caption) {
        for (QPushButton *candidate : window->findChildren<QPushButton *>())
            if (candidate->text() == caption)
                return candidate;
        qFatal("no button %s", qPrintable(caption.toString()));
    };
    button(u"Подобрать дату…")->click();
    auto *finder = window->findChild<FinderDialog *>();
    QVERIFY(finder != nullptr && finder->isVisible());
    const ladovir::CalcState couple = FirstCouple();
    const ladovir::Setting setting = LocalSetting();
    const auto listed = [finder] { return ListedDates(finder->findChild<QListWidget *>()); };
    const auto expected = [&](const ladovir::FindFilter &filter) {
        return TypedDates(ladovir::FindDays(couple, setting,
                                            *ladovir::ReadSpan("", "", setting.Today()).Span,
                                            filter)
                              .Days);
    };
    QCOMPARE(listed(), expected({}));
    QVERIFY(!listed().isEmpty());
    // Each row says when filing for its day opens.
    QVERIFY(finder->findChild<QListWidget *>()->item(0)->text().contains(u"; заявление в ЗАГС "));
    // The days found are marked in the year while the finder is open.
    const auto july = [window] { return window->findChildren<MonthView *>().at(6); };
    QVERIFY(july()->DayText(2).startsWith(u"Найден подбором. "));
    QVERIFY(!july()->DayText(3).startsWith(u"Найден подбором. "));

    const auto box = [finder](QStringView text) {
        for (QCheckBox *candidate : finder->findChildren<QCheckBox *>())
            if (candidate->text() == text)
                return candidate;
        qFatal("no box %s", qPrintable(text.toString()));
    };
    box(u"сб")->setChecked(true);
    ladovir::FindFilter saturdays;
    saturdays.Weekdays = {std::chrono::Saturday};
    QCOMPARE(listed(), expected(saturdays));
    box(u"венчание совершается")->setChecked(true);
    QVERIFY(listed().isEmpty());
    const auto *summary = finder->findChild<QLabel *>(QStringLiteral("FinderSummary"));
    QVERIFY2(summary->text().startsWith(
                 u"Ни одной субботы за 5 лет — по субботам венчание не совершается; "),
             qPrintable(summary->text()));
    box(u"венчание совершается")->setChecked(false);

    const QString last = listed().constLast();
    auto *days = finder->findChild<QListWidget *>();
    days->setCurrentRow(days->count() - 1);
    emit days->itemActivated(days->currentItem());
    const std::chrono::year_month_day pickedDay
        = ladovir::ToCalendarDate(QDate::fromString(last, QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(window->Plan().Year, pickedDay.year());
    QCOMPARE(window->CurrentDay(), std::optional {pickedDay});
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("Card"))->isVisible());
    // The finder stands clear of the card it has shown, on the screen.
    const QWidget *card = window->findChild<QLabel *>(QStringLiteral("Card"))->parentWidget();
    const QRect cardOnScreen(card->mapToGlobal(QPoint(0, 0)), card->size());
    QTRY_VERIFY(!finder->frameGeometry().intersects(cardOnScreen));
    QVERIFY(finder->screen()->availableGeometry().contains(finder->frameGeometry()));
    QVERIFY(july()->DayText(27).startsWith(u"Найден подбором. "));
    finder->close();
    QVERIFY(!july()->DayText(27).startsWith(u"Найден подбором. "));

    button(u"Как это считается…")->click();
    auto *explanation = window->findChild<ExplanationDialog *>();
    QVERIFY(explanation != nullptr && explanation->isVisible());
    const QString text = explanation->findChild<QTextBrowser *>()->toPlainText();
    QVERIFY2(text.contains(u"Число пары") && text.contains(u"2 + 1 = 3"), qPrintable(text));
    explanation->close();
}

// Each pair of the shared table of years, typed into the finder, searches what the core's one
// rule says, as the command line and the page do: the same days and words, or the same
// problem and no days.
void YearWindowTest::finderYearsFollowOneRule()
{
    YearWindow *window = open();
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == u"Подобрать дату…")
            button->click();
    auto *finder = window->findChild<FinderDialog *>();
    QVERIFY(finder != nullptr);
    auto *from = finder->findChild<QLineEdit *>(QStringLiteral("FinderFrom"));
    auto *to = finder->findChild<QLineEdit *>(QStringLiteral("FinderTo"));
    const auto *summary = finder->findChild<QLabel *>(QStringLiteral("FinderSummary"));
    const auto *days = finder->findChild<QListWidget *>();
    const ladovir::CalcState couple = FirstCouple();
    const ladovir::Setting setting = LocalSetting();
    QFile table(QStringLiteral(LADOVIR_FINDER_SPANS));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        if (line.startsWith(u'#'))
            continue;
        const QString first = line.section(u'\t', 0, 0);
        const QString last = line.section(u'\t', 1);
        for (QLineEdit *box : {from, to}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        QTest::keyClicks(from, first);
        QTest::keyClicks(to, last);
        const ladovir::SpanReading span
            = ladovir::ReadSpan(first.toStdString(), last.toStdString(), setting.Today());
        QStringList expected;
        QString said = QString::fromStdString(span.Problem);
        if (span.Span) {
            const ladovir::Found found = ladovir::FindDays(couple, setting, *span.Span, {});
            // With the moves not counted in the years found, once.
            const std::string moves = ladovir::MovesNotCountedText(found.Days, setting.Law());
            said = QString::fromStdString(found.Text + "." + (moves.empty() ? "" : " " + moves));
            expected = TypedDates(found.Days);
        }
        QCOMPARE(summary->text(), said);
        QCOMPARE(ListedDates(days), expected);
    }
    // A season and a term chosen by their names mean what they name.
    for (QLineEdit *box : {from, to})
        box->clear();
    auto boxes = finder->findChildren<QComboBox *>();
    QCOMPARE(boxes.size(), 2);
    boxes.at(0)->setCurrentText(QStringLiteral("лето"));
    boxes.at(1)->setCurrentText(QString::fromUtf8(ladovir::kFinderNotTooLate));
    ladovir::FindFilter summer;
    summer.Months = {std::chrono::June, std::chrono::July, std::chrono::August};
    summer.Term = ladovir::FindFilter::Filing::NotClosed;
    const QStringList expected = TypedDates(
        ladovir::FindDays(couple, setting, *ladovir::ReadSpan("", "", setting.Today()).Span, summer)
            .Days);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ListedDates(days), expected);
    finder->close();
}

// Cards of days a place's clocks skipped or repeated an hour: every time of day is ЧЧ:ММ, and
// a day skipped has none and says so.
void YearWindowTest::cardsOnDaysTheClocksChangedHoldOnlyTimesOfDay()
{
    YearWindow *window = open();
    const auto *card = window->findChild<QLabel *>(QStringLiteral("Card"));
    const QRegularExpression timeLike(QStringLiteral("\\d+:\\d+"));
    const QRegularExpression timeOfDay(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
    for (const auto &[place, dates] : {
             std::pair {QStringLiteral("Апиа, Туамасага"),
                        std::vector {2011y / 12 / 29, 2011y / 12 / 30, 2011y / 12 / 31}},
             std::pair {QStringLiteral("Сент-Джонс, Newfoundland"),
                        std::vector {1990y / 10 / 27, 1990y / 10 / 28, 1990y / 10 / 29}},
         }) {
        SendPlace(window, place);
        QVERIFY2(PlaceNote(window).contains(place.section(u',', 0, 0)),
                 qPrintable(PlaceNote(window)));
        for (const year_month_day date : dates) {
            window->ShowCard(date);
            const QString text = card->text();
            for (auto match = timeLike.globalMatch(text); match.hasNext();) {
                const QString time = match.next().captured();
                QVERIFY2(timeOfDay.match(time).hasMatch(), qPrintable(time + u'\n' + text));
            }
            if (date == 2011y / 12 / 30)
                QVERIFY2(text.contains(u"по местному времени не было"), qPrintable(text));
        }
    }
}

// The card, the year's note and the finder tell the place's days off: a region's own in
// Kazan, and abroad none of Russia's, said once, with the finder's conditions on them refused.
void YearWindowTest::daysOffAreThoseOfThePlace()
{
    YearWindow *window = open();
    const auto *card = window->findChild<QLabel *>(QStringLiteral("Card"));
    const auto notShown = [window] {
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->text().contains(u"Престольные праздники"))
                return label->text();
        return QString();
    };
    SendPlace(window, QStringLiteral("Казань"));
    window->ShowCard(2025y / 6 / 6);
    // A date already past is offered for no list; one to come is.
    const auto offered = [card] {
        return std::ranges::any_of(
            card->parentWidget()->findChildren<QPushButton *>(), [](const QPushButton *button) {
                return button->isVisible()
                    && button->text() == QString::fromUtf8(ladovir::kAddToShortlist);
            });
    };
    QVERIFY(!offered());
    window->ShowCard(2027y / 8 / 30);
    QVERIFY(offered());
    window->ShowCard(2025y / 6 / 6);
    QVERIFY2(card->text().contains(u"Для гостей: Курбан-байрам, выходной в Татарстане"),
             qPrintable(card->text()));
    QVERIFY(!notShown().contains(u"не в России"));

    SendPlace(window, QStringLiteral("Минск"));
    window->ShowCard(2027y / 3 / 8);
    const QString abroad = card->text();
    for (const QStringView russian : {u"Для гостей", u"ЗАГС", u"Международный женский день"})
        QVERIFY2(!abroad.contains(russian), qPrintable(abroad));
    QVERIFY2(notShown().contains(u"Место свадьбы — не в России"), qPrintable(notShown()));
    QVERIFY(std::ranges::none_of(window->Plan().Months, [](const ladovir::PlanMonth &month) {
        return std::ranges::any_of(month.Days, &ladovir::PlanDay::Red);
    }));

    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == u"Подобрать дату…")
            button->click();
    auto *finder = window->findChild<FinderDialog *>();
    QVERIFY(finder != nullptr);
    for (QCheckBox *box : finder->findChildren<QCheckBox *>())
        if (box->text() == QString::fromUtf8(ladovir::kFinderDayOffLabel))
            box->setChecked(true);
    const auto *summary = finder->findChild<QLabel *>(QStringLiteral("FinderSummary"));
    QVERIFY2(summary->text().startsWith(u"Место свадьбы — не в России"),
             qPrintable(summary->text()));
    QCOMPARE(finder->findChild<QListWidget *>()->count(), 0);
    finder->close();
    SendPlace(window, QString());
}

// A year gone by: its favourable days are told as passed, to a screen reader too.
void YearWindowTest::aPastYearsRingedDaysSayTheyHavePassed()
{
    YearWindow *window = open();
    window->ShowYear(2026y);
    int passed = 0;
    for (const MonthView *month : window->findChildren<MonthView *>())
        for (std::size_t day = 0; day < month->Month().Days.size(); ++day)
            if (month->Month().Days.at(day).Favourable) {
                QVERIFY2(
                    month->DayText(day).startsWith(u"Прошедший благоприятный для свадьбы день: "),
                    qPrintable(month->DayText(day)));
                ++passed;
            }
    QVERIFY(passed > 0);
}

void YearWindowTest::showsAPickedDaysCardAndKeepsTheShortlist()
{
    YearWindow *window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto button = [&window](const QString &text) {
        for (QPushButton *candidate : window->findChildren<QPushButton *>())
            if (candidate->text() == text)
                return candidate;
        return static_cast<QPushButton *>(nullptr);
    };
    QVERIFY(!button(QStringLiteral("Сравнить…"))->isEnabled());
    MonthView *july = window->findChildren<MonthView *>().at(6);
    july->setFocus();
    QTest::keyClick(july, Qt::Key_Return); // on 3 July, the year's first favourable day
    auto *card = window->findChild<QLabel *>(QStringLiteral("Card"));
    QVERIFY(card != nullptr && card->isVisible());
    // In the page's rows, a fact by name on each.
    QStringList names;
    for (const QString &row : card->text().split(u'\n'))
        names << row.section(u':', 0, 0);
    QCOMPARE(names,
             (QStringList {QStringLiteral("День"), QStringLiteral("Для гостей"),
                           QStringLiteral("Венчание"), QStringLiteral("Луна"),
                           QStringLiteral("Солнце"), QStringLiteral("Для пары"),
                           QStringLiteral("ЗАГС"), QStringLiteral("Спрос")}));
    QVERIFY2(
        card->text().contains(QStringLiteral("\nДля пары: благоприятный день (июль — 3 и 28)\n")),
        qPrintable(card->text()));
    QVERIFY(card->text().endsWith(QStringLiteral("\nЗАГС: с 03.07.2026 по 03.06.2027; подать уже "
                                                 "можно; сроки и свободное время уточните в своём "
                                                 "ЗАГСе\nСпрос: обычная дата, наплыва пар не "
                                                 "ожидается")));
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == u"Дата: 03.07.2027" && label->buddy() != nullptr;
    }));
    button(QStringLiteral("В список"))->click();
    QTest::keyClick(july, Qt::Key_Right);
    QTest::keyClick(july, Qt::Key_Space);
    QVERIFY(card->text().contains(QStringLiteral("Для пары: неблагоприятный день")));
    button(QStringLiteral("В список"))->click();
    QTest::keyClick(july, Qt::Key_Space);
    button(QStringLiteral("Убрать из списка"))->click();
    QTest::keyClick(july, Qt::Key_Left);
    QTest::keyClick(july, Qt::Key_Space);
    QVERIFY(button(QStringLiteral("Убрать из списка")) != nullptr);
    QTest::keyClick(july, Qt::Key_Down);
    QTest::keyClick(july, Qt::Key_Down);
    QTest::keyClick(july, Qt::Key_Down);
    QTest::keyClick(july, Qt::Key_Down);
    QTest::keyClick(july, Qt::Key_Space); // 31 July
    button(QStringLiteral("В список"))->click();

    init();
    window = open();
    QCOMPARE(window->Shortlisted(),
             (std::vector<year_month_day> {2027y / July / 3, 2027y / July / 31}));
    QVERIFY(button(QStringLiteral("Сравнить…"))->isEnabled());
    button(QStringLiteral("Сравнить…"))->click();
    auto *comparison = window->findChild<ladovir::Comparison *>();
    QVERIFY(comparison != nullptr && comparison->isVisible());
    auto *table = comparison->findChild<QTableWidget *>();
    QCOMPARE(table->columnCount(), 2);
    // Every row in view at the dialog's first size.
    QVERIFY(QTest::qWaitForWindowExposed(comparison));
    QTRY_VERIFY(!table->verticalScrollBar()->isVisible());
    const QRect last = table->visualRect(table->model()->index(table->rowCount() - 1, 1));
    QVERIFY2(
        table->viewport()->rect().contains(last),
        qPrintable(QStringLiteral("%1 of %2").arg(last.bottom()).arg(table->viewport()->height())));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("31.07.2027"));
    QStringList facts;
    for (int row = 0; row < table->rowCount(); ++row)
        facts << table->verticalHeaderItem(row)->text();
    QCOMPARE(facts,
             (QStringList {QStringLiteral("День"), QStringLiteral("Для гостей"),
                           QStringLiteral("Венчание"), QStringLiteral("Луна"),
                           QStringLiteral("Солнце"), QStringLiteral("Для пары"),
                           QStringLiteral("ЗАГС"), QStringLiteral("Спрос")}));
    QCOMPARE(table->item(5, 0)->text(), QStringLiteral("благоприятный день (июль — 3 и 28)"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("список.ics"));
    AnswerNextDialog<QFileDialog>(this, [=](QFileDialog *files) {
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    for (QPushButton *candidate : comparison->findChildren<QPushButton *>())
        if (candidate->text() == u"Сохранить в календарь…")
            candidate->click();
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import icalendar, sys\n"
                                 "for e in icalendar.Calendar.from_ical(open(sys.argv[1], 'rb')"
                                 ".read()).walk('VEVENT'):\n"
                                 "    print(e.decoded('DTSTART').isoformat(), e['SUMMARY'])"),
                  path});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
             QStringLiteral("2027-07-03 Благоприятный день для свадьбы\n"
                            "2027-07-31 Дата свадьбы на примете\n"));
}

void YearWindowTest::saysWhatANameFinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("several of one name")
        << QStringLiteral("Березовский")
        << QStringLiteral("Введено «Березовский». Городов с этим названием несколько: выберите "
                          "свой из списка. Место осталось прежним.")
        << QStringList {QStringLiteral("Берёзовский, Кемеровская область, Россия"),
                        QStringLiteral("Берёзовский, Свердловская область, Россия")};
    QTest::newRow("a slip") << QStringLiteral("Новосибирк")
                            << QStringLiteral("Введено «Новосибирк». Такого города в списке нет. "
                                              "Похожие: Новосибирск, Новосибирская область, "
                                              "Россия. Место осталось прежним.")
                            << QStringList {};
    QTest::newRow("nothing like it")
        << QStringLiteral("Ааааааааа")
        << QStringLiteral("Введено «Ааааааааа». Такого города в списке нет. Место осталось "
                          "прежним.")
        << QStringList {};
}

// A name that finds no one city leaves the place as it was and says why, to screen readers too.
void YearWindowTest::saysWhatANameFinds()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, offered);
    YearWindow *window = open();
    QLineEdit *edit = SendPlace(window, typed);
    QCOMPARE(edit->accessibleDescription(), message);
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
        return label->text() == message && label->isVisible();
    }));
    QCOMPARE(PlaceNote(window),
             QStringLiteral("Восход, заход и лунные дни: Москва, местное время."));
    // The field shows the place in force: none chosen, the zone's.
    QCOMPARE(edit->text(), QString());
    if (!offered.isEmpty()) {
        QAbstractItemView *popup = edit->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        QStringList shown;
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            shown << popup->model()->index(row, 0).data().toString();
        QCOMPARE(shown, offered);
        // One of them is chosen from the list offered, as a person would.
        popup->setCurrentIndex(popup->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(edit->text(), offered.at(1));
        QCOMPARE(edit->accessibleDescription(), QString());
        QVERIFY(PlaceNote(window).endsWith(
            QStringLiteral("%1, местное время.").arg(offered.at(1).section(u',', 0, 0))));
    }
}

void YearWindowTest::phaseMarksStandClearOfTheDigits_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("cell");
    QTest::addColumn<qreal>("fontShare"); // the digits' pixel size for each of the cell's
    // The window's cells at 9 pt on screens of 96 dpi, at 100 % and 200 %, in every face of its
    // font test; and the page's, whose cell is two of its digits' size, in its own face.
    for (const char *face : {"DejaVu Sans", "Liberation Sans", "Nimbus Sans", "Noto Sans"}) {
        const QFont font(QString::fromUtf8(face));
        for (const qreal density : {1.0, 2.0}) {
            QFont sized = font;
            sized.setPointSizeF(defaultFont.pointSizeF());
            const qreal cell = qRound(QFontInfo(sized).pixelSize() * 1.85) * density;
            QTest::addRow("%s, %d %%", face, qRound(density * 100))
                << QString::fromUtf8(face) << cell << 1 / 1.85;
        }
    }
    QTest::newRow("the page") << QStringLiteral("Liberation Sans") << 60.0 << 0.5;
}

// Every day of a month with each phase, drawn with red digits and the mark in the text's
// colour: no pixel of the mark lies next to a pixel of the digits.
void YearWindowTest::phaseMarksStandClearOfTheDigits()
{
    QFETCH(QString, face);
    QFETCH(qreal, cell);
    QFETCH(qreal, fontShare);
    const auto side = static_cast<int>(std::ceil(cell));
    const ladovir::YearColours colours = ladovir::YearColoursOf(ladovir::kPaperPalette);
    for (int day = 1; day <= 31; ++day) {
        for (const auto phase :
             {ladovir::PrincipalPhase::New, ladovir::PrincipalPhase::FirstQuarter,
              ladovir::PrincipalPhase::Full, ladovir::PrincipalPhase::LastQuarter}) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(face);
            font.setPixelSize(qRound(cell * fontShare));
            painter.setFont(font);
            ladovir::PaintDay(painter, QRectF(0, 0, cell, cell), QString::number(day),
                              {false, false, true, phase}, colours);
            painter.end();
            const auto digit = [&](int x, int y) {
                const QColor c = image.pixelColor(x, y);
                return c.red() - c.green() > 60;
            };
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 160 || c.red() - c.green() > 30)
                        continue; // not the mark's ink
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (x + dx >= 0 && y + dy >= 0 && x + dx < side && y + dy < side)
                                QVERIFY2(!digit(x + dx, y + dy),
                                         qPrintable(QStringLiteral("day %1, phase %2, at %3, %4")
                                                        .arg(day)
                                                        .arg(static_cast<int>(phase))
                                                        .arg(x)
                                                        .arg(y)));
                }
            }
        }
    }
}

void YearWindowTest::everyTextIsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void YearWindowTest::everyTextIsReadable()
{
    QFETCH(bool, dark);
    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xc8, 0xc8, 0xc8));
        palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(QPalette::Text, QColor(0xd0, 0xd0, 0xd0));
        QApplication::setPalette(palette);
    }
    const ladovir::YearColours paper = ladovir::YearColoursOf(ladovir::kPaperPalette);
    const ladovir::YearColours screen = ladovir::ScreenYearColours(open()->palette());
    for (const ladovir::YearColours &colours : {paper, screen})
        for (const QColor &text : {colours.Text, colours.Red})
            for (const QColor &background : {colours.Background, colours.ChurchFill})
                QVERIFY2(ladovir::ContrastRatio(text, background) >= ladovir::kMinimumTextContrast,
                         qPrintable(text.name() + QStringLiteral(" on ") + background.name()));
    QCOMPARE(ladovir::IsDark(QApplication::palette()), dark);
    QCOMPARE(screen.Background, QApplication::palette().color(QPalette::Window));
}

// Presses a button of the window that asks where to save, and answers with `name` in a new
// folder. Returns the path saved to.
QString YearWindowTest::saveThroughDialog(const QString &button, const QString &name,
                                          QString *suggested)
{
    YearWindow *window = open();
    static QTemporaryDir folder;
    QString path = folder.filePath(name);
    AnswerNextDialog<QFileDialog>(this, [=](QFileDialog *files) {
        *suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
        // Typed whole: a name selected while the dialog is still reading a folder can be
        // replaced by the one it suggested.
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(files, "accept"); // a protected slot
    });
    for (QPushButton *candidate : window->findChildren<QPushButton *>())
        if (candidate->text() == button)
            candidate->click();
    return path;
}

void YearWindowTest::savesTheYearAsPdf()
{
    QString suggested;
    QFile saved(
        saveThroughDialog(QStringLiteral("Сохранить PDF…"), QStringLiteral("год.pdf"), &suggested));
    QCOMPARE(suggested, QStringLiteral("ladovir-2027.pdf"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF-"));
    // The window says what it saved, by its name.
    const auto *note = form->findChild<QLabel *>(QStringLiteral("SavedNote"));
    QCOMPARE(note->text(), QStringLiteral("Сохранено: год.pdf"));
    QCOMPARE(note->toolTip(), QDir::toNativeSeparators(saved.fileName()));
}

void YearWindowTest::savesTheYearAsACalendar()
{
    QString suggested;
    QFile saved(saveThroughDialog(QStringLiteral("Сохранить в календарь…"),
                                  QStringLiteral("год.ics"), &suggested));
    QCOMPARE(suggested, QStringLiteral("ladovir-2027.ics"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("SavedNote"))->text(),
             QStringLiteral("Сохранено: год.ics"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QCOMPARE(text.count(QStringLiteral("BEGIN:VEVENT")), 2);
    QVERIFY(text.contains(QStringLiteral("DTSTART;VALUE=DATE:20270703")));
    QVERIFY(text.contains(QStringLiteral("DTSTART;VALUE=DATE:20270728")));
}

// The 3 July card's «В список», as a person presses it.
static void ShortlistJulyThird(YearWindow *window)
{
    MonthView *july = window->findChildren<MonthView *>().at(6);
    july->setFocus();
    QTest::keyClick(july, Qt::Key_Return);
    for (QPushButton *candidate : window->findChildren<QPushButton *>())
        if (candidate->text() == QStringLiteral("В список"))
            candidate->click();
}

// Two copies of the program open at once: each adds to the list as it is kept now.
void YearWindowTest::shortlistKeepsWhatAnotherCopyAdded()
{
    YearWindow *window = open();
    QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"))
        .setValue(QStringLiteral("shortlist/dates"), QStringList {QStringLiteral("2027-08-12")});
    ShortlistJulyThird(window);
    QCOMPARE(window->Shortlisted(),
             (std::vector<year_month_day> {2027y / July / 3, 2027y / August / 12}));
    QCOMPARE(QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"))
                 .value(QStringLiteral("shortlist/dates"))
                 .toStringList(),
             (QStringList {QStringLiteral("2027-07-03"), QStringLiteral("2027-08-12")}));
}

// The shortlist shows where the year does: its days in the months with a turned-down corner,
// saying so first to the hover and to screen readers, and listed beside, each showing its card.
// A date another copy kept shows when the window is in front again; a year with none of them
// has no list.
void YearWindowTest::marksAndListsTheShortlistInTheYear()
{
    QSettings settings(QStringLiteral("ladovir"), QStringLiteral("ladovir"));
    settings.setValue(QStringLiteral("shortlist/dates"),
                      QStringList {QStringLiteral("2027-07-28"), QStringLiteral("2027-07-04"),
                                   QStringLiteral("2028-01-10")});
    YearWindow *window = open();
    MonthView *july = window->findChildren<MonthView *>().at(6);
    const ladovir::YearColours colours = ladovir::ScreenYearColours(window->palette());
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue());
    };
    // The corner's tip, well inside the dog-ear and clear of a ring: mostly in the mark's colour,
    // not the frame of the day the keyboard is on.
    const QColor focusFrame = window->palette().color(QPalette::Highlight);
    const auto dogEared = [&](int day) {
        const QImage image = july->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const QRect cell = july->DayGeometry(static_cast<std::size_t>(day - 1));
        const int side = std::max(2, cell.height() * 12 / 100);
        const QRect tip(QPoint(cell.left() + 1, cell.bottom() - side) * dpr,
                        QSize(side, side) * dpr);
        int marked = 0;
        for (int y = tip.top(); y <= tip.bottom(); ++y)
            for (int x = tip.left(); x <= tip.right(); ++x)
                if (const QColor pixel = image.pixelColor(x, y);
                    distance(pixel, colours.Mark) < distance(pixel, colours.Background)
                    && distance(pixel, colours.Mark) < distance(pixel, focusFrame))
                    ++marked;
        return marked * 2 > tip.width() * tip.height();
    };
    const auto earedDays = [&] {
        QList<int> days;
        for (int day = 1; day <= 31; ++day)
            if (dogEared(day))
                days << day;
        return days;
    };
    QCOMPARE(earedDays(), (QList<int> {4, 28}));
    const QString kept = QStringLiteral("В моём списке. ");
    const std::vector<ladovir::PlanDay> &days = window->Plan().Months.at(6).Days;
    QCOMPARE(july->DayText(27), kept + QString::fromStdString(days.at(27).Text));
    QCOMPARE(july->DayText(2), QString::fromStdString(days.at(2).Text));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(Find(root, QAccessible::Grouping, QStringLiteral("Июль 2027"))
                 ->child(3)
                 ->text(QAccessible::Name),
             kept + QString::fromStdString(days.at(3).Text));

    auto *list = window->findChild<QListWidget *>(QStringLiteral("ShortlistInYear"));
    QVERIFY(list->isVisible());
    QAccessibleInterface *listed
        = Find(root, QAccessible::List, QStringLiteral("дни из моего списка"));
    QVERIFY(listed != nullptr);
    QCOMPARE(Names(listed, QAccessible::ListItem),
             (QStringList {QStringLiteral("4 июля 2027 г., воскресенье"),
                           QStringLiteral("28 июля 2027 г., среда")}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->isVisible() && label->text() == u"Дата: 04.07.2027";
    }));
    QCOMPARE(window->CurrentDay(), std::optional(2027y / July / 4));

    window->NextYear();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("10 января 2028 г., понедельник"));
    window->NextYear();
    QVERIFY(!list->isVisibleTo(window));
    window->ShowYear(2027y);

    settings.setValue(QStringLiteral("shortlist/dates"),
                      QStringList {QStringLiteral("2027-07-03"), QStringLiteral("2027-07-28")});
    QEvent back(QEvent::ActivationChange);
    QApplication::sendEvent(window, &back);
    QCOMPARE(earedDays(), (QList<int> {3, 28}));
    QCOMPARE(list->count(), 2);
}

// 31 December 9999 has no next day in four digits to end at: its event is a day all the same,
// as python3-icalendar and libical read it.
void YearWindowTest::theRangesLastDayIsAValidEvent()
{
    QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"))
        .setValue(QStringLiteral("shortlist/dates"),
                  QStringList {QStringLiteral("2027-07-03"), QStringLiteral("9999-12-31")});
    YearWindow *window = open();
    window->Compare();
    auto *comparison = window->findChild<ladovir::Comparison *>();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("список.ics"));
    AnswerNextDialog<QFileDialog>(this, [=](QFileDialog *files) {
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    comparison->SaveCalendar();
    QCOMPARE(comparison->findChild<QLabel *>(QStringLiteral("SavedNote"))->text(),
             QStringLiteral("Сохранено: список.ics"));
    QProcess reader;
    reader.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import icalendar, sys, gi\n"
                        "gi.require_version('ICalGLib', '3.0')\n"
                        "from gi.repository import ICalGLib\n"
                        "text = open(sys.argv[1], 'rb').read()\n"
                        "for e in icalendar.Calendar.from_ical(text).walk('VEVENT'):\n"
                        "    end = e.decoded('DTEND').isoformat() if 'DTEND' in e else '-'\n"
                        "    alarms = [a.decoded('TRIGGER') for a in e.walk('VALARM')]\n"
                        "    print(e.decoded('DTSTART').isoformat(), end, *alarms)\n"
                        "c = ICalGLib.Component.new_from_string(text.decode())\n"
                        "kind = ICalGLib.ComponentKind.VEVENT_COMPONENT\n"
                        "e = c.get_first_component(kind)\n"
                        "while e is not None:\n"
                        "    s = e.get_dtstart()\n"
                        "    alarms = e.count_components(ICalGLib.ComponentKind.VALARM_COMPONENT)\n"
                        "    print(s.get_year(), s.is_date(), alarms)\n"
                        "    e = c.get_next_component(kind)\n"),
         path});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardError()), QString());
    // 31 December 9999 can be filed for from 31 December 9998: a reminder that morning.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
             QStringLiteral("2027-07-03 2027-07-04\n9999-12-31 -\n9998-12-31 9999-01-01 9:00:00\n"
                            "2027 True 0\n9999 True 0\n9998 True 1\n"));
}

// Where the settings cannot be written (a folder stands in their file's place: not even root
// writes there), the list and the place are said not to be kept, and still serve while the
// program runs.
void YearWindowTest::aShortlistThatCannotBeKeptIsSaid()
{
    const QString file = QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir")).fileName();
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    YearWindow *window = open();
    QString message;
    AnswerNextDialog<QMessageBox>(this, [&message](QMessageBox *box) {
        message = box->text();
        box->close();
    });
    ShortlistJulyThird(window);
    QVERIFY2(message.startsWith(QStringLiteral("Список дат не сохранён")), qPrintable(message));
    QVERIFY2(message.contains(file), qPrintable(message));
    QCOMPARE(window->Shortlisted(), (std::vector<year_month_day> {2027y / July / 3}));
    // The next date joins it, though the settings still cannot be read back.
    AnswerNextDialog<QMessageBox>(this, [](QMessageBox *box) { box->close(); });
    QTest::keyClick(window->findChildren<MonthView *>().at(6), Qt::Key_Right);
    QTest::keyClick(window->findChildren<MonthView *>().at(6), Qt::Key_Space);
    for (QPushButton *candidate : window->findChildren<QPushButton *>())
        if (candidate->text() == QStringLiteral("В список"))
            candidate->click();
    // A place chosen there is in force, and said not to be kept.
    QLineEdit *place = PlaceEdit(window);
    place->setFocus();
    Type(place, QStringLiteral("Новосибирск"));
    place->completer()->popup()->hide();
    QTest::keyClick(place, Qt::Key_Return);
    QVERIFY2(place->accessibleDescription().startsWith(
                 QStringLiteral("Место действует, пока программа открыта")),
             qPrintable(place->accessibleDescription()));
    QVERIFY(PlaceNote(window).contains(QStringLiteral("Новосибирск")));
    QDir(file).removeRecursively();
    QCOMPARE(window->Shortlisted(),
             (std::vector<year_month_day> {2027y / July / 3, 2027y / July / 4}));
}

void YearWindowTest::failedPdfNamesTheFile()
{
    QString message;
    AnswerNextDialog<QMessageBox>(this, [&message](QMessageBox *box) {
        message = box->text();
        box->close();
    });
    QString suggested;
    const QString path = saveThroughDialog(QStringLiteral("Сохранить PDF…"),
                                           QStringLiteral("нет такой папки/год.pdf"), &suggested);
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить файл")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(YearWindowTest)
#include "year_window_test.moc"

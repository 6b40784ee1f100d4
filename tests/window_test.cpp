#include "AnswerDialog.h"
#include "Colours.h"
#include "HelpFile.h"
#include "Product.h"
#include "Report.h"
#include "Texts.h"
#include "Translations.h"
#include "Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using namespace std::chrono;

// The day the dates of the results are worked out from, where a test pins it.
constexpr year_month_day kToday = 2027y / January / 10;

// The introduction exactly as the window must show it, one entry per line.
const QStringList kIntroLines {
    QStringLiteral("Астрологи уверяют:от того в какой день вы спустите семейный"),
    QStringLiteral("корабль на воду , во многом зависит, как пройдёт его дальней- "),
    QStringLiteral("шее плавание . Поэтому   подойдите  к  выбору  даты  похода  в "),
    QStringLiteral("ЗАГС, вооружившись нашими советами и калькулятором."),
};

// The help page the build made, which the window finds beside the tests' programs as beside
// its own; it is the core's help.
QUrl HelpPage()
{
    const std::optional<QUrl> page = ladovir::HelpPageAddress();
    if (!page)
        qFatal("the build made no help page");
    QFile file(page->toLocalFile());
    if (!file.open(QIODevice::ReadOnly)
        || !QString::fromUtf8(file.readAll()).contains(u"<h1>Ладовир — справка</h1>"))
        qFatal("the help page is not the program's");
    return *page;
}

const QStringList kResultLabels {QStringLiteral("Label6"), QStringLiteral("Label7"),
                                 QStringLiteral("Label8"), QStringLiteral("Label9"),
                                 QStringLiteral("Label10")};

// Catches the addresses the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlGeometry_data();
    void controlGeometry();
    void labelSizesFollowTheirText();
    void texts_data();
    void texts();
    void fontLook_data();
    void fontLook();
    void linksLookLikeLinks_data();
    void linksLookLikeLinks();
    void usesTheWindowFont();
    void theApplicationKeepsTheDesktopsFont();
    void pickersStartAtTheDefaultDates();
    void window();
    void iconIsSixteenColoursAtThirtyTwo();
    void tabOrderAndInitialFocus();
    void noDefaultButton();
    void pictureIsScaledAndCentred();
    void stackingOrder();
    void backgroundIsButtonFace();
    void scrollsWhenSmallerThanItsContents();

    void introductionOnFirstActivationOnly();
    void calculate_data();
    void calculate();
    void secondCalculationReplacesEveryLine();
    void aChangedDateTakesTheLinesAway();
    void typedDatesAreTakenWhole_data();
    void typedDatesAreTakenWhole();
    void aDateOfBirthIsNotAfterToday();
    void aRefusedDateIsKeptAndSaid();
    void typedDatesReadAsOnEveryFace();
    void handsAddressesToTheDesktop_data();
    void handsAddressesToTheDesktop();
    void closeEndsTheProgram();

    void accessibleControls_data();
    void accessibleControls();
    void linkPressedThroughAccessibility_data();
    void linkPressedThroughAccessibility();
    void f1OpensHelp();
    void afterCalculatingALinkLeadsIntoTheYear();
    void screenReaderReadsTheResultsInOrder();
    void qtTextsAreRussian();
    void pictureIsSharpOnEveryScreen_data();
    void pictureIsSharpOnEveryScreen();
    void lightPaletteKeepsItsColours();
    void darkPaletteKeepsEveryTextReadable();

    void details_data();
    void details();
    void actionsWaitForTheFirstCalculation();
    void copyPutsResultsAndDatesOnTheClipboard();
    void shortcutsLeaveThePickersTheirKeys_data();
    void shortcutsLeaveThePickersTheirKeys();
    void savesACalendarFile();
    void failedSaveKeepsTheOldFile();
    void aCalendarWithoutADayIsSaid();

private:
    template<typename T = QWidget> T *control(const QString &name) const
    {
        auto *found = form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QStringList captions() const;
    QStringList resultLines() const;
    void showActive();
    QAccessibleInterface *accessible(const QString &name) const;
    QList<std::pair<QColor, QColor>> textColours() const;
    void calculateOnPinnedDay(QDate bride, QDate groom);
    QAction *action(const QString &text) const;

    std::unique_ptr<ladovir::TForm1> form;
    UrlCatcher catcher;
};

void WindowTest::init()
{
    form = std::make_unique<ladovir::TForm1>();
    catcher.urls.clear();
}

void WindowTest::cleanup()
{
    for (const QString &scheme :
         {QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")})
        QDesktopServices::unsetUrlHandler(scheme);
    form.reset();
    QApplication::setPalette(QPalette());
}

QStringList WindowTest::captions() const
{
    QStringList texts;
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9", "Label10"})
        texts << control<QLabel>(QLatin1StringView(name))->text();
    return texts;
}

QStringList WindowTest::resultLines() const
{
    QStringList texts;
    for (const QString &name : kResultLabels)
        texts << control<QLabel>(name)->text();
    return texts;
}

void WindowTest::showActive()
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size"); // invalid where the control sizes itself to its text

    const auto row = [](const char *name, QPoint position, QSize size = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << position << size;
    };
    row("Label1", {8, 8});
    row("Label4", {168, 8});
    row("DateTimePicker1", {8, 27}, {121, 21});
    row("DateTimePicker2", {168, 27}, {121, 21});
    row("Label5", {8, 56});
    row("Label6", {8, 72});
    row("Label7", {8, 88});
    row("Label8", {8, 104});
    row("Label9", {8, 120});
    row("Label10", {8, 136});
    row("Image1", {0, 144}, {337, 89});
    row("Button1", {40, 232}, {75, 25});
    row("Button3", {136, 232}, {75, 25});
    row("Button2", {232, 232}, {75, 25});
    row("Label2", {40, 272});
    row("Label3", {40, 288});
}

void WindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    const QWidget *widget = control(name);
    QCOMPARE(widget->pos(), position);
    if (size.isValid())
        QCOMPARE(widget->size(), size);
}

void WindowTest::labelSizesFollowTheirText()
{
    // One line of text is 13 pixels high, and the captions are about as wide as on Windows.
    for (const auto &[name, width] : {std::pair {"Label1", 125}, std::pair {"Label4", 119}}) {
        const QLabel *label = control<QLabel>(QLatin1StringView(name));
        QCOMPARE(label->height(), 13);
        QVERIFY2(qAbs(label->width() - width) <= 6, name);
    }
    for (const char *link : {"Label2", "Label3"}) {
        const QLabel *label = control<QLabel>(QLatin1StringView(link));
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void WindowTest::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const char16_t *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf16(text);
    };
    row("Label1", u"Дата рождения невесты");
    row("Label4", u"Дата рождения жениха");
    row("Button1", u"Расчитать");
    row("Button3", u"Справка");
    row("Button2", u"Закрыть");
    row("Label2", u"Звездослов");
    row("Label3", u"Написать автору");
    for (const char *empty : {"Label5", "Label6", "Label7", "Label8", "Label9", "Label10"})
        row(empty, u"");
}

void WindowTest::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *widget = control(name);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), text);
}

void WindowTest::fontLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    for (const char *regular : {"Label1", "Label4", "Label5", "Button1"})
        QTest::newRow(regular) << QString::fromLatin1(regular) << false;
    for (const char *bold : {"Label6", "Label7", "Label8", "Label9", "Label10", "Label2", "Label3"})
        QTest::newRow(bold) << QString::fromLatin1(bold) << true;
}

void WindowTest::fontLook()
{
    QFETCH(QString, name);
    QFETCH(bool, bold);
    const QFont font = control(name)->font();
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.pixelSize(), 11);
}

void WindowTest::linksLookLikeLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("site") << QStringLiteral("Label2");
    QTest::newRow("mail") << QStringLiteral("Label3");
}

void WindowTest::linksLookLikeLinks()
{
    QFETCH(QString, name);
    const QLabel *link = control<QLabel>(name);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    QVERIFY(!link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
}

void WindowTest::usesTheWindowFont()
{
    // "MS Sans Serif" is not on Linux; Liberation Sans stands in, narrow enough for the texts,
    // and is asked for by its own name.
    QCOMPARE(form->font().family(), QStringLiteral("Liberation Sans"));
    const QFontInfo resolved(control(QStringLiteral("Label1"))->font());
    QCOMPARE(resolved.family(), QStringLiteral("Liberation Sans"));
    showActive();
    const QLabel *intro = control<QLabel>(QStringLiteral("Label5"));
    QVERIFY2(intro->geometry().right() < form->width(), "the introduction runs off the window");
}

// The window sets its own face; menus, hovers and the year window keep the desktop's, and
// follow a change of the desktop's theme.
void WindowTest::theApplicationKeepsTheDesktopsFont()
{
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(QApplication::font(), desktop);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(form.get(), &themeChange);
    QCOMPARE(QApplication::font(), desktop);
    QCOMPARE(QToolTip::font(), desktop);
}

void WindowTest::pickersStartAtTheDefaultDates()
{
    const auto *bride = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    const auto *groom = control<QDateEdit>(QStringLiteral("DateTimePicker2"));
    QCOMPARE(bride->date(), QDate(1981, 9, 19));
    QCOMPARE(groom->date(), QDate(1982, 1, 16));
    QCOMPARE(bride->text(), QStringLiteral("19.09.1981"));
    QCOMPARE(groom->text(), QStringLiteral("16.01.1982"));
    for (const QDateEdit *picker : {bride, groom}) {
        QVERIFY(picker->calendarPopup());
        QCOMPARE(picker->locale().language(), QLocale::Russian);
    }
}

void WindowTest::window()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Ладовир"));
    QCOMPARE(form->size(), QSize(340, 320));
    const Qt::WindowFlags flags = form->windowFlags();
    for (const Qt::WindowType wanted :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowStaysOnTopHint})
        QVERIFY2(flags.testFlag(wanted), qPrintable(QString::number(wanted, 16)));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Resizable both ways: smaller scrolls, larger simply grows.
    QVERIFY(form->minimumSizeHint().width() < 340 && form->minimumSizeHint().height() < 320);
    QVERIFY(form->maximumWidth() > 340 && form->maximumHeight() > 320);

    showActive();
    // Centred within the width of the frame, which is not known before the window is shown.
    const QPoint offCentre
        = form->frameGeometry().center() - form->screen()->availableGeometry().center();
    QVERIFY(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4);
}

void WindowTest::iconIsSixteenColoursAtThirtyTwo()
{
    QCOMPARE(form->windowIcon().availableSizes(), QList<QSize> {QSize(32, 32)});
    const QImage icon(QFINDTESTDATA("../assets/ladovir-32.png"));
    // The window's icon is the drawing's pixels, decoded when the program was built.
    QCOMPARE(form->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
}

void WindowTest::tabOrderAndInitialFocus()
{
    showActive();
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("DateTimePicker1")));
    // A picker steps through its day, month and year on Tab before it lets the focus go.
    QStringList visited;
    for (int step = 0; step < 20 && visited.size() < 5; ++step) {
        const QWidget *before = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != before)
            visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList {QStringLiteral("Button1"), QStringLiteral("Button2"),
                           QStringLiteral("Button3"), QStringLiteral("DateTimePicker2"),
                           QStringLiteral("DateTimePicker1")}));
}

void WindowTest::noDefaultButton()
{
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
    showActive();
    // Enter on a picker is not a click on "Расчитать", and Esc does not close the window.
    QTest::keyClick(control(QStringLiteral("DateTimePicker1")), Qt::Key_Return);
    QTest::keyClick(control(QStringLiteral("DateTimePicker1")), Qt::Key_Escape);
    QCOMPARE(control<QLabel>(QStringLiteral("Label6"))->text(), QString());
    QVERIFY(form->isVisible());
}

void WindowTest::pictureIsScaledAndCentred()
{
    showActive();
    QWidget *picture = control(QStringLiteral("Image1"));
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = form->palette().color(QPalette::Button).rgb();

    QRect covered;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                covered |= QRect(x, y, 1, 1);
    QCOMPARE(covered.size(), QSize(126, 89));
    QVERIFY(qAbs(covered.left() - 105) <= 1);
}

void WindowTest::stackingOrder()
{
    showActive();
    QWidget *client = control(QStringLiteral("Image1"))->parentWidget();
    // Label10 (rows 136..148) lies over the top of the picture, which starts at row 144.
    auto *label10 = control<QLabel>(QStringLiteral("Label10"));
    label10->setText(QStringLiteral("сентябрь - 9 и 21"));
    label10->adjustSize();
    QCOMPARE(client->childAt(12, 146), label10);
    // The buttons' top row overlaps the picture's bottom row, and the buttons win.
    QCOMPARE(client->childAt(77, 232), control(QStringLiteral("Button1")));
}

void WindowTest::backgroundIsButtonFace()
{
    showActive();
    const QImage drawn = form->grab().toImage();
    const QColor buttonFace = form->palette().color(QPalette::Button);
    for (const QPoint empty : {QPoint(320, 150), QPoint(300, 300), QPoint(300, 130)})
        QCOMPARE(drawn.pixelColor(empty), buttonFace);
}

void WindowTest::scrollsWhenSmallerThanItsContents()
{
    showActive();
    auto *scroller = form->findChild<QScrollArea *>();
    QVERIFY(scroller);
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    form->resize(250, 200);
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
}

void WindowTest::introductionOnFirstActivationOnly()
{
    auto *intro = control<QLabel>(QStringLiteral("Label5"));
    QCOMPARE(intro->text(), QString());
    showActive();
    QCOMPARE(intro->text().split(u'\n'), kIntroLines);
    QVERIFY(intro->height() >= 4 * 13);
    QCOMPARE(QString::fromUtf8(ladovir::kIntroText).split(u'\r'), kIntroLines);

    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(intro->text(), QStringLiteral("Благоприятные для свадьбы дни:"));
    // Switching to another program and back raises activation again in Qt.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(form.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    QCOMPARE(intro->text(), QStringLiteral("Благоприятные для свадьбы дни:"));
}

void WindowTest::calculate_data()
{
    QTest::addColumn<QDate>("bride");
    QTest::addColumn<QDate>("groom");
    QTest::addColumn<QStringList>("lines"); // Label6..Label10

    QTest::newRow("initial dates: July only, moved to the top")
        << QDate(1981, 9, 19) << QDate(1982, 1, 16)
        << QStringList {QStringLiteral("июль - 3 и 28"), {}, {}, {}, {}};
    QTest::newRow("same birth month: five lines in the groom's order")
        << QDate(1990, 3, 5) << QDate(1988, 3, 28)
        << QStringList {QStringLiteral("июнь - 3 и 27"), QStringLiteral("июль - 3 и 28"),
                        QStringLiteral("сентябрь - 3 и 27"), QStringLiteral("декабрь - 3 и 28"),
                        QStringLiteral("январь - 3 и 28")};
    QTest::newRow("six months apart: four lines")
        << QDate(1985, 7, 12) << QDate(1984, 1, 3)
        << QStringList {QStringLiteral("апрель - 5 и 25"),
                        QStringLiteral("май - 5 и 26"),
                        QStringLiteral("октябрь - 5 и 26"),
                        QStringLiteral("ноябрь - 5 и 25"),
                        {}};
    QTest::newRow("odd difference: two lines, wrapping past December")
        << QDate(1990, 6, 1) << QDate(1991, 5, 2)
        << QStringList {
               QStringLiteral("сентябрь - 8 и 22"), QStringLiteral("март - 8 и 23"), {}, {}, {}};
    QTest::newRow("difference of two: one line")
        << QDate(1979, 8, 14) << QDate(1980, 6, 30)
        << QStringList {QStringLiteral("декабрь - 3 и 28"), {}, {}, {}, {}};
    QTest::newRow("difference of eight: one line from the last slot")
        << QDate(1981, 9, 19) << QDate(1982, 7, 16)
        << QStringList {QStringLiteral("январь - 9 и 22"), {}, {}, {}, {}};
}

void WindowTest::calculate()
{
    QFETCH(QDate, bride);
    QFETCH(QDate, groom);
    QFETCH(QStringList, lines);
    showActive();
    control<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(bride);
    control<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(groom);
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);

    QCOMPARE(control<QLabel>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Благоприятные для свадьбы дни:"));
    QCOMPARE(resultLines(), lines);
    for (const QString &name : kResultLabels) {
        const QLabel *label = control<QLabel>(name);
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void WindowTest::secondCalculationReplacesEveryLine()
{
    showActive();
    auto *bride = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    auto *groom = control<QDateEdit>(QStringLiteral("DateTimePicker2"));
    bride->setDate(QDate(1990, 3, 5));
    groom->setDate(QDate(1988, 3, 28));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!control<QLabel>(QStringLiteral("Label10"))->text().isEmpty());

    groom->setDate(QDate(1988, 9, 28));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    // Six months apart now, and the groom's number changed: September is gone, and every
    // line carries the new couple number.
    QCOMPARE(resultLines(),
             (QStringList {QStringLiteral("декабрь - 9 и 22"),
                           QStringLiteral("январь - 9 и 22"),
                           QStringLiteral("июнь - 9 и 21"),
                           QStringLiteral("июль - 9 и 22"),
                           {}}));
}

// The old couple's lines never stand beside new dates: the window is as it was at rest until
// «Расчитать» is pressed again.
void WindowTest::aChangedDateTakesTheLinesAway()
{
    showActive();
    const QStringList atRest = captions();
    auto *bride = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    bride->setDate(QDate(1995, 3, 7));
    control<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(QDate(1982, 1, 16));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    const QStringList first = resultLines();
    QVERIFY(!first.constFirst().isEmpty());

    bride->setDate(QDate(1981, 9, 19));
    QCOMPARE(captions(), atRest);
    for (const char *name : {"Label5", "Label6"})
        QVERIFY(control(QLatin1StringView(name))->toolTip().isEmpty());
    for (const char *text : {"Копировать", "Сохранить в календарь…", "Календарь на год…"})
        QVERIFY(!action(QString::fromUtf8(text))->isEnabled());

    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(resultLines().constFirst(), QStringLiteral("июль - 3 и 28"));
    QVERIFY(action(QStringLiteral("Календарь на год…"))->isEnabled());
}

// A date typed whole is the date typed, wherever the cursor or the selection stood.
void WindowTest::typedDatesAreTakenWhole_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    for (const char *before : {"day double-clicked", "month double-clicked", "Ctrl+A", "entered"}) {
        const auto row = [before](const char *typed, QDate date) {
            QTest::addRow("%s, %s", before, typed)
                << QString::fromLatin1(before) << QString::fromLatin1(typed) << date;
        };
        row("12.05.1990", QDate(1990, 5, 12));
        row("12051990", QDate(1990, 5, 12));
        row("1.5.1990", QDate(1990, 5, 1));
        row("29.02.2000", QDate(2000, 2, 29));
    }
}

// No date of birth after today: typed or set, the field stops at today.
void WindowTest::aDateOfBirthIsNotAfterToday()
{
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return kToday; });
    showActive();
    auto *picker = control<QDateEdit>(QStringLiteral("DateTimePicker2"));
    QCOMPARE(picker->maximumDate(), QDate(2027, 1, 10));
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, QStringLiteral("01.01.2030"));
    QVERIFY(picker->date() <= QDate(2027, 1, 10));
    picker->setDate(QDate(2030, 1, 1));
    QCOMPARE(picker->date(), QDate(2027, 1, 10));
}

void WindowTest::typedDatesAreTakenWhole()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    showActive();
    auto *picker = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    picker->setFocus();
    auto *edit = picker->findChild<QLineEdit *>();
    // Double-clicked as a person would, on a digit of the section: the first point that the
    // cursor would stand after that digit from.
    const auto doubleClick = [edit](int character) {
        const int middle = edit->height() / 2;
        int x = 0;
        while (x < edit->width() && edit->cursorPositionAt({x, middle}) <= character)
            ++x;
        QTest::mouseDClick(edit, Qt::LeftButton, {}, {x, middle});
    };
    if (before == u"day double-clicked")
        doubleClick(0);
    else if (before == u"month double-clicked")
        doubleClick(3);
    else if (before == u"Ctrl+A")
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, typed);
    QCOMPARE(picker->date(), date);
    // Written as the date's own once the field is left.
    QTest::keyClick(picker, Qt::Key_Tab);
    QCOMPARE(picker->date(), date);
    QCOMPARE(edit->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
}

// The typed text stays, nothing is worked out from it, and the lines say why, in the page's
// words, under the field's caption; mending the date gives the lines.
void WindowTest::aRefusedDateIsKeptAndSaid()
{
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return kToday; });
    showActive();
    auto *groom = control<QDateEdit>(QStringLiteral("DateTimePicker2"));
    groom->setFocus();
    QTest::keyClick(groom, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(groom, QStringLiteral("12.05.90"));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(groom->text(), QStringLiteral("12.05.90"));
    QCOMPARE(groom->date(), QDate(1982, 1, 16));
    QCOMPARE(control<QLabel>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Дата рождения жениха:"));
    QCOMPARE(resultLines().join(u' ').simplified(),
             QStringLiteral("Дата указана неверно: год — четырьмя цифрами, например 1995. Нужна "
                            "дата в виде ДД.ММ.ГГГГ, например 19.09.1981."));
    QCOMPARE(QApplication::focusWidget(), groom);
    QVERIFY(!action(QStringLiteral("Календарь на год…"))->isEnabled());
    // Each line within the window.
    for (const QString &name : kResultLabels)
        QVERIFY(control<QLabel>(name)->geometry().right() < form->width());

    QTest::keyClick(groom, Qt::Key_End);
    QTest::keyClick(groom, Qt::Key_Backspace);
    QTest::keyClick(groom, Qt::Key_Backspace);
    QTest::keyClicks(groom, QStringLiteral("1990"));
    QCOMPARE(control<QLabel>(QStringLiteral("Label5"))->text(),
             QString::fromUtf8(ladovir::kIntroText).replace(u'\r', u'\n'));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(groom->date(), QDate(1990, 5, 12));
    QVERIFY(action(QStringLiteral("Календарь на год…"))->isEnabled());
}

// Every string of the shared table, typed over the bride's date as a person would, means what
// it means on the command line and the page: its date, or the same message.
void WindowTest::typedDatesReadAsOnEveryFace()
{
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return kToday; });
    showActive();
    auto *bride = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    QFile table(QStringLiteral(LADOVIR_TYPED_DATES));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    const QDate today = QDate(2027, 1, 10);
    int read = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        if (line.startsWith(u'#'))
            continue;
        const QString typed = line.section(u'\t', 0, 0);
        QString verdict = line.section(u'\t', 1);
        const QDate date = QDate::fromString(verdict, Qt::ISODate);
        if (date.isValid() && date > today)
            verdict = QStringLiteral("дата рождения не может быть в будущем");
        bride->setFocus();
        QTest::keyClick(bride, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(bride, Qt::Key_Backspace);
        QTest::keyClicks(bride, typed);
        QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
        const QString heading = control<QLabel>(QStringLiteral("Label5"))->text();
        if (date.isValid() && date <= today) {
            QCOMPARE(heading, QString::fromUtf8(ladovir::kHeadingText));
            // The date worked out from, as its working tells it; Qt's field holds none
            // before the year 100.
            const QString working = control<QLabel>(QStringLiteral("Label5"))->toolTip();
            QVERIFY2(working.startsWith(date.toString(u"'Невеста, 'dd.MM.yyyy':'")),
                     qPrintable(typed + QStringLiteral(" → ") + working));
            if (date.year() >= 100)
                QCOMPARE(bride->date(), date);
        } else {
            const QString said = verdict == u"дата не указана"
                ? QStringLiteral("Введите дату рождения невесты.")
                : verdict == u"дата рождения не может быть в будущем"
                ? QStringLiteral("Дата рождения не может быть в будущем.")
                : QStringLiteral("Дата указана неверно: %1. Нужна дата в виде ДД.ММ.ГГГГ, "
                                 "например 19.09.1981.")
                      .arg(verdict);
            QCOMPARE(heading, QStringLiteral("Дата рождения невесты:"));
            QCOMPARE(resultLines().join(u' ').simplified(), said);
            QCOMPARE(bride->text(), typed);
        }
        ++read;
    }
    QCOMPARE(read, 2012);
}

void WindowTest::handsAddressesToTheDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("help") << QStringLiteral("Button3") << HelpPage();
    QTest::newRow("site") << QStringLiteral("Label2")
                          << QUrl(QString::fromUtf8(ladovir::kAuthorSiteUrl));
    QTest::newRow("mail") << QStringLiteral("Label3")
                          << QUrl(QString::fromUtf8(ladovir::kAuthorMailUrl));
}

void WindowTest::handsAddressesToTheDesktop()
{
    QFETCH(QString, name);
    QFETCH(QUrl, address);
    for (const QString &scheme :
         {QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    showActive();
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    const QStringList before = captions();

    QTest::mouseClick(control(name), Qt::LeftButton);
    QCOMPARE(catcher.urls, QList<QUrl> {address});
    QCOMPARE(captions(), before);
}

void WindowTest::closeEndsTheProgram()
{
    showActive();
    QTimer click;
    click.setSingleShot(true);
    connect(&click, &QTimer::timeout, this,
            [this] { QTest::mouseClick(control(QStringLiteral("Button2")), Qt::LeftButton); });
    click.start(0);
    // Should the event loop outlive the window, end it with a code the test rejects.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    deadline.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
}

QAccessibleInterface *WindowTest::accessible(const QString &name) const
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control(name));
    if (interface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(name));
    return interface;
}

void WindowTest::accessibleControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QStringList>("actions");
    const QStringList press {QAccessibleActionInterface::pressAction()};

    QTest::newRow("bride's picker is named by its caption")
        << QStringLiteral("DateTimePicker1") << QAccessible::SpinBox
        << QStringLiteral("Дата рождения невесты") << QStringList();
    QTest::newRow("groom's picker is named by its caption")
        << QStringLiteral("DateTimePicker2") << QAccessible::SpinBox
        << QStringLiteral("Дата рождения жениха") << QStringList();
    QTest::newRow("picture is described")
        << QStringLiteral("Image1") << QAccessible::Graphic
        << QStringLiteral("Два сплетённых золотых обручальных кольца") << QStringList();
    QTest::newRow("site is a link")
        << QStringLiteral("Label2") << QAccessible::Link << QStringLiteral("Звездослов") << press;
    QTest::newRow("mail is a link") << QStringLiteral("Label3") << QAccessible::Link
                                    << QStringLiteral("Написать автору") << press;
    QTest::newRow("calculate is a button")
        << QStringLiteral("Button1") << QAccessible::Button << QStringLiteral("Расчитать") << press;
}

void WindowTest::accessibleControls()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QStringList, actions);
    showActive();
    QAccessibleInterface *interface = accessible(name);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), accessibleName);
    QAccessibleActionInterface *actionInterface = interface->actionInterface();
    const QStringList offered
        = actionInterface != nullptr ? actionInterface->actionNames() : QStringList();
    for (const QString &action : actions)
        QVERIFY2(offered.contains(action), qPrintable(offered.join(u',')));
    // Captions and links are read, not visited: the keyboard passes them by.
    if (role != QAccessible::Button && role != QAccessible::SpinBox)
        QVERIFY(!interface->state().focusable);
}

void WindowTest::linkPressedThroughAccessibility_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("site") << QStringLiteral("Label2")
                          << QUrl(QString::fromUtf8(ladovir::kAuthorSiteUrl));
    QTest::newRow("mail") << QStringLiteral("Label3")
                          << QUrl(QString::fromUtf8(ladovir::kAuthorMailUrl));
}

void WindowTest::linkPressedThroughAccessibility()
{
    QFETCH(QString, name);
    QFETCH(QUrl, address);
    for (const QString &scheme :
         {QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    showActive();
    accessible(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.urls, QList<QUrl> {address});
}

void WindowTest::f1OpensHelp()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    showActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(catcher.urls, QList<QUrl> {HelpPage()});
}

// At rest the window is as it was; after «Расчитать» one link, in the links' look, in the
// window's free space clear of every other control, last in the focus order, opens the year.
void WindowTest::afterCalculatingALinkLeadsIntoTheYear()
{
    showActive();
    auto *link = control<QLabel>(QStringLiteral("YearLink"));
    QVERIFY(!link->isVisible());
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(link->isVisible());
    QCOMPARE(link->text(), QString::fromUtf8(ladovir::kYearLinkCaption));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    QVERIFY(link->font().bold() && !link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    const QWidget *client = link->parentWidget();
    QVERIFY(client->rect().contains(link->geometry()));
    for (const QWidget *other : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != link && other->isVisible())
            QVERIFY2(!other->geometry().intersects(link->geometry()),
                     qPrintable(other->objectName()));
    // The original's controls, then the link: a picker steps through its parts on Tab first.
    control(QStringLiteral("DateTimePicker2"))->setFocus();
    for (int step = 0; step < 5 && QApplication::focusWidget() != link; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(link->font().underline());
    QTest::keyClick(link, Qt::Key_Return);
    auto *year = form->findChild<QWidget *>(QStringLiteral("YearWindow"));
    QVERIFY(year != nullptr && year->isVisible());
    // Over the window it was opened from, within the screen, not in a corner.
    QVERIFY(year->frameGeometry().contains(form->frameGeometry().center()));
    QVERIFY(year->screen()->availableGeometry().contains(year->frameGeometry()));
    year->close();
    // New dates take the results away, and the link with them.
    control<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(1990, 3, 5));
    QVERIFY(!link->isVisible());
}

void WindowTest::screenReaderReadsTheResultsInOrder()
{
    showActive();
    control<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(1990, 3, 5));
    control<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(QDate(1988, 3, 28));
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);

    // What a reader says, walking the tree depth first as it reads the window.
    QStringList spoken;
    QStringList everyText;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            everyText << node->text(kind);
        if (node->role() == QAccessible::StaticText && !node->text(QAccessible::Name).isEmpty())
            spoken << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(form.get()));

    const QStringList expected {QStringLiteral("Дата рождения невесты"),
                                QStringLiteral("Дата рождения жениха"),
                                QStringLiteral("Благоприятные для свадьбы дни:"),
                                QStringLiteral("июнь - 3 и 27"),
                                QStringLiteral("июль - 3 и 28"),
                                QStringLiteral("сентябрь - 3 и 27"),
                                QStringLiteral("декабрь - 3 и 28"),
                                QStringLiteral("январь - 3 и 28")};
    QCOMPARE(spoken, expected);
    for (const QString &line : kIntroLines)
        for (const QString &text : std::as_const(everyText))
            QVERIFY2(!text.contains(line), qPrintable(text));
}

void WindowTest::qtTextsAreRussian()
{
    const std::unique_ptr<QTranslator> translator = ladovir::LoadQtTranslations();
    QVERIFY2(translator, "Qt's Russian translation is not installed");
    QApplication::installTranslator(translator.get());
    showActive();

    QStringList menuTexts;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the timer owns its functor
    QTimer::singleShot(0, this, [&menuTexts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction *action : menu->actions())
            menuTexts << action->text().remove(u'&').section(u'\t', 0, 0);
        menu->close();
    });
    auto *picker = control(QStringLiteral("DateTimePicker1"));
    QContextMenuEvent request(QContextMenuEvent::Mouse, picker->rect().center(),
                              picker->mapToGlobal(picker->rect().center()));
    QApplication::sendEvent(picker, &request);
    QApplication::removeTranslator(translator.get());

    QVERIFY2(menuTexts.contains(QStringLiteral("Копировать")), qPrintable(menuTexts.join(u'|')));
    QVERIFY2(menuTexts.contains(QStringLiteral("Выделить всё")), qPrintable(menuTexts.join(u'|')));
}

void WindowTest::pictureIsSharpOnEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("pictureSize"); // in device pixels
    QTest::addColumn<QSize>("iconSize");
    // The 250 x 176 source fitted into 337 x 89 pixels times the ratio, never above its size.
    QTest::newRow("96 dpi") << QStringLiteral("1") << QSize(126, 89) << QSize(32, 32);
    QTest::newRow("125 %") << QStringLiteral("1.25") << QSize(157, 111) << QSize(48, 48);
    QTest::newRow("150 %") << QStringLiteral("1.5") << QSize(190, 134) << QSize(48, 48);
    QTest::newRow("200 %: the whole source")
        << QStringLiteral("2") << QSize(250, 176) << QSize(64, 64);
}

void WindowTest::pictureIsSharpOnEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, iconSize);
    const auto screens = QGuiApplication::screens();
    const auto target = std::ranges::find_if(
        screens, [&screen](const QScreen *s) { return s->name() == screen; });
    QVERIFY2(target != screens.end(), "the offscreen platform was not given its four screens");
    const auto geometries = [this] {
        QList<QRect> controls;
        for (const QObject *child : control(QStringLiteral("Controls"))->children())
            controls << qobject_cast<const QWidget *>(child)->geometry();
        return controls;
    };

    // Opened on the primary screen at 96 dpi, then moved to the one of the row.
    showActive();
    const QList<QRect> before = geometries();
    form->windowHandle()->setScreen(*target);
    QCOMPARE(form->devicePixelRatioF(), (*target)->devicePixelRatio());

    const QPixmap picture = control<QLabel>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(picture.size(), pictureSize);
    // The pixels Qt's JPEG reader decodes at that size, whether decoded when the program was
    // built or now.
    QImageReader jpeg(QFINDTESTDATA("../assets/rings.jpg"), "jpeg");
    jpeg.setScaledSize(pictureSize);
    QImage expected = jpeg.read().convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(picture.devicePixelRatio());
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(picture.devicePixelRatio(), (*target)->devicePixelRatio());
    QCOMPARE(form->windowIcon().availableSizes(), QList<QSize> {iconSize});
    QCOMPARE(geometries(), before);
}

// Each text of the window with the background it is drawn on.
QList<std::pair<QColor, QColor>> WindowTest::textColours() const
{
    const QPalette window = form->palette();
    QList<std::pair<QColor, QColor>> pairs;
    for (const char *name : {"Label1", "Label2", "Label3", "Label5", "Label6"})
        pairs << std::pair(control(QLatin1StringView(name))->palette().color(QPalette::WindowText),
                           window.color(QPalette::Window));
    for (const char *name : {"Button1", "Button2", "Button3"}) {
        const QPalette button = control(QLatin1StringView(name))->palette();
        pairs << std::pair(button.color(QPalette::ButtonText), button.color(QPalette::Button));
    }
    for (const char *name : {"DateTimePicker1", "DateTimePicker2"}) {
        const QPalette picker = control(QLatin1StringView(name))->palette();
        pairs << std::pair(picker.color(QPalette::Text), picker.color(QPalette::Base));
    }
    return pairs;
}

void WindowTest::lightPaletteKeepsItsColours()
{
    const QPalette light = QApplication::palette();
    QVERIFY(!ladovir::IsDark(light));
    for (const char *link : {"Label2", "Label3"})
        QCOMPARE(control(QLatin1StringView(link))->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0x80));
    QCOMPARE(form->palette().color(QPalette::Window), light.color(QPalette::Button));
    QCOMPARE(control(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             light.color(QPalette::WindowText));
}

void WindowTest::darkPaletteKeepsEveryTextReadable()
{
    // A dark desktop much like Fusion's dark scheme: its own link blue reads at only 3 : 1.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    QVERIFY(ladovir::ContrastRatio(dark.color(QPalette::Link), dark.color(QPalette::Window))
            < ladovir::kMinimumTextContrast);

    // While the program runs, and from the start.
    QApplication::setPalette(dark);
    showActive();
    for (int start = 0; start < 2; ++start) {
        if (start == 1)
            form = std::make_unique<ladovir::TForm1>();
        QCOMPARE(form->palette().color(QPalette::Window), dark.color(QPalette::Button));
        for (const auto &[text, background] : textColours())
            QVERIFY2(ladovir::ContrastRatio(text, background) >= ladovir::kMinimumTextContrast,
                     qPrintable(text.name() + QStringLiteral(" on ") + background.name()));
        const QColor link
            = control(QStringLiteral("Label2"))->palette().color(QPalette::WindowText);
        QVERIFY2(link.blue() > link.red(), "the link is still a blue");
    }
}

// A fresh window whose dates start from kToday, with its results for the two dates.
void WindowTest::calculateOnPinnedDay(QDate bride, QDate groom)
{
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return kToday; });
    showActive();
    control<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(bride);
    control<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(groom);
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
}

QAction *WindowTest::action(const QString &text) const
{
    for (QAction *candidate : control(QStringLiteral("Label6"))->actions())
        if (candidate->text() == text)
            return candidate;
    qFatal("no action %s in the results' menu", qPrintable(text));
}

void WindowTest::details_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("details");
    QTest::newRow("heading: the working")
        << QStringLiteral("Label5")
        << QStringLiteral("Невеста, 05.03.1990: 0 + 5 = 5; 0 + 3 = 3; 1 + 9 + 9 + 0 = 19 → 10 → 1; "
                          "5 + 3 + 1 = 9\n"
                          "Жених, 28.03.1988: 2 + 8 = 10 → 1; 0 + 3 = 3; 1 + 9 + 8 + 8 = 26 → 8; "
                          "1 + 3 + 8 = 12 → 3\n"
                          "Число пары: 9 + 3 = 12 → 3");
    QTest::newRow("first line: June, this year")
        << QStringLiteral("Label6")
        << QStringLiteral("3 июня 2027 г., четверг\n27 июня 2027 г., воскресенье");
    QTest::newRow("last line: January, passed on the 3rd, the 28th in less than a month")
        << QStringLiteral("Label10")
        << QStringLiteral("28 января 2027 г., четверг — до неё меньше месяца\n3 января 2028 г., "
                          "понедельник, новогодние каникулы");
}

void WindowTest::details()
{
    QFETCH(QString, name);
    QFETCH(QString, details);
    calculateOnPinnedDay(QDate(1990, 3, 5), QDate(1988, 3, 28));
    const QWidget *label = control(name);
    QCOMPARE(label->toolTip(), details);
    QCOMPARE(accessible(name)->text(QAccessible::Description), details);
}

void WindowTest::actionsWaitForTheFirstCalculation()
{
    showActive();
    const QStringList texts {QStringLiteral("Копировать"), QStringLiteral("Сохранить в календарь…"),
                             QStringLiteral("Календарь на год…")};
    for (const char *name : {"Label5", "Label6", "Label10"}) {
        const QWidget *label = control(QLatin1StringView(name));
        QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList offered;
        for (const QAction *candidate : label->actions())
            offered << candidate->text();
        QCOMPARE(offered, texts);
    }
    QCOMPARE(action(texts[0])->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(action(texts[1])->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(action(texts[2])->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    for (const QString &text : texts)
        QVERIFY(!action(text)->isEnabled());
    QVERIFY(control(QStringLiteral("Label6"))->toolTip().isEmpty());

    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    for (const QString &text : texts)
        QVERIFY(action(text)->isEnabled());
}

void WindowTest::copyPutsResultsAndDatesOnTheClipboard()
{
    calculateOnPinnedDay(QDate(1981, 9, 19), QDate(1982, 1, 16));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Благоприятные для свадьбы дни:\n"
                            "июль - 3 и 28\n"
                            "\n"
                            "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда\n"));
}

void WindowTest::shortcutsLeaveThePickersTheirKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("pickerAfter");
    QTest::newRow("Ctrl+C copies the picker's date")
        << QKeySequence(QKeySequence::Copy) << QString() << QStringLiteral("19.09.1981")
        << QStringLiteral("19.09.1981");
    QTest::newRow("Ctrl+V pastes into the picker")
        << QKeySequence(QKeySequence::Paste) << QStringLiteral("01.02.1990")
        << QStringLiteral("01.02.1990") << QStringLiteral("01.02.1990");
}

void WindowTest::shortcutsLeaveThePickersTheirKeys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, pickerAfter);
    showActive();
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QSignalSpy copied(action(QStringLiteral("Копировать")), &QAction::triggered);
    auto *picker = control<QDateEdit>(QStringLiteral("DateTimePicker1"));
    picker->setFocus();
    picker->selectAll();
    QGuiApplication::clipboard()->setText(clipboardBefore);

    QTest::keySequence(picker, keys);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(picker->text(), pickerAfter);
    // And Ctrl+Z takes a paste back.
    QTest::keySequence(picker, QKeySequence::Undo);
    QCOMPARE(picker->text(), QStringLiteral("19.09.1981"));
    QCOMPARE(copied.count(), 0);
}

void WindowTest::savesACalendarFile()
{
    calculateOnPinnedDay(QDate(1981, 9, 19), QDate(1982, 1, 16));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ladovir.ics"));
    QString suggested;
    QString confirmed;
    AnswerNextDialog<QFileDialog>(this, [&](QFileDialog *files) {
        suggested = files->selectedFiles().value(0);
        files->selectFile(path);
        // What was saved is confirmed by its name, once the file is written.
        AnswerNextDialog<QMessageBox>(this, [&](QMessageBox *box) {
            confirmed = box->text();
            box->close();
        });
        QMetaObject::invokeMethod(files, "accept"); // a protected slot
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(confirmed,
             QStringLiteral("Сохранено: ladovir.ics\n") + QDir::toNativeSeparators(path));
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("ladovir.ics"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QVERIFY(text.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
    QCOMPARE(text.count(QStringLiteral("BEGIN:VEVENT")), 2);
    QVERIFY(text.contains(QStringLiteral("DTSTART;VALUE=DATE:20270703")));
    QVERIFY(text.contains(QStringLiteral("SUMMARY:Благоприятный день для свадьбы")));
}

// At the end of 9999 the next twelve months' favourable days lie beyond the program's years:
// no file is offered to be written empty.
void WindowTest::aCalendarWithoutADayIsSaid()
{
    using namespace std::chrono;
    form = std::make_unique<ladovir::TForm1>(nullptr, [] { return 9999y / December / 30; });
    showActive();
    QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
    QString message;
    bool asked = false;
    AnswerNextDialog<QFileDialog>(this, [&asked](QFileDialog *files) {
        asked = true;
        files->reject();
    });
    AnswerNextDialog<QMessageBox>(this, [&message](QMessageBox *box) {
        message = box->text();
        box->close();
    });
    action(QStringLiteral("Сохранить в календарь…"))->trigger();
    QCOMPARE(message,
             QStringLiteral("Файл календаря не сохранён: в нём не было бы ни одного дня."));
    QVERIFY(!asked);
}

void WindowTest::failedSaveKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("a full disk is simulated with a file size limit");
#else
    calculateOnPinnedDay(QDate(1981, 9, 19), QDate(1982, 1, 16));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ladovir.ics"));
    const QByteArray old = "BEGIN:VCALENDAR\r\nthe couple's old calendar\r\nEND:VCALENDAR\r\n";
    {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(old);
    }

    // As on a full disk: no file may grow past a few bytes, and writing past that fails.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);

    QString message;
    AnswerNextDialog<QFileDialog>(this, [&](QFileDialog *files) {
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept"); // a protected slot
    });
    // The file dialog first asks before it replaces the old file.
    AnswerNextDialog<QMessageBox>(this, [&](QMessageBox *replace) {
        replace->button(QMessageBox::Yes)->click();
        AnswerNextDialog<QMessageBox>(this, [&](QMessageBox *box) {
            message = box->text();
            box->close();
        });
    });
    action(QStringLiteral("Сохранить в календарь…"))->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить файл")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList {QStringLiteral("ladovir.ics")});
#endif
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"

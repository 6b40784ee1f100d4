#include "Unit1.h"

#include "Accessibility.h"
#include "CalcState.h"
#include "ClickLabel.h"
#include "Colours.h"
#include "DateField.h"
#include "Dates.h"
#include "HelpFile.h"
#include "PictureSize.h"
#include "PlaceField.h"
#include "Product.h"
#include "Report.h"
#include "SaveDialog.h"
#include "Texts.h"
#include "YearWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace ladovir {

namespace {

// The window was laid out for this client area; smaller than it, the window scrolls.
constexpr QSize kClientSize {340, 320};
constexpr int kIconSize = 32;
// The icon's sizes in the resources beside the 32-pixel one, for screens of higher density.
constexpr std::array kLargerIconSizes {48, 64, 128};

// `text` in lines no wider than `width`, broken between words.
QStringList WrappedLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= width)
            lines.back() += u' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

// Labels size themselves to their text. A carriage return alone marks a line break in the
// window's texts, which QLabel only understands as a line feed.
void SetCaption(QLabel *label, QStringView text)
{
    label->setText(text.toString().replace(u'\r', u'\n'));
    label->adjustSize();
}

template<typename Label = QLabel>
Label *MakeLabel(QWidget *parent, const char *name, QPoint position, QStringView text = {},
                 bool bold = false)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(position);
    SetCaption(label, text);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, QPoint position, QStringView text)
{
    auto *button = new QPushButton(text.toString(), parent);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(QRect(position, QSize(75, 25)));
    return button;
}

DateField *MakePicker(QWidget *parent, const char *name, QPoint position, QDate date)
{
    auto *picker = new DateField(date, parent);
    picker->setObjectName(QLatin1StringView(name));
    picker->setCalendarPopup(true);
    // Always four digits: a two-digit year is ambiguous for a date of birth.
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setGeometry(QRect(position, QSize(121, 21)));
    return picker;
}

// What hovering a label tells, and screen readers hear as its description.
void Describe(QLabel *label, const QString &details)
{
    label->setToolTip(details);
    label->setAccessibleDescription(details);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// One of the program's images decoded when it was built, its raw pixels read where the
// resource lies; nothing when there is none of that size.
QImage RawImage(const QString &resource, QSize size, QImage::Format format)
{
    const QResource pixels(resource);
    if (!pixels.isValid() || pixels.size() != qint64(size.width()) * size.height() * 4)
        return {};
    return {pixels.data(), size.width(), size.height(), format};
}

// The whole picture, scaled from its PNG to `size`, for a density it was not decoded for.
// Naming the format and turning detection off keeps Qt from loading every image plugin there
// is to ask whether it would rather read the file.
QImage ScaledPicture(QSize size)
{
    QImageReader reader(QStringLiteral(":/rings.png"));
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return reader.read();
}

// The picture at the size it is drawn in device pixels: decoded so when the program was built
// for the usual densities, otherwise scaled from the whole picture now.
QPixmap ReadPicture(qreal ratio)
{
    const QSize size = DevicePictureSize(kPictureSize, kPictureArea, ratio);
    QImage image
        = RawImage(QStringLiteral(":/") + DecodedPictureName(size), size, QImage::Format_RGB32);
    if (image.isNull())
        image = ScaledPicture(size);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The 32-pixel icon, or on a denser screen the smallest larger one that is at least as sharp.
QPixmap ReadIcon(qreal ratio)
{
    int size = kIconSize;
    for (const int larger : kLargerIconSizes)
        if (size < kIconSize * ratio)
            size = larger;
    return QPixmap::fromImage(RawImage(QStringLiteral(":/") + DecodedIconName(size), {size, size},
                                       QImage::Format_ARGB32_Premultiplied));
}

// Windows opens these with the shell verb "open" or its default action; the other desktops
// have no verbs and simply open the address. A failed hand-off is ignored.
void OpenAddress(QLatin1StringView address)
{
    QDesktopServices::openUrl(QUrl(address));
}

// The sans serif the window was laid out in, or where it is not installed, the first installed
// of the faces that share its metrics. Asked for by name: a face that is not there would have
// Qt sort every font on the system for its stand-ins.
QString WindowFace()
{
    // The list of installed faces, not hasFamily(): that would look for aliases of a face that
    // is not there, which costs as much as the stand-ins.
    const QStringList installed = QFontDatabase::families();
    for (const char *face : {"MS Sans Serif", "Liberation Sans", "Arial"})
        if (installed.contains(QString::fromLatin1(face)))
            return QString::fromLatin1(face);
    return QStringLiteral("MS Sans Serif");
}

} // namespace

TForm1::TForm1(QWidget *parent, DateSource today)
    : QWidget(parent), Calc(std::make_unique<CalcState>())
{
    Planning.Today = std::move(today);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kProgramName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));

    QFont windowFont(WindowFace());
    windowFont.setPixelSize(11);
    setFont(windowFont);

    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    InstallAccessibility();
    auto *client = new ControlArea;
    client->setObjectName(QStringLiteral("Controls"));
    client->setMinimumSize(kClientSize);
    // In place first, so the labels measure their texts in the window's font.
    scroller->setWidget(client);
    // An empty text field lays out its text in the application's font before it takes its
    // own: built while the window's face is the application's, the controls load no face the
    // window never shows. The application's font is the desktop's again at once.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(windowFont);
    CreateControls(client);
    QApplication::setFont(applicationFont);
    ApplyColours();
    ShowPictures();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    resize(kClientSize);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    ConnectHandlers();
    CreateActions();
    DateTimePicker1->setFocus();
}

TForm1::~TForm1() = default;

// Created in the order the window declares them: that is also the keyboard focus order
// (the first picker, "Расчитать", "Закрыть", "Справка", the second picker) and the drawing
// order, so Label10 lies over the top rows of the picture.
void TForm1::CreateControls(QWidget *client)
{
    // No one is born after today.
    const QDate today = ToQDate(Planning.Today());
    DateTimePicker1 = MakePicker(client, "DateTimePicker1", {8, 27}, ToQDate(kBrideInitialDate));
    DateTimePicker1->setMaximumDate(today);
    Button1 = MakeButton(client, "Button1", {40, 232}, QString::fromUtf8(kCalculateCaption));
    Button2 = MakeButton(client, "Button2", {232, 232}, QString::fromUtf8(kCloseCaption));
    Label5 = MakeLabel(client, "Label5", {8, 56});
    Button3 = MakeButton(client, "Button3", {136, 232}, QString::fromUtf8(kHelpCaption));
    Label1 = MakeLabel(client, "Label1", {8, 8}, QString::fromUtf8(kBrideCaption));
    Label2 = MakeLabel<ClickLabel>(client, "Label2", {40, 272}, QString::fromUtf8(kSiteName), true);
    Label3
        = MakeLabel<ClickLabel>(client, "Label3", {40, 288}, QString::fromUtf8(kMailCaption), true);
    Label4 = MakeLabel(client, "Label4", {168, 8}, QString::fromUtf8(kGroomCaption));
    DateTimePicker2 = MakePicker(client, "DateTimePicker2", {168, 27}, ToQDate(kGroomInitialDate));
    DateTimePicker2->setMaximumDate(today);
    Label6 = MakeLabel(client, "Label6", {8, 72}, {}, true);
    Label7 = MakeLabel(client, "Label7", {8, 88}, {}, true);
    Label8 = MakeLabel(client, "Label8", {8, 104}, {}, true);
    Label9 = MakeLabel(client, "Label9", {8, 120}, {}, true);
    Image1 = MakeLabel(client, "Image1", {0, 144});
    Image1->resize(kPictureArea);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(QString::fromUtf8(kPictureDescription));
    Label10 = MakeLabel(client, "Label10", {8, 136}, {}, true);

    // Last in the focus order, in the links' style, in the free space beside them.
    YearLink = MakeLabel<ClickLabel>(client, "YearLink", {168, 272},
                                     QString::fromUtf8(kYearLinkCaption), true);
    YearLink->setWordWrap(true);
    YearLink->setFixedWidth(kClientSize.width() - 168 - 8);
    YearLink->adjustSize();
    YearLink->setFocusPolicy(Qt::StrongFocus);
    YearLink->hide();

    // Screen readers name each picker by its caption.
    Label1->setBuddy(DateTimePicker1);
    Label4->setBuddy(DateTimePicker2);

    // Pickers and buttons are drawn over every label and the picture.
    for (QWidget *control : std::initializer_list<QWidget *> {DateTimePicker1, DateTimePicker2,
                                                              Button1, Button2, Button3})
        control->raise();
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Label2, &ClickLabel::clicked, this, &TForm1::Label2Click);
    connect(Label3, &ClickLabel::clicked, this, &TForm1::Label3Click);
    connect(YearLink, &ClickLabel::clicked, this, &TForm1::ShowYearWindow);
    for (DateField *picker : {DateTimePicker1, DateTimePicker2}) {
        connect(picker, &QDateEdit::dateChanged, this, &TForm1::ForgetResults);
        connect(picker, &DateField::Edited, this, &TForm1::ForgetResults);
    }
}

// Window-wide keys, and a context menu on the heading and the result lines. Ctrl+C, Ctrl+V
// and Ctrl+Z stay with the pickers.
void TForm1::CreateActions()
{
    const auto makeAction = [this](QStringView text, const QKeySequence &keys, auto handler) {
        auto *action = new QAction(text.toString(), this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    makeAction({}, QKeySequence::HelpContents, &TForm1::Button3Click);
    CopyAction = makeAction(u"Копировать", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                            &TForm1::CopyResults);
    SaveAction = makeAction(QString::fromUtf16(kSaveCalendarCaption) + u'…',
                            QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SaveToCalendar);
    YearAction = makeAction(u"Календарь на год…", QKeySequence(Qt::CTRL | Qt::Key_K),
                            &TForm1::ShowYearWindow);
    // Nothing to copy, save or show before the first calculation.
    for (QAction *action : ResultActions())
        action->setEnabled(false);

    for (QLabel *label : TextLabels()) {
        label->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (QAction *action : ResultActions())
            label->addAction(action);
    }
}

// The window's background is the desktop's button face. The links are navy, unless the
// desktop is dark, where navy could not be read.
void TForm1::ApplyColours()
{
    const QPalette desktop = QApplication::palette();
    QPalette background = palette();
    background.setColor(QPalette::Window, desktop.color(QPalette::Button));
    setPalette(background);
    const QColor link = LinkColour(desktop, desktop.color(QPalette::Button));
    for (QWidget *label : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                           static_cast<QWidget *>(YearLink)})
        SetTextColour(label, link);
}

// Decodes the picture and the icon for the density of the window's screen, when it changes.
void TForm1::ShowPictures()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == PictureRatio)
        return;
    PictureRatio = ratio;
    Image1->setPixmap(ReadPicture(ratio));
    setWindowIcon(ReadIcon(ratio));
}

bool TForm1::event(QEvent *event)
{
    switch (event->type()) {
    // Qt reports activation whenever the window regains focus; the introduction belongs to
    // the first time only, so a heading shown after a calculation stays.
    case QEvent::WindowActivate:
        if (!Activated) {
            Activated = true;
            FormActivate();
        }
        break;
    case QEvent::ApplicationPaletteChange:
        ApplyColours();
        break;
    case QEvent::ThemeChange:
        FollowDesktopFont();
        break;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
        ShowPictures();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The application's font is the desktop's: once set by the program, Qt no longer takes the
// desktop's changes for it, so a change of theme brings it here.
void TForm1::FollowDesktopFont()
{
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

void TForm1::FormActivate()
{
    SetCaption(Label5, QString::fromUtf8(kIntroText));
}

// Lines shown beside dates they were not worked out from would be wrong: a changed date takes
// them away, and the window is as it was before the first calculation until the next one.
void TForm1::ForgetResults()
{
    if (!Calculated && !Refused)
        return;
    Calculated = false;
    Refused = false;
    FormActivate();
    for (QLabel *label : ResultLabels())
        SetCaption(label, {});
    for (QLabel *label : TextLabels())
        Describe(label, {});
    for (QAction *action : ResultActions())
        action->setEnabled(false);
    YearLink->hide();
}

void TForm1::Button1Click()
{
    // The dates are read from what the fields show, as the other faces read what is typed.
    const std::array<DateReading, 2> read {
        ReadBirthDate(DateTimePicker1->text().toStdString(), Planning.Today()),
        ReadBirthDate(DateTimePicker2->text().toStdString(), Planning.Today())};
    if (!read[0].Date || !read[1].Date) {
        RefuseDates(read);
        return;
    }
    ForgetResults();
    Calculated = true;
    Calc->Calculate(*read[0].Date, *read[1].Date, Planning.WeddingYear());
    SetCaption(Label5, QString::fromUtf8(kHeadingText));
    const auto lines = ResultLabels();
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetCaption(lines[i], QString::fromStdString(Calc->ResultLines[i]));
    CompactLines();
    ShowDetails();
    if (Year != nullptr)
        Year->Follow();
}

// Nothing is worked out from a date that cannot be read: where the lines would stand, the
// first such field's caption and what is wrong with it, in the page's words; the field is
// focused to be mended.
void TForm1::RefuseDates(const std::array<DateReading, 2> &read)
{
    ForgetResults();
    const bool bride = !read[0].Date;
    const std::optional<std::string> problem
        = BirthDateProblem(bride ? read[0] : read[1], bride ? "невесты" : "жениха");
    SetCaption(Label5, QString::fromUtf8(bride ? kBrideCaption : kGroomCaption) + u':');
    const auto lines = ResultLabels();
    const QStringList wrapped
        = WrappedLines(QString::fromStdString(problem.value_or("")), lines.front()->fontMetrics(),
                       kClientSize.width() - 2 * lines.front()->x());
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetCaption(lines[i], wrapped.value(static_cast<qsizetype>(i)));
    Refused = true;
    (bride ? DateTimePicker1 : DateTimePicker2)->setFocus();
}

// Hovering the heading tells how the numbers came about; hovering a line, its two dates.
// Screen readers get the same as descriptions.
void TForm1::ShowDetails()
{
    Describe(Label5, QString::fromStdString(WorkingText(*Calc)));
    const std::vector<FavourableLine> favourable = FavourableLines(*Calc, Planning);
    const auto lines = ResultLabels();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString dates;
        if (i < favourable.size())
            dates = QString::fromStdString(
                DatesText(favourable[i], "\n", PlainDates(Planning.Law())));
        Describe(lines[i], dates);
    }
    for (QAction *action : ResultActions())
        action->setEnabled(true);
    YearLink->show();
}

// The heading and the lines as shown, then the dates of each line.
void TForm1::CopyResults()
{
    QString text = Label5->text() + u'\n';
    for (const QLabel *line : ResultLabels())
        if (!line->text().isEmpty())
            text += line->text() + u'\n';
    text += u'\n';
    for (const FavourableLine &line : FavourableLines(*Calc, Planning))
        text += QString::fromStdString(LineWithDatesText(line, PlainDates(Planning.Law()))) + u'\n';
    QGuiApplication::clipboard()->setText(text);
}

// The Moon's times are those of the place of the wedding, found the first time they are
// needed rather than at start-up: only the year and the calendar file tell them.
void TForm1::PlaceTheMoon()
{
    if (MoonPlaced)
        return;
    const PlaceAndClock place = RememberedPlace();
    Planning.Place = place.Place;
    Planning.Offset = place.Offset;
    MoonPlaced = true;
}

void TForm1::SaveToCalendar()
{
    PlaceTheMoon();
    // The window has no room of its own to say it: a box confirms what was saved, and where.
    const QString path
        = SaveCalendarThroughDialog(this, *Calc, Planning, QStringLiteral("ladovir.ics"));
    if (!path.isEmpty())
        QMessageBox::information(this, windowTitle(),
                                 SavedText(path) + u'\n' + QDir::toNativeSeparators(path));
}

void TForm1::ShowYearWindow()
{
    PlaceTheMoon();
    if (Year == nullptr) {
        Year = new YearWindow(*Calc, Planning, this);
        // Centred on this window, kept within its screen, rather than where the desktop puts
        // a new window.
        QRect placed = Year->frameGeometry();
        placed.moveCenter(frameGeometry().center());
        if (const QScreen *screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(std::clamp(placed.left(), room.left(),
                                       std::max(room.left(), room.right() - placed.width())));
            placed.moveTop(std::clamp(placed.top(), room.top(),
                                      std::max(room.top(), room.bottom() - placed.height())));
        }
        Year->move(placed.topLeft());
    }
    Year->show();
    Year->raise();
    Year->activateWindow();
}

// Moves the non-empty lines up over the empty ones, from the bottom up: each empty label
// takes the (already compacted) lines below it, one place higher.
void TForm1::CompactLines()
{
    const auto lines = ResultLabels();
    for (std::size_t top = lines.size() - 1; top-- > 0;) {
        if (!lines[top]->text().isEmpty())
            continue;
        for (std::size_t i = top; i + 1 < lines.size(); ++i)
            SetCaption(lines[i], lines[i + 1]->text());
        SetCaption(lines.back(), {});
    }
}

std::array<QLabel *, 5> TForm1::ResultLabels() const
{
    return {Label6, Label7, Label8, Label9, Label10};
}

std::array<QAction *, 3> TForm1::ResultActions() const
{
    return {CopyAction, SaveAction, YearAction};
}

// The heading and the lines: what a calculation writes, and what its details are told on.
std::array<QLabel *, 6> TForm1::TextLabels() const
{
    return {Label5, Label6, Label7, Label8, Label9, Label10};
}

void TForm1::Button2Click()
{
    close();
}

// The help page installed with the program, handed to the desktop's browser; where it was not
// installed, that is said.
void TForm1::Button3Click()
{
    if (const std::optional<QUrl> page = HelpPageAddress()) {
        QDesktopServices::openUrl(*page);
        return;
    }
    QMessageBox::information(this, QString::fromUtf8(kHelpCaption),
                             QString::fromUtf8(kHelpMissingText));
}

void TForm1::Label2Click()
{
    OpenAddress(QLatin1StringView(kAuthorSiteUrl));
}

void TForm1::Label3Click()
{
    OpenAddress(QLatin1StringView(kAuthorMailUrl));
}

} // namespace ladovir

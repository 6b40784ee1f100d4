#include "CommandLine.h"

#include "Answer.h"
#include "CalcState.h"
#include "CalendarEvents.h"
#include "ChurchCalendar.h"
#include "DayCard.h"
#include "Explanation.h"
#include "Finder.h"
#include "HelpPage.h"
#include "PlaceTexts.h"
#include "Places.h"
#include "Product.h"
#include "PublicHolidays.h"
#include "Report.h"
#include "SaveFile.h"
#include "SkyTexts.h"
#include "Texts.h"
#include "Translations.h"
#include "Typed.h"
#include "YearPainter.h"
#include "YearPlan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace ladovir {

namespace {

constexpr int kCannotWrite = 1;
constexpr int kBadArguments = 2;

const QString kDateFormText = QString::fromUtf8(kDateForm);
const QString kYearFormText = QString::fromUtf8(kYearForm);

// Qt takes these for itself when it opens a window; they name no answer of ours.
const QStringList kQtWindowOptionsWithValue {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList kQtWindowFlags {
    QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("widgetcount"), QStringLiteral("sync"),
};

class Arguments
{
public:
    explicit Arguments(QStringList given) : Given(std::move(given))
    {
        // Qt's own options are single-dash words, and so they may be written here too.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.setApplicationDescription(
            QStringLiteral("Благоприятные для свадьбы дни по датам рождения невесты и жениха.\n"
                           "Без параметров открывает окно программы.\n\n%1\n%2\n%3")
                .arg(QString::fromStdString(HolidaysNote()), QString::fromUtf8(kParishNote),
                     QString::fromUtf8(kCityListCredit)));
        for (const OptionRow &row : Options())
            Parser.addOption(*row.Option);
        for (const QString &name : kQtWindowOptionsWithValue)
            Parser.addOption(Hidden(QCommandLineOption(name, {}, QStringLiteral("value"))));
        for (const QString &name : kQtWindowFlags)
            Parser.addOption(Hidden(QCommandLineOption(name)));
        Parsed = Parser.parse(Given);
    }

    bool AskForAnswer() const
    {
        if (!Parsed || !Parser.positionalArguments().isEmpty())
            return true;
        return std::ranges::any_of(
            Options(), [this](const OptionRow &row) { return Parser.isSet(*row.Option); });
    }

    // A page is drawn with fonts, which takes Qt's graphical side, though not a display.
    bool WantsPage() const { return Parsed && Parser.isSet(Pdf); }

    int Answer() const;

private:
    // Where an option may be given: with any answer, with any but --find's, or with --find
    // alone.
    enum class Use { Any, NotWithFind, WithFindOnly };
    struct OptionRow
    {
        const QCommandLineOption *Option;
        Use Where;
        // Whether it may be given more than once.
        bool Repeats = false;
        // What the manual page says of it, where it says more than --help.
        const char *Manual = "";
    };
    // The program's own options, in the order --help lists them: what is parsed, what asks
    // for an answer rather than the window, where each may stand, and what the manual page
    // says of it.
    [[nodiscard]] std::vector<OptionRow> Options() const;

    // The manual page's synopsis and options, in roff, from the table.
    [[nodiscard]] QString ManualPage() const;
    [[nodiscard]] QString ManualSynopsis(Use excluded) const;
    // The options as --help lists them, for the help page.
    [[nodiscard]] QList<DocumentedOption> DocumentedOptions() const;

    static QCommandLineOption Hidden(QCommandLineOption option)
    {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }

    std::optional<std::chrono::year_month_day> BirthDate(const QCommandLineOption &option,
                                                         QStringView whose) const;
    std::optional<std::chrono::year_month_day>
    DateIn(const QCommandLineOption &option, const QString &text, const DateReading &reading) const;
    std::optional<std::vector<std::chrono::year_month_day>> CardDates() const;
    int Cards(const Setting &setting, const std::vector<std::chrono::year_month_day> &dates,
              const CalcState *couple) const;
    bool ReadChosenYear(Setting &setting) const;
    bool ReadPlace(Setting &setting) const;
    std::optional<PlaceAndClock> ChosenCity(const QString &text) const;
    int SaveFiles(const CalcState &couple, const Setting &setting, const Found *found) const;
    std::optional<FindSpan> ReadSpan(const Setting &setting) const;
    std::optional<FindFilter> ReadFilter() const;
    int FindAnswer(const CalcState &couple, const Setting &setting) const;
    int ParseFailure() const;
    bool ReadCouple(bool couple, CalcState &state, Setting &setting) const;
    int FindMode(const CalcState &couple, const Setting &setting) const;
    int FinderOptionsAlone() const;
    int Lines(const CalcState &couple, const Setting &setting) const;
    bool FileToStandardOutput() const;
    int Fail(const QString &message) const;

    QStringList Given;
    QCommandLineParser Parser;
    bool Parsed = false;

    const QCommandLineOption Help {{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Показать эту справку.")};
    const QCommandLineOption Version {{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Показать версию программы.")};
    const QCommandLineOption Bride {QStringLiteral("bride"),
                                    QStringLiteral("Дата рождения невесты."), kDateFormText};
    const QCommandLineOption Groom {QStringLiteral("groom"),
                                    QStringLiteral("Дата рождения жениха."), kDateFormText};
    const QCommandLineOption Date {
        QStringLiteral("date"),
        QStringLiteral("Всё о дате: день недели, праздник, выходной ли он для гостей, слово "
                       "Церкви, Луна, Солнце, срок заявления в ЗАГС и много ли на дату желающих; "
                       "с --bride и --groom — и благоприятна ли она паре. Можно указать "
                       "несколько раз."),
        kDateFormText};
    const QCommandLineOption Year {
        QStringLiteral("year"),
        QStringLiteral("Строки и даты этого года, %1 (без него — строки текущего года и "
                       "ближайшие даты).")
            .arg(QString::fromStdString(YearsText())),
        kYearFormText};
    const QCommandLineOption Dates {QStringLiteral("dates"),
                                    QStringLiteral("Указать у каждой строки её даты: день "
                                                   "месяца, год, день недели и праздник.")};
    const QCommandLineOption Church {
        QStringLiteral("church"),
        QStringLiteral("Указать у каждой даты, совершается ли в этот день венчание, а если нет, "
                       "то почему (включает --dates).")};
    const QCommandLineOption Moon {
        QStringLiteral("moon"),
        QStringLiteral("Указать у каждой даты Луну в местном часовом поясе: фазу, какая часть "
                       "диска освещена и знак зодиака, — и Солнце: восход, заход, золотой час и "
                       "когда темнеет (включает --dates).")};
    const QCommandLineOption Place {
        QStringLiteral("place"),
        QStringLiteral("Место свадьбы для восхода и захода Луны и Солнца и лунного дня: город по "
                       "названию, "
                       "например Новосибирск (при одинаковых названиях — с областью через "
                       "запятую), время — его часового пояса; или широта и долгота в градусах, "
                       "например 55.7558,37.6176, время — часового пояса ближайшего города "
                       "списка или места из таблицы поясов tzdata. "
                       "Без этого параметра — главный город системного часового пояса."),
        QStringLiteral("МЕСТО")};
    const QCommandLineOption Json {
        QStringLiteral("json"),
        QStringLiteral("Вывести ответ одним объектом JSON: числа, строки и их даты, с --year — "
                       "и календарь этого года (вместо --dates и --church).")};
    const QCommandLineOption Ics {
        QStringLiteral("ics"),
        QStringLiteral("Сохранить благоприятные дни ближайших двенадцати месяцев (с --year — "
                       "этого года) в файл календаря (iCalendar)."),
        QStringLiteral("ФАЙЛ")};
    const QCommandLineOption Pdf {
        QStringLiteral("pdf"),
        QStringLiteral("Сохранить календарь года с благоприятными днями на страницу PDF (A4): "
                       "с --year — этого года, без него — года ближайшего благоприятного дня."),
        QStringLiteral("ФАЙЛ")};
    const QCommandLineOption Find {
        QStringLiteral("find"),
        QStringLiteral("Подобрать дату: все благоприятные дни пары за несколько лет (без --from "
                       "и --to — с сегодняшнего дня на пять лет), по дню в строке со всеми его "
                       "фактами; с --json — карточки дней, с --ics — файл календаря с ними. "
                       "Условия ниже можно сочетать; --church — только дни венчания.")};
    const QCommandLineOption From {
        QStringLiteral("from"),
        QStringLiteral("С --find: первый год поиска, от 1 до 9999; без --to — пять "
                       "лет с него."),
        QStringLiteral("ГГГГ")};
    const QCommandLineOption To {
        QStringLiteral("to"),
        QStringLiteral("С --find: последний год поиска, от 1 до 9999, весь; без "
                       "--from — с сегодняшнего дня."),
        QStringLiteral("ГГГГ")};
    const QCommandLineOption Weekday {
        QStringLiteral("weekday"),
        QStringLiteral("С --find: только этот день недели: пн, вт, ср, чт, пт, сб или вс. Можно "
                       "указать несколько раз."),
        QStringLiteral("ДН")};
    const QCommandLineOption DayOff {
        QStringLiteral("day-off"),
        QStringLiteral("С --find: только выходные для гостей дни, с переносами выходных.")};
    const QCommandLineOption Month {
        QStringLiteral("month"),
        QStringLiteral("С --find: только этот месяц (июль или 7) или время года (зима, весна, "
                       "лето, осень). Можно указать несколько раз."),
        QStringLiteral("МЕСЯЦ")};
    const QCommandLineOption NotCrowded {
        QStringLiteral("not-crowded"),
        QStringLiteral("С --find: без «красивых» дат, на которые много желающих.")};
    const QCommandLineOption FilingOpen {
        QStringLiteral("filing-open"),
        QStringLiteral("С --find: только дни, заявление на которые ЗАГС принимает уже сейчас.")};
    const QCommandLineOption NotTooLate {
        QStringLiteral("not-too-late"),
        QStringLiteral("С --find: только дни, заявление на которые подать ещё не поздно.")};
    const QCommandLineOption Explain {
        QStringLiteral("explain"),
        QStringLiteral("Как это считается: откуда у пары её числа, месяцы и дни, и на чём "
                       "основаны остальные факты.")};
    // Write the manual page's synopsis and options, and the help page; the build makes and
    // installs both from them.
    const QCommandLineOption HelpMan = Hidden(QCommandLineOption(QStringLiteral("help-man")));
    const QCommandLineOption HelpHtml = Hidden(QCommandLineOption(QStringLiteral("help-html")));
};

std::vector<Arguments::OptionRow> Arguments::Options() const
{
    return {
        {&Help, Use::Any, false, "Показать справку по параметрам и выйти."},
        {&Version, Use::Any, false, "Показать версию программы и выйти."},
        {&Bride, Use::Any},
        {&Groom, Use::Any},
        {&Date, Use::NotWithFind, true,
         "Всё о дате, которую пара имеет в виду, по строке на каждый факт: день недели, "
         "праздник и красивая дата, выходной ли этот день для гостей (с переносами по статье 112 "
         "Трудового кодекса и постановлениям правительства), слово Церкви, Луна и Солнце в месте "
         "свадьбы; с --bride и --groom — благоприятна ли она паре (её строка), а если нет, "
         "ближайшие благоприятные дни до и после неё; и срок заявления в ЗАГС: не раньше чем за "
         "двенадцать месяцев и не позже чем за месяц до даты, и когда подать можно; у красивой "
         "даты — что желающих на неё много. Можно указать несколько раз; с --json — массив "
         "days. Даты рождения для этого не нужны."},
        {&Year, Use::NotWithFind, false,
         "Строки и даты этого года, четырьмя цифрами, от 0001 до 9999: февраль берётся той "
         "длины, какая у него в этом году, и оба дня каждой строки лежат в этом году. Без этого "
         "параметра строки считаются для текущего года, а их дни берутся ближайшими, начиная с "
         "сегодняшнего."},
        {&Dates, Use::Any, false,
         "Указать у каждой строки её даты: день месяца, год, день недели и, если день "
         "праздничный, праздник."},
        {&Church, Use::Any, false,
         "Указать у каждой даты, совершается ли в этот день венчание, а если нет, то почему; "
         "включает --dates."},
        {&Moon, Use::Any, false,
         "Указать у каждой даты Луну в местном часовом поясе: главную фазу этого дня и её время "
         "с точностью до минуты или растущую либо убывающую луну, какая часть диска освещена в "
         "полдень и в каком знаке зодиака Луна в полдень; после слова Церкви, если указан "
         "--church. Затем восход и заход Луны и лунный день в месте свадьбы (см. --place), и "
         "Солнце там же: восход и заход верхнего края диска, начало вечернего золотого часа "
         "(центр Солнца на 6° над горизонтом) и когда темнеет (на 6° под горизонтом, конец "
         "гражданских сумерек), а после всех строк — какое это место и что время в нём местное. "
         "Включает --dates."},
        {&Place, Use::Any, false,
         "Место свадьбы для восхода и захода Луны и лунного дня. Либо город по его русскому "
         "названию из списка городов GeoNames (geonames.org, лицензия CC BY 4.0), например "
         "Новосибирск, в любом регистре; если городов с этим названием несколько, берётся тот, "
         "где живёт вдесятеро больше людей, чем в следующем (остальные названы в стандартном "
         "потоке ошибок), а иначе после запятой указывается область или страна, например "
         "\"Киров, Калужская область\"; время — часового пояса этого города. Неизвестное "
         "название завершает программу с кодом 2 и называет до пяти похожих. Либо широта и "
         "долгота в градусах, с севера и с востока положительные, например 55.7558,37.6176; "
         "время — часового пояса ближайшего из городов списка и мест, которыми таблица поясов "
         "tzdata (zone1970.tab) отмечает свои пояса (так остров Киритимати получает свой пояс, "
         "а не гавайский); пояс назван рядом с местом. Переменная TZ может назвать пояс и путём "
         "к его файлу в папке tzdata. Без параметра — главный город системного часового пояса "
         "по tzdata (zone1970.tab), а если у пояса его нет — Москва по московскому времени."},
        {&Json, Use::Any, false,
         "Вывести ответ одним объектом JSON (UTF-8): даты рождения, числа, заголовок, как "
         "получены числа, строки и их даты; с --year ещё и календарь этого года, день за днём. "
         "Вместо --dates и --church."},
        {&Ics, Use::Any, false,
         "Сохранить благоприятные дни ближайших двенадцати месяцев (с --year — этого года, с "
         "января по декабрь) в файл календаря iCalendar. Файл записывается целиком или не "
         "записывается вовсе: при ошибке прежний файл остаётся как был. Календарь, в котором не "
         "было бы ни одного дня, не записывается. Символическая ссылка по-прежнему указывает "
         "туда же. Имя - выводит файл в стандартный вывод вместо строк ответа."},
        {&Pdf, Use::NotWithFind, false,
         "Сохранить календарь года на одну страницу PDF формата A4 (альбомная ориентация): "
         "двенадцать месяцев с отмеченными благоприятными днями и днями венчания, условные "
         "обозначения и список благоприятных дней. Год — из --year, а без него — год ближайшего "
         "благоприятного дня. Дисплей не нужен. Файл записывается так же, как файл календаря."},
        {&Find, Use::Any, false,
         "Подобрать дату: все благоприятные дни пары за несколько лет, по строке на день со "
         "всеми его фактами, как у --date, и в конце — сколько дней найдено. Без --from и --to "
         "ищет пять лет с сегодняшнего дня. Условия ниже сочетаются; --church оставляет дни, в "
         "которые совершается венчание. Если ни одного дня не нашлось, говорит, какое условие "
         "ослабить: «Ни одной субботы за 5 лет; пятниц — 2», а если условие не выполняется "
         "никогда, — почему. С --json — карточки найденных дней и итог поиска, с --ics — файл "
         "календаря с ними и днями, с которых можно подать заявление."},
        {&From, Use::WithFindOnly},
        {&To, Use::WithFindOnly, false,
         "С --find: последний год поиска, от 1 до 9999, весь; без --from — с сегодняшнего дня. "
         "Поиск назад, от позднего года к раннему, не выполняется."},
        {&Weekday, Use::WithFindOnly, true},
        {&DayOff, Use::WithFindOnly},
        {&Month, Use::WithFindOnly, true},
        {&NotCrowded, Use::WithFindOnly},
        {&FilingOpen, Use::WithFindOnly},
        {&NotTooLate, Use::WithFindOnly},
        {&Explain, Use::NotWithFind, false,
         "Как это считается: как из дат рождения получаются личные числа и число пары, какие "
         "месяцы благоприятны каждому и почему берутся только общие, как из числа пары "
         "получаются два дня месяца; и на чём основаны слово Церкви, праздники, Луна, Солнце и "
         "срок заявления. С --json — то же объектом JSON."},
        {&HelpMan, Use::Any},
        {&HelpHtml, Use::Any},
    };
}

// An option's names as they are typed: "-h", "--help".
QStringList DashedNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names += (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return names;
}

// An option's name as roff: its dashes are minus signs, and it is never hyphenated.
QString RoffName(const QString &name)
{
    return QStringLiteral("\\%") + QString(name).replace(u'-', QStringLiteral("\\-"));
}

// Plain text as roff: the options it names, and a lone "-" for standard output, in bold.
QString RoffText(const QString &text)
{
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])(--[a-z-]+|-)(?![\w-]))"));
    QString roff = text;
    roff.replace(u'\\', QStringLiteral("\\e"));
    QString bolded;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : option.globalMatch(roff)) {
        bolded += roff.mid(from, match.capturedStart() - from);
        bolded += QStringLiteral("\\fB%1\\fR").arg(RoffName(match.captured()));
        from = match.capturedEnd();
    }
    bolded += roff.mid(from);
    return bolded.startsWith(u'.') || bolded.startsWith(u'\'') ? QStringLiteral("\\&") + bolded
                                                               : bolded;
}

// One form of the command: "ladovir", the options it needs, then those it may take.
QString Arguments::ManualSynopsis(Use excluded) const
{
    QString roff = QStringLiteral(".br\n.B ladovir\n");
    for (const QCommandLineOption *needed : {&Bride, &Groom})
        roff += QStringLiteral(".B \\-\\-%1\n.I %2\n")
                    .arg(needed->names().constFirst(), needed->valueName());
    if (excluded == Use::NotWithFind)
        roff += QStringLiteral(".B \\-\\-find\n");
    for (const OptionRow &row : Options()) {
        const QCommandLineOption &option = *row.Option;
        if (row.Where == excluded || &option == &Help || &option == &Version || &option == &Bride
            || &option == &Groom || &option == &Find
            || option.flags().testFlag(QCommandLineOption::HiddenFromHelp))
            continue;
        const QString name = RoffName(QStringLiteral("--") + option.names().constFirst());
        const QString more = row.Repeats ? QStringLiteral("...") : QString();
        roff += option.valueName().isEmpty()
            ? QStringLiteral(".RB [ %1 ]%2\n").arg(name, more)
            : QStringLiteral(".RB [ %1\n.IR %2 ]%3\n").arg(name, option.valueName(), more);
    }
    return roff;
}

QList<DocumentedOption> Arguments::DocumentedOptions() const
{
    QList<DocumentedOption> options;
    for (const OptionRow &row : Options()) {
        const QCommandLineOption &option = *row.Option;
        if (option.flags().testFlag(QCommandLineOption::HiddenFromHelp))
            continue;
        options.append({DashedNames(option).join(u", "), option.valueName(), option.description()});
    }
    return options;
}

QString Arguments::ManualPage() const
{
    QString roff = QStringLiteral(".B ladovir\n.RI [ параметры-Qt ]\n")
        + ManualSynopsis(Use::WithFindOnly) + ManualSynopsis(Use::NotWithFind)
        + QStringLiteral(".br\n.B ladovir\n.RB [ \\-h | \\-\\-help | \\-v | \\-\\-version ]\n");
    roff += QStringLiteral(".\\\" options\n");
    for (const OptionRow &row : Options()) {
        const QCommandLineOption &option = *row.Option;
        if (option.flags().testFlag(QCommandLineOption::HiddenFromHelp))
            continue;
        QStringList names;
        for (const QString &name : DashedNames(option))
            names += RoffName(name);
        roff += option.valueName().isEmpty() ? QStringLiteral(".TP\n.B %1\n").arg(names.join(u", "))
                                             : QStringLiteral(".TP\n.BI \"%1\" \" %2\"\n")
                                                   .arg(names.join(u", "), option.valueName());
        const QString text
            = *row.Manual == '\0' ? option.description() : QString::fromUtf8(row.Manual);
        roff += RoffText(text) + u'\n';
    }
    return roff + QStringLiteral(".\\\" notes\n") + RoffText(QString::fromStdString(HolidaysNote()))
        + u'\n';
}

// Why standard output first failed, if it did.
int OutputError = 0;

void Print(std::FILE *stream, const QByteArray &bytes)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stream) != size && stream == stdout
        && OutputError == 0)
        OutputError = errno;
}

void Print(std::FILE *stream, const QString &text)
{
    Print(stream, text.toUtf8());
}

// A byte that is not part of valid UTF-8 is held as a lone low surrogate, U+DC80 to U+DCFF,
// which no valid text decodes to: so a file name in any bytes comes back exactly as it was
// given.
constexpr char16_t kEscapedByte = 0xDC00;

QString ArgumentText(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const QByteArray sequence = bytes.mid(i, length);
        const QString decoded = QString::fromUtf8(sequence);
        if (sequence.size() == length && decoded.toUtf8() == sequence) {
            text += decoded;
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(kEscapedByte + lead));
            ++i;
        }
    }
    return text;
}

QByteArray NativeBytes(const QString &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool escaped = c.unicode() >= kEscapedByte + 0x80
            && c.unicode() <= kEscapedByte + 0xFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (escaped) {
            bytes += static_cast<char>(c.unicode() - kEscapedByte);
        } else {
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            bytes += text.mid(i, length).toUtf8();
            i += length - 1;
        }
    }
    return bytes;
}

int Arguments::Fail(const QString &message) const
{
    Print(stderr, QStringLiteral("ladovir: %1\nСправка: ladovir --help\n").arg(message));
    return kBadArguments;
}

// A date of birth written as ДД.ММ.ГГГГ, or nothing after saying what is wrong with it.
std::optional<std::chrono::year_month_day> Arguments::BirthDate(const QCommandLineOption &option,
                                                                QStringView whose) const
{
    if (!Parser.isSet(option)) {
        Fail(QStringLiteral("не указана дата рождения %1: --%2 %3.")
                 .arg(whose, option.names().constFirst(), kDateFormText));
        return std::nullopt;
    }
    const QString text = Parser.value(option);
    return DateIn(option, text, ReadBirthDate(text.toStdString(), LocalToday()));
}

// The date read from an option's `text`, or nothing after saying what is wrong with it.
std::optional<std::chrono::year_month_day> Arguments::DateIn(const QCommandLineOption &option,
                                                             const QString &text,
                                                             const DateReading &reading) const
{
    if (!reading.Date)
        Fail(QStringLiteral("--%1 «%2»: %3; нужна дата в виде %4, например %5.")
                 .arg(option.names().constFirst(), text, QString::fromStdString(reading.Problem),
                      kDateFormText, QString::fromUtf8(kDateExample)));
    return reading.Date;
}

// Every date of --date, in the order given, or nothing after saying which is wrong.
std::optional<std::vector<std::chrono::year_month_day>> Arguments::CardDates() const
{
    std::vector<std::chrono::year_month_day> dates;
    for (const QString &text : Parser.values(Date)) {
        const std::optional<std::chrono::year_month_day> date
            = DateIn(Date, text, ReadDate(text.toStdString()));
        if (!date)
            return std::nullopt;
        dates.push_back(*date);
    }
    return dates;
}

// Where the times are told, what the place's law leaves unknown, and the moves not counted in
// the years of the dates told.
void PrintPlaceNotes(const Setting &setting, const std::vector<std::chrono::year_month_day> &dates)
{
    Print(stdout, QString::fromStdString(LocalTimeText(setting.Place) + ".\n"));
    for (const std::string &note :
         {PlaceLawNote(setting.Law()), MovesNotCountedText(dates, setting.Law())})
        if (!note.empty())
            Print(stdout, QString::fromStdString(note + "\n"));
}

// Each date's card, as text with where its times are told, or as JSON.
int Arguments::Cards(const Setting &setting, const std::vector<std::chrono::year_month_day> &dates,
                     const CalcState *couple) const
{
    if (Parser.isSet(Json)) {
        Print(stdout, QString::fromStdString(CardsJson(setting, dates, couple) + "\n"));
        return 0;
    }
    for (const std::chrono::year_month_day date : dates)
        Print(stdout, QString::fromStdString(CardText(CardOf(setting, date, couple))));
    PrintPlaceNotes(setting, dates);
    return 0;
}

// The chosen year, when one is given, or false after saying what is wrong with it.
bool Arguments::ReadChosenYear(Setting &setting) const
{
    if (!Parser.isSet(Year))
        return true;
    const QString text = Parser.value(Year);
    const YearReading reading = ReadYear(text.toStdString());
    setting.ChosenYear = reading.Year;
    if (!setting.ChosenYear)
        Fail(QStringLiteral("--year «%1»: %2.")
                 .arg(text, QString::fromStdString(YearProblemText(reading))));
    return setting.ChosenYear.has_value();
}

// Where a file's name is "-", it is written to standard output instead.
bool ToStandardOutput(const QString &name)
{
    return name == u"-";
}

// The calendar file and the page, when asked for: 0 once each is written whole, or
// kCannotWrite after saying which could not be, and which was written before it. A calendar
// without a day is not written at all.
int Arguments::SaveFiles(const CalcState &couple, const Setting &setting, const Found *found) const
{
    const auto save = [](const QString &name, const QByteArray &data) {
        if (!ToStandardOutput(name))
            return SaveFileWhole(NativeBytes(name), data);
        Print(stdout, data);
        return QString();
    };
    QString saved;
    if (Parser.isSet(Ics)) {
        const QString name = Parser.value(Ics);
        const std::vector<CalendarEvent> events = found != nullptr
            ? ShortlistEvents(couple, setting, found->Days)
            : CalendarEvents(couple, setting);
        if (events.empty()) {
            Print(stderr,
                  QStringLiteral("ladovir: Файл календаря «%1» не сохранён: %2.\n")
                      .arg(name, QString::fromUtf16(kEmptyCalendarText)));
            return kCannotWrite;
        }
        if (const QString failure = save(name, CalendarFileMadeNow(events)); !failure.isEmpty()) {
            Print(stderr, QStringLiteral("ladovir: %1\n").arg(failure));
            return kCannotWrite;
        }
        saved = QStringLiteral("Файл календаря «%1» сохранён.")
                    .arg(QFile::decodeName(NativeBytes(name)));
    }
    if (Parser.isSet(Pdf)) {
        const std::chrono::year year = setting.ChosenYear.value_or(FirstPlanYear(couple, setting));
        if (const QString failure
            = save(Parser.value(Pdf), YearPdf(PlanYear(couple, setting, year)));
            !failure.isEmpty()) {
            Print(stderr, QStringLiteral("ladovir: %1\n").arg(failure));
            if (!saved.isEmpty())
                Print(stderr, QStringLiteral("ladovir: %1\n").arg(saved));
            return kCannotWrite;
        }
    }
    return 0;
}

// The years to search, or nothing after saying what is wrong with them.
std::optional<FindSpan> Arguments::ReadSpan(const Setting &setting) const
{
    const SpanReading reading = ladovir::ReadSpan(Parser.value(From).toStdString(),
                                                  Parser.value(To).toStdString(), setting.Today());
    if (!reading.Span)
        Fail(QString::fromStdString(reading.Problem));
    return reading.Span;
}

// The conditions asked for, or nothing after saying which cannot be read.
std::optional<FindFilter> Arguments::ReadFilter() const
{
    FindFilter filter;
    for (const QString &text : Parser.values(Weekday)) {
        const std::optional<std::chrono::weekday> day = WeekdayNamed(text.toStdString());
        if (!day) {
            Fail(QStringLiteral("--weekday «%1»: нужен день недели: пн, вт, ср, чт, пт, сб или вс.")
                     .arg(text));
            return std::nullopt;
        }
        filter.Weekdays.push_back(*day);
    }
    for (const QString &text : Parser.values(Month)) {
        const std::optional<std::vector<std::chrono::month>> months
            = MonthsNamed(text.toStdString());
        if (!months) {
            Fail(QStringLiteral("--month «%1»: нужен месяц (июль или 7) или время года: зима, "
                                "весна, лето или осень.")
                     .arg(text));
            return std::nullopt;
        }
        filter.Months.insert(filter.Months.end(), months->begin(), months->end());
    }
    if (Parser.isSet(FilingOpen) && Parser.isSet(NotTooLate)) {
        Fail(QStringLiteral("--filing-open и --not-too-late вместе не нужны: --filing-open уже "
                            "значит, что подать не поздно."));
        return std::nullopt;
    }
    filter.ChurchWeds = Parser.isSet(Church);
    filter.DayOff = Parser.isSet(DayOff);
    filter.NotCrowded = Parser.isSet(NotCrowded);
    filter.Term = Parser.isSet(FilingOpen) ? FindFilter::Filing::Open
        : Parser.isSet(NotTooLate)         ? FindFilter::Filing::NotClosed
                                           : FindFilter::Filing::Any;
    return filter;
}

// The days found, a line each with every fact of its card, and what the search found; or
// their cards as JSON; and the calendar file of them when asked for.
int Arguments::FindAnswer(const CalcState &couple, const Setting &setting) const
{
    const std::optional<FindSpan> span = ReadSpan(setting);
    if (!span)
        return kBadArguments;
    const std::optional<FindFilter> filter = ReadFilter();
    if (!filter)
        return kBadArguments;
    if (const std::string unknown = FilterUnknownAt(*filter, setting.Law()); !unknown.empty())
        return Fail(QString::fromStdString(unknown + "."));
    const Found found = FindDays(couple, setting, *span, *filter);
    if (const int saved = SaveFiles(couple, setting, &found); saved != 0)
        return saved;
    if (Parser.isSet(Ics) && ToStandardOutput(Parser.value(Ics)))
        return 0;
    if (Parser.isSet(Json)) {
        Print(stdout, QString::fromStdString(FoundJson(couple, setting, *span, found) + "\n"));
        return 0;
    }
    for (const std::chrono::year_month_day date : found.Days)
        Print(stdout, QString::fromStdString(CardLineText(CardOf(setting, date, &couple)) + "\n"));
    Print(stdout, QString::fromStdString(found.Text + ".\n"));
    PrintPlaceNotes(setting, found.Days);
    return 0;
}

// The place asked for, or the system's when none is, or false after saying what is wrong.
bool Arguments::ReadPlace(Setting &setting) const
{
    const QString text = Parser.value(Place);
    const bool coordinates = text.isEmpty()
        || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    std::optional<PlaceAndClock> place;
    if (!Parser.isSet(Place))
        place = SystemPlace();
    else if (!coordinates)
        place = ChosenCity(text);
    else if (place = PlaceAt(text); !place)
        Fail(QStringLiteral("--place «%1»: нужны широта от -90 до 90 и долгота от -180 до 180 "
                            "в градусах, через запятую, например 55.7558,37.6176.")
                 .arg(text));
    if (!place)
        return false;
    setting.Place = place->Place;
    setting.Offset = place->Offset;
    return true;
}

// A city of the list by its name, or nothing after saying what the name finds instead.
std::optional<PlaceAndClock> Arguments::ChosenCity(const QString &text) const
{
    const CitySearch search = FindCity(CityTable(), text.toStdString());
    const QStringList labels = CityLabels(search.Cities);
    switch (search.Result) {
    case CitySearch::Outcome::Found:
        // Said, as the name might have meant one of the others.
        if (const std::string note = CitySearchNote(search); !note.empty())
            Print(stderr,
                  QStringLiteral("ladovir: --place «%1»: взят город %2. %3\n")
                      .arg(text, labels.constFirst(), QString::fromStdString(note)));
        return PlaceOf(search.Cities.front());
    case CitySearch::Outcome::SeveralOfThatName:
        Fail(QStringLiteral("--place «%1»: городов с этим названием в списке несколько: %2. "
                            "Укажите и область через запятую, например «%3».")
                 .arg(text, labels.join(u"; "),
                      QString::fromStdString(search.Cities.front().Place.Name + ", "
                                             + search.Cities.front().Place.Region)));
        break;
    case CitySearch::Outcome::Unknown:
        Fail(QStringLiteral("--place «%1»: такого города в списке нет%2.")
                 .arg(text,
                      labels.isEmpty() ? QString()
                                       : QStringLiteral("; похожие: %1").arg(labels.join(u"; "))));
        break;
    }
    return std::nullopt;
}

// What is wrong with arguments that could not be parsed.
int Arguments::ParseFailure() const
{
    const QStringList unknown = Parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString dashes
            = unknown.constFirst().size() > 1 ? QStringLiteral("--") : QStringLiteral("-");
        return Fail(
            QStringLiteral("неизвестный параметр «%1%2».").arg(dashes, unknown.constFirst()));
    }
    // The only other failure: an option that takes a value came last, without one.
    for (const OptionRow &row : Options())
        if (!row.Option->valueName().isEmpty()
            && Given.constLast() == QStringLiteral("--") + row.Option->names().constFirst())
            return Fail(QStringLiteral("после «%1» нужно значение: %2.")
                            .arg(Given.constLast(), row.Option->valueName()));
    return Fail(Parser.errorText());
}

// The couple's dates of birth, where the answer needs a couple, then the chosen year and the
// place; false after saying what is wrong.
bool Arguments::ReadCouple(bool couple, CalcState &state, Setting &setting) const
{
    if (couple) {
        const std::optional<std::chrono::year_month_day> bride = BirthDate(Bride, u"невесты");
        if (!bride)
            return false;
        const std::optional<std::chrono::year_month_day> groom = BirthDate(Groom, u"жениха");
        if (!groom)
            return false;
        state.BrideDate = *bride;
        state.GroomDate = *groom;
    }
    if (!ReadChosenYear(setting) || !ReadPlace(setting))
        return false;
    if (couple)
        state.Calculate(state.BrideDate, state.GroomDate, setting.WeddingYear());
    return true;
}

// --find, refusing the options that mean nothing with it.
int Arguments::FindMode(const CalcState &couple, const Setting &setting) const
{
    for (const OptionRow &row : Options())
        if (row.Where == Use::NotWithFind && Parser.isSet(*row.Option))
            return Fail(QStringLiteral("--%1 и --find вместе не действуют%2.")
                            .arg(row.Option->names().constFirst(),
                                 row.Option == &Year
                                     ? QStringLiteral(": годы поиска задают --from и --to")
                                     : QString()));
    return FindAnswer(couple, setting);
}

// The first of the finder's own options given without --find, said; or 0.
int Arguments::FinderOptionsAlone() const
{
    for (const OptionRow &row : Options())
        if (row.Where == Use::WithFindOnly && Parser.isSet(*row.Option))
            return Fail(QStringLiteral("--%1 действует только с --find.")
                            .arg(row.Option->names().constFirst()));
    return 0;
}

// The lines, each with its dates as --dates, --church and --moon ask, and their notes.
int Arguments::Lines(const CalcState &couple, const Setting &setting) const
{
    const bool church = Parser.isSet(Church);
    const bool moon = Parser.isSet(Moon);
    const DateWriter write = [church, moon, &setting](std::chrono::year_month_day date) {
        if (moon)
            return church ? ChurchSkyDateText(date, setting) : SkyDateText(date, setting);
        return church ? ChurchDateText(date, setting.Law()) : DateText(date, setting.Law());
    };
    const bool dated = church || moon || Parser.isSet(Dates);
    for (const FavourableLine &line : FavourableLines(couple, setting)) {
        const std::string text = dated ? LineWithDatesText(line, write) : line.Text;
        Print(stdout, QString::fromStdString(text + "\n"));
    }
    if (church)
        Print(stdout, QString::fromUtf8(kParishNote) + u'\n');
    if (const std::string note = PlaceLawNote(setting.Law()); dated && !note.empty())
        Print(stdout, QString::fromStdString(note + "\n"));
    if (moon)
        Print(stdout, QString::fromStdString(LocalTimeText(setting.Place) + ".\n"));
    return 0;
}

bool Arguments::FileToStandardOutput() const
{
    return std::ranges::any_of(
        std::initializer_list<const QCommandLineOption *> {&Ics, &Pdf}, [this](const auto *option) {
            return Parser.isSet(*option) && ToStandardOutput(Parser.value(*option));
        });
}

int Arguments::Answer() const
{
    if (!Parsed)
        return ParseFailure();
    if (Parser.isSet(Help)) {
        Print(stdout, Parser.helpText());
        return 0;
    }
    if (Parser.isSet(HelpMan)) {
        Print(stdout, ManualPage());
        return 0;
    }
    if (Parser.isSet(HelpHtml)) {
        Print(stdout, HelpPage(DocumentedOptions()));
        return 0;
    }
    if (Parser.isSet(Version)) {
        Print(stdout, QStringLiteral("Ладовир %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (const QStringList extra = Parser.positionalArguments(); !extra.isEmpty())
        return Fail(QStringLiteral("лишний аргумент «%1».").arg(extra.constFirst()));
    if (Parser.isSet(Ics) && Parser.isSet(Pdf) && ToStandardOutput(Parser.value(Ics))
        && ToStandardOutput(Parser.value(Pdf)))
        return Fail(QStringLiteral("в стандартный вывод можно записать только один файл: "
                                   "--ics - или --pdf -."));
    const std::optional<std::vector<std::chrono::year_month_day>> cardDates = CardDates();
    if (!cardDates)
        return kBadArguments;
    // Cards need no couple; all else does.
    const bool couple = cardDates->empty()
        || std::ranges::any_of(std::initializer_list<const QCommandLineOption *> {&Bride, &Groom,
                                                                                  &Ics, &Pdf},
                               [this](const auto *option) { return Parser.isSet(*option); });
    CalcState state;
    Setting setting;
    if (!ReadCouple(couple, state, setting))
        return kBadArguments;
    if (Parser.isSet(Find))
        return FindMode(state, setting);
    if (const int alone = FinderOptionsAlone(); alone != 0)
        return alone;
    if (Parser.isSet(Explain)) {
        Print(stdout,
              QString::fromStdString(Parser.isSet(Json) ? ExplanationJson(state) + "\n"
                                                        : ExplanationText(state)));
        return 0;
    }
    if (const int saved = couple ? SaveFiles(state, setting, nullptr) : 0; saved != 0)
        return saved;
    // A file written to standard output is the whole answer there.
    if (FileToStandardOutput())
        return 0;
    if (!cardDates->empty())
        return Cards(setting, *cardDates, couple ? &state : nullptr);
    if (Parser.isSet(Json)) {
        Print(stdout, QString::fromStdString(AnswerJson(state, setting) + "\n"));
        return 0;
    }
    return Lines(state, setting);
}

// Read from argv as it came, before any application object takes Qt's options out of it.
QStringList ArgumentTexts(int argc, char **argv)
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << ArgumentText(QByteArray(argv[i]));
    return given;
}

// A standard stream that was closed would be the first descriptor that Qt opens, and the
// answer would be written into that. Held by /dev/null, read-only where the answer goes, so
// that writing there fails as it should.
void HoldClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
#endif
}

// A pipe or a FIFO whose reader has gone fails the write, which is said, rather than ending
// the program without a word.
void FailWritesToClosedPipes()
{
#ifdef Q_OS_UNIX
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

// The command line answers in its own words: what Qt says on the way (the runtime folder it
// falls back to, say) is not part of the answer.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Print(stderr, qFormatLogMessage(type, context, message) + u'\n');
}

// Why the answer did not reach standard output whole, or nothing: a full disk, a closed
// stream.
QString OutputFailure()
{
    if (std::fflush(stdout) != 0 && OutputError == 0)
        OutputError = errno;
    if (OutputError == 0 && std::ferror(stdout) != 0)
        OutputError = EIO;
    return OutputError == 0 ? QString() : SystemReason(OutputError);
}

} // namespace

bool WantsCommandLine(int argc, char **argv)
{
    if (argc <= 1)
        return false;
    return Arguments(ArgumentTexts(argc, argv)).AskForAnswer();
}

int RunCommandLine(int argc, char **argv)
{
    HoldClosedStandardStreams();
    FailWritesToClosedPipes();
    qInstallMessageHandler(KeepQtQuiet);
    const QStringList given = ArgumentTexts(argc, argv);
    std::unique_ptr<QCoreApplication> application;
    if (Arguments(given).WantsPage()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("ladovir"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kVersionText));
    const std::unique_ptr<QTranslator> qtTexts = LoadQtTranslations();
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts.get());
    const int code = Arguments(given).Answer();
    if (const QString failure = OutputFailure(); !failure.isEmpty()) {
        Print(stderr, QStringLiteral("ladovir: не удалось вывести ответ: %1.\n").arg(failure));
        return code == 0 ? kCannotWrite : code;
    }
    return code;
}

} // namespace ladovir

/*
 * Tells assistive technology what the program's own widgets are, through interfaces that Qt asks
 * for by class name. InstallAccessibility registers CreateInterface as a factory, and the factory
 * picks the interface for a widget or returns null to leave the choice to others. Links and the
 * control area answer from the live widget at each call. A month builds an interface for a day
 * when it is first asked for, registers it in Qt's cache, keeps its id and deletes it when the
 * month's own interface goes.
 */
#include "Accessibility.h"

#include "ClickLabel.h"
#include "MonthView.h"
#include "Unit1.h"
#include "YearWindow.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace ladovir {

namespace {

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(ClickLabel *link) : QAccessibleWidget(link, QAccessible::Link) { }

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins; the label's visible text is only the fallback.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State linkState = QAccessibleWidget::state();
        linkState.linked = true;
        return linkState;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        // Emits the same signal as a mouse click, so whatever is connected to the link works for
        // both.
        if (actionName == pressAction())
            emit link()->clicked();
    }

    QStringList keyBindingsForAction(const QString & /*actionName*/) const override { return {}; }

private:
    // The cast holds because CreateInterface builds this class only for a ClickLabel.
    ClickLabel *link() const { return static_cast<ClickLabel *>(widget()); }
};

// The list of controls is built anew at each call, so an index follows the present layout and may
// mean another control once something is moved, added or removed.
class ReadingOrderAccessible : public QAccessibleWidget
{
public:
    explicit ReadingOrderAccessible(QWidget *area) : QAccessibleWidget(area) { }

    int childCount() const override { return static_cast<int>(Controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList controls = Controls();
        if (index < 0 || index >= controls.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(Controls().indexOf(child->object()));
    }

private:
    QWidgetList Controls() const
    {
        QWidgetList controls;
        // Direct children only. A child that is a window of its own, such as a dialog, has no
        // place in the area's reading order.
        for (QObject *child : widget()->children())
            if (auto *control = qobject_cast<QWidget *>(child);
                control != nullptr && !control->isWindow())
                controls << control;
        // The row decides first, then the column, by exact pixels: a control at y 40, x 200 comes
        // before one at y 41, x 10. Controls at the same point keep their order among the
        // children.
        std::ranges::stable_sort(controls, [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return controls;
    }
};

// A day of a month: read by its text, found where it is drawn.
class DayAccessible : public QAccessibleInterface
{
public:
    DayAccessible(MonthView *month, std::size_t index) : Month(month), Index(index) { }

    // Index is a place in the month now shown, so validity can change: index 30 is valid in a
    // month of 31 days and not in one of 30. The view may also be gone, which must be checked
    // before it is used.
    bool isValid() const override { return !Month.isNull() && Index < Month->Month().Days.size(); }
    // A day is painted, not a widget, so there is no object by which Qt could find its interface;
    // MonthAccessible registers it and keeps the id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return Month.isNull() ? nullptr : Month->window()->windowHandle();
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(Month.data());
    }
    QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface * /*child*/) const override { return -1; }
    QAccessibleInterface *childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return Month->DayText(Index);
    }
    void setText(QAccessible::Text /*t*/, const QString & /*text*/) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The geometry is in the view's coordinates, while accessibility clients expect the
        // screen's.
        const QRect day = Month->DayGeometry(Index);
        return {Month->mapToGlobal(day.topLeft()), day.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State dayState;
        dayState.readOnly = true;
        dayState.invisible = !isValid() || !Month->isVisible();
        dayState.focusable = true;
        // CurrentDay may be empty, and then equals no index.
        dayState.focused = isValid() && Month->hasFocus() && Month->CurrentDay() == Index;
        return dayState;
    }

private:
    // Becomes null when the view is destroyed, as a client may hold on to a day for longer.
    QPointer<MonthView> Month;
    std::size_t Index;
};

// A month is a group named "Июль 2027" of its days.
class MonthAccessible : public QAccessibleWidget
{
public:
    explicit MonthAccessible(MonthView *month) : QAccessibleWidget(month, QAccessible::Grouping) { }
    ~MonthAccessible() override
    {
        // A zero marks a day that was never asked for and so has no interface to delete.
        for (const QAccessible::Id id : Days)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would delete the same ids a second time.
    Q_DISABLE_COPY_MOVE(MonthAccessible)

    int childCount() const override { return static_cast<int>(View()->Month().Days.size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto day = static_cast<std::size_t>(index);
        // Asking for child 4 first makes five slots, four of them still zero. Slots are kept when
        // the month changes, so a day's interface is reused for the same index in the next month.
        if (Days.size() <= day)
            Days.resize(day + 1, 0);
        if (Days[day] == 0) {
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): Qt's cache owns it
            Days[day] = QAccessible::registerAccessibleInterface(new DayAccessible(View(), day));
        }
        return QAccessible::accessibleInterface(Days[day]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr)
            return -1;
        // Only days already handed out by child() have an id here; anything else gives -1.
        const auto found = std::ranges::find(
            Days, QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)));
        return found == Days.end() ? -1 : static_cast<int>(found - Days.begin());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates, like the rectangles they are tested against.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *day = child(i); day->rect().contains(x, y))
                return day;
        return nullptr;
    }

    // The day the keyboard is on, while the month has the focus.
    QAccessibleInterface *focusChild() const override
    {
        const std::optional<std::size_t> day = View()->CurrentDay();
        return day && View()->hasFocus() ? child(static_cast<int>(*day)) : nullptr;
    }

private:
    MonthView *View() const { return static_cast<MonthView *>(widget()); }

    // The id of each day's interface by index, zero until it is made; mutable because child() is
    // const and fills it.
    mutable std::vector<QAccessible::Id> Days;
};

// Qt tries the object's own class name and then those of its base classes, so a subclass is
// matched by its base here unless it is recognised earlier.
QAccessibleInterface *CreateInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ClickLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<ClickLabel *>(object));
    if (className == QLatin1StringView(ControlArea::staticMetaObject.className()))
        return new ReadingOrderAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1StringView(MonthView::staticMetaObject.className()))
        return new MonthAccessible(static_cast<MonthView *>(object));
    if (className == QLatin1StringView(LegendItem::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    // A plain widget would be announced as a nameless pane, not as one of the program's windows.
    if (className == QLatin1StringView(TForm1::staticMetaObject.className())
        || className == QLatin1StringView(YearWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The initialiser of a static local runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = (QAccessible::installFactory(CreateInterface), true);
    Q_UNUSED(installed);
}

} // namespace ladovir

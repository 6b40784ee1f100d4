#include "Accessibility.h"

#include "ClickLabel.h"
#include "Unit1.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace ladovir {

namespace {

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(ClickLabel *link) : QAccessibleWidget(link, QAccessible::Link) { }

    QString text(QAccessible::Text t) const override
    {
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
        if (actionName == pressAction())
            emit link()->clicked();
    }

    QStringList keyBindingsForAction(const QString & /*actionName*/) const override { return {}; }

private:
    ClickLabel *link() const { return static_cast<ClickLabel *>(widget()); }
};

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
        for (QObject *child : widget()->children())
            if (auto *control = qobject_cast<QWidget *>(child);
                control != nullptr && !control->isWindow())
                controls << control;
        std::ranges::stable_sort(controls, [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return controls;
    }
};

QAccessibleInterface *CreateInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ClickLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<ClickLabel *>(object));
    if (className == QLatin1StringView(ControlArea::staticMetaObject.className()))
        return new ReadingOrderAccessible(static_cast<QWidget *>(object));
    // A plain widget would be announced as a nameless pane, not as the program's window.
    if (className == QLatin1StringView(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(CreateInterface), true);
    Q_UNUSED(installed);
}

} // namespace ladovir

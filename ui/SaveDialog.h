#pragma once

#include <QString>

#include <functional>
#include <vector>

class QByteArray;
class QWidget;

class QLabel;

namespace ladovir {

struct CalcState;
struct Setting;
struct CalendarEvent;

// Asks where to save, suggesting `fileName` in the home folder, and saves `contents` there
// whole; a failure's message is shown over `parent`'s window. Nothing happens when the user
// cancels. The path saved to, or nothing where no file was saved.
QString SaveThroughDialog(QWidget *parent, const QString &caption, const QString &fileName,
                          const QString &filter, const std::function<QByteArray()> &contents);

// The dialog's caption; the menus and the buttons that open it add an ellipsis.
inline constexpr const char16_t *kSaveCalendarCaption = u"Сохранить в календарь";

// The favourable days of `state`, or any events, as a calendar file, suggested as `fileName`.
QString SaveCalendarThroughDialog(QWidget *parent, const CalcState &couple, const Setting &setting,
                                  const QString &fileName);
QString SaveCalendarThroughDialog(QWidget *parent, const std::vector<CalendarEvent> &events,
                                  const QString &fileName);

// "Сохранено: ladovir-2027.pdf", for a view that confirms what it saved.
QString SavedText(const QString &path);

// A view's note of what it saved last: empty until then.
QLabel *MakeSavedNote(QWidget *parent);
// What was saved at `path`, said in `note`, the whole path in its tooltip; nothing where
// nothing was saved (an empty path).
void ShowSaved(QLabel *note, const QString &path);

} // namespace ladovir

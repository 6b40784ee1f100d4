#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ladovir {

struct CalcState;

// Asks where to save, suggesting `fileName` in the home folder, and writes there with `write`,
// which returns a message on failure; the message is shown over `parent`'s window. Nothing
// happens when the user cancels.
void SaveThroughDialog(QWidget *parent, const QString &caption, const QString &fileName,
                       const QString &filter,
                       const std::function<QString(const QString &path)> &write);

// The favourable days of `state` as a calendar file, suggested as `fileName`.
void SaveCalendarThroughDialog(QWidget *parent, const CalcState &state, const QString &fileName);

} // namespace ladovir

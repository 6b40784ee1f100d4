#include "SaveDialog.h"

#include "CalendarModule.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace ladovir {

void SaveThroughDialog(QWidget *parent, const QString &caption, const QString &fileName,
                       const QString &filter,
                       const std::function<QString(const QString &path)> &write)
{
    const QString path
        = QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(fileName), filter);
    if (path.isEmpty())
        return;
    const QString failure = write(path);
    if (!failure.isEmpty())
        QMessageBox::warning(parent, parent->window()->windowTitle(), failure);
}

void SaveCalendarThroughDialog(QWidget *parent, const CalcState &state, const QString &fileName)
{
    SaveThroughDialog(parent, QStringLiteral("Сохранить в календарь"), fileName,
                      QStringLiteral("Календарь iCalendar (*.ics)"),
                      [&state](const QString &path) { return SaveCalendarFile(state, path); });
}

} // namespace ladovir

#include "SaveDialog.h"

#include "CalendarEvents.h"
#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace ladovir {

QString SaveThroughDialog(QWidget *parent, const QString &caption, const QString &fileName,
                          const QString &filter, const std::function<QByteArray()> &contents)
{
    QString path
        = QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(fileName), filter);
    if (path.isEmpty())
        return {};
    const QString failure = SaveFileWhole(QFile::encodeName(path), contents());
    if (failure.isEmpty())
        return path;
    QMessageBox::warning(parent, parent->window()->windowTitle(), failure);
    return {};
}

QString SaveCalendarThroughDialog(QWidget *parent, const CalcState &couple, const Setting &setting,
                                  const QString &fileName)
{
    return SaveCalendarThroughDialog(parent, CalendarEvents(couple, setting), fileName);
}

QString SaveCalendarThroughDialog(QWidget *parent, const std::vector<CalendarEvent> &events,
                                  const QString &fileName)
{
    if (events.empty()) {
        QMessageBox::information(parent, parent->window()->windowTitle(),
                                 QStringLiteral("Файл календаря не сохранён: %1.")
                                     .arg(QString::fromUtf16(kEmptyCalendarText)));
        return {};
    }
    return SaveThroughDialog(parent, QString::fromUtf16(kSaveCalendarCaption), fileName,
                             QStringLiteral("Календарь iCalendar (*.ics)"),
                             [&events] { return CalendarFileMadeNow(events); });
}

QString SavedText(const QString &path)
{
    return QStringLiteral("Сохранено: %1").arg(QFileInfo(path).fileName());
}

QLabel *MakeSavedNote(QWidget *parent)
{
    auto *note = new QLabel(parent);
    note->setObjectName(QStringLiteral("SavedNote"));
    return note;
}

void ShowSaved(QLabel *note, const QString &path)
{
    if (path.isEmpty())
        return;
    note->setText(SavedText(path));
    note->setToolTip(QDir::toNativeSeparators(path));
}

} // namespace ladovir

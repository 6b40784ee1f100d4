#include "CalendarModule.h"

#include "Calendar.h"
#include "SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ladovir {

QString SaveCalendarFile(const CalcState &state, const QString &path)
{
    static QLibrary module(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../lib/ladovir/plugins/ladovir-calendar")));
    const auto entry = reinterpret_cast<CalendarTextEntry>(module.resolve(kCalendarTextEntry));
    if (entry == nullptr)
        return QStringLiteral("Не удалось сохранить файл «%1»: не загружается модуль календаря "
                              "(%2).")
            .arg(QDir::toNativeSeparators(path), module.errorString());
    std::string text;
    entry(state, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), text);
    return SaveFileWhole(path, QByteArray::fromStdString(text));
}

} // namespace ladovir

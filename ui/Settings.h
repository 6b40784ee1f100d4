#pragma once

#include <QSettings>
#include <QVariant>

namespace ladovir {

// What the program remembers between runs: the place of the wedding and the shortlist.
inline QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"));
}

// Keeps one setting for the next run (a null value removes it), and says whether it reached
// the settings file.
inline bool KeepSetting(const QString &key, const QVariant &value)
{
    QSettings settings = ProgramSettings();
    if (value.isNull())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Why a setting was not kept, for the message that says so.
inline QString SettingsNotWrittenText()
{
    return QStringLiteral("не удалось записать настройки программы в «%1»")
        .arg(ProgramSettings().fileName());
}

} // namespace ladovir

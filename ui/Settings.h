#pragma once

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <functional>

namespace ladovir {

// What the program remembers between runs: the place of the wedding and the shortlist.
inline QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"));
}

// Changes one setting as one step with every other copy of the program: read anew, changed by
// `change` (a null value removes it) and written back, under a lock that their changes wait
// for, so that two copies changing it at once each keep their change. Whether it reached the
// settings file.
inline bool ChangeSetting(const QString &key,
                          const std::function<QVariant(const QVariant &)> &change)
{
    const QString file = ProgramSettings().fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(file + QStringLiteral(".change"));
    // Long enough for any other copy's change; a copy that died holding it is seen as stale.
    if (!lock.tryLock(10'000))
        return false;
    QSettings settings = ProgramSettings();
    const QVariant value = change(settings.value(key));
    if (value.isNull())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Keeps one setting for the next run (a null value removes it), and says whether it reached
// the settings file.
inline bool KeepSetting(const QString &key, const QVariant &value)
{
    return ChangeSetting(key, [&value](const QVariant &) { return value; });
}

// Why a setting was not kept, for the message that says so.
inline QString SettingsNotWrittenText()
{
    return QStringLiteral("не удалось записать настройки программы в «%1»")
        .arg(ProgramSettings().fileName());
}

} // namespace ladovir

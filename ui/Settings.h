#pragma once

#include <QSettings>

namespace ladovir {

// What the program remembers between runs: the place of the wedding and the shortlist.
inline QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("ladovir"), QStringLiteral("ladovir"));
}

} // namespace ladovir

#include "HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ladovir {

std::optional<QUrl> HelpPageAddress()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const char *relative : {LADOVIR_INSTALLED_HELP, LADOVIR_BUILT_HELP}) {
        const QFileInfo page(programs.filePath(QString::fromUtf8(relative)));
        if (page.isFile())
            return QUrl::fromLocalFile(page.canonicalFilePath());
    }
    return std::nullopt;
}

} // namespace ladovir

#include "Translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace ladovir {

std::unique_ptr<QTranslator> LoadQtTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace ladovir

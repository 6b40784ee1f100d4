#pragma once

#include <memory>

class QTranslator;

namespace ladovir {

// Qt's own texts (context menus, dialogs, the command line's help) in Russian, like the rest
// of the program, whatever the system's language. Null when Qt's Russian translation is not
// installed; Qt then speaks English.
std::unique_ptr<QTranslator> LoadQtTranslations();

} // namespace ladovir

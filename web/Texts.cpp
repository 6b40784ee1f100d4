// The page's texts and palette from the core, for the site's build to put into the page.
#include "Answer.h"

#include <emscripten.h>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char *ladovir_texts()
{
    static const std::string texts = ladovir::TextsJson();
    return texts.c_str();
}

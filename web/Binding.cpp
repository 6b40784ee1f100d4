// The page's way into the core: the typed dates and year in (no year: a null pointer), the JSON
// answer out.
#include "Answer.h"

#include <emscripten.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Lives until the next call; the page copies it into a string of its own at once.
std::string Reply;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *ladovir_answer(const char *bride, const char *groom,
                                                const char *year)
{
    Reply = ladovir::AnswerForInput(
        bride, groom, year == nullptr ? std::nullopt : std::optional<std::string_view>(year));
    return Reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *ladovir_texts()
{
    Reply = ladovir::TextsJson();
    return Reply.c_str();
}
}

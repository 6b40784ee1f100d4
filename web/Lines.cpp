// The page's way into the core for its first answer: the lines, which need neither a place nor
// the Moon. What they run is the core's first part, which the page's first answer waits for;
// the build finds it by running them.
#include "Answer.h"

#include <emscripten.h>
#include <string>

namespace {

// Lives until the next call; the page copies it into a string of its own at once.
std::string Reply;

} // namespace

extern "C" {

// The answer's lines alone (LinesForInput), which need no place.
EMSCRIPTEN_KEEPALIVE const char *ladovir_lines(const char *bride, const char *groom)
{
    Reply = ladovir::LinesForInput(bride, groom);
    return Reply.c_str();
}
}

#pragma once

#include "CalcState.h"

#include <string>

namespace ladovir {

// The answer of the state's last calculation as one JSON object: the couple, their numbers,
// the heading, the working and the lines with their days; with a chosen year, that year's
// calendar as well. The command line prints it and the page renders it.
std::string AnswerJson(const CalcState &state);

// The texts around an answer that do not depend on it, as one JSON object: the window's
// introduction, the calendar's week heads, legend and notes.
std::string TextsJson();

} // namespace ladovir

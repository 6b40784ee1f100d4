#pragma once

#include "Explanation.h"

#include <vector>

namespace ladovir {

// The program's help, one text for the installed help page and the page's own section: what
// each face does, then «Как это считается» for the sample couple (the dates the fields show at
// first) in `year`, and what each fact rests on.
std::vector<ExplainedStep> HelpOf(std::chrono::year year);

inline constexpr const char *kHelpTitle = "Ладовир — справка";
// The section that the installed page follows with the command line's options.
inline constexpr const char *kCommandLineHeading = "Командная строка";

} // namespace ladovir

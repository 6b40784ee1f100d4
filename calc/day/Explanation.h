#pragma once

#include "CalcState.h"

#include <string>
#include <vector>

namespace ladovir {

// «Как это считается»: how the couple's days come about, in plain Russian and with the couple's
// own figures, then what each other fact rests on.
struct ExplainedStep
{
    std::string Heading;
    std::string Text;
};
std::vector<ExplainedStep> ExplanationOf(const CalcState &couple);

// The same as text, a heading and its paragraph a step, after the title.
std::string ExplanationText(const CalcState &couple);

inline constexpr const char *kExplanationTitle = "Как это считается";

} // namespace ladovir

#pragma once

#include <chrono>
#include <vector>

namespace ladovir {

// The four principal phases, in the order of a lunation.
enum class PrincipalPhase { New, FirstQuarter, Full, LastQuarter };

struct PhaseInstant
{
    PrincipalPhase Phase;
    std::chrono::sys_seconds When; // universal time
};

// The principal phases whose instants fall in [from, to), in time order (Meeus, chapter 49).
std::vector<PhaseInstant> PrincipalPhases(std::chrono::sys_seconds from,
                                          std::chrono::sys_seconds to);

} // namespace ladovir

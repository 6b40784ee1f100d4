#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ladovir {

// Tables kept as text, a row a line and columns separated by tabs, as tzdata's and the city
// list's are.

// Calls `visit` with each line that is neither empty nor a comment ('#'), in order, until it
// returns false.
template<typename Visit> void ForEachLine(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.front() != '#' && !visit(line))
            return;
    }
}

// The column `index` of a line, counted from 0; empty past the last.
inline std::string_view Column(std::string_view line, std::size_t index)
{
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

} // namespace ladovir

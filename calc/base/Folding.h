// Names as a person types them are compared folded, so that "Июль", "ИЮЛЬ" and "июль", or
// "Орёл" and "орел", are one name on every face.
#pragma once

#include <string>
#include <string_view>

namespace ladovir {

// The next code point of UTF-8 text, taken off its front; a byte that begins no sequence
// stands for itself.
inline char32_t TakeCodePoint(std::string_view &text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    text.remove_prefix(length);
    return point;
}

// A name as it is compared: in lower case, "е" for "ё", a space for a hyphen, and without
// the spaces around it.
inline std::u32string Folded(std::string_view text)
{
    std::u32string folded;
    while (!text.empty()) {
        char32_t point = TakeCodePoint(text);
        if (point >= U'A' && point <= U'Z')
            point += U'a' - U'A';
        else if (point >= U'А' && point <= U'Я')
            point += U'а' - U'А';
        else if (point >= U'Ѐ' && point <= U'Џ')
            point += U'ѐ' - U'Ѐ';
        if (point == U'ё')
            point = U'е';
        if (point == U'-')
            point = U' ';
        folded += point;
    }
    const std::size_t first = folded.find_first_not_of(U' ');
    if (first == std::u32string::npos)
        return {};
    return folded.substr(first, folded.find_last_not_of(U' ') - first + 1);
}

} // namespace ladovir

#include "Json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <utility>

namespace ladovir {

namespace {

// The shortest digits that read back as the same number, set out as nlohmann-json sets them
// out (a whole number with ".0"); what is no number is null.
std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return "null";
    std::array<char, 64> digits {};
    const char *end
        = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// The length of the UTF-8 sequence that begins `text`, or 0 where none does.
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xbf;
    if (first < 0x80)
        return 1;
    if (first >= 0xc2 && first <= 0xdf)
        length = 2;
    else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        low = first == 0xe0 ? 0xa0 : 0x80;
        high = first == 0xed ? 0x9f : 0xbf;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        low = first == 0xf0 ? 0x90 : 0x80;
        high = first == 0xf4 ? 0x8f : 0xbf;
    } else
        return 0;
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

// A string as JSON writes it: quotes, backslashes and control characters escaped, the rest
// as it is, and a byte that begins no UTF-8 character as U+FFFD rather than passed on broken.
void WriteString(std::string &out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = SequenceLength(text);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (length == 0)
                out += "\xef\xbf\xbd";
            else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr std::string_view kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[static_cast<std::size_t>(c >> 4)];
                out += kHex[static_cast<std::size_t>(c & 0xf)];
            } else
                out.append(text.substr(0, length));
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    out += '"';
}

} // namespace

Json::Json(double value) : Text_(NumberText(value)) { }

Json::Json(const std::vector<std::string> &texts) : Kind_(Kind::Array)
{
    Items_.assign(texts.begin(), texts.end());
}

Json::Json(std::initializer_list<Json> values) : Items_(values)
{
    const bool pairs = std::all_of(values.begin(), values.end(),
                                   [](const Json &value) { return value.IsPair(); });
    Kind_ = pairs ? Kind::Object : Kind::Array;
}

Json Json::array(std::initializer_list<Json> values)
{
    Json made;
    made.Kind_ = Kind::Array;
    made.Items_ = values;
    return made;
}

Json Json::object()
{
    Json made;
    made.Kind_ = Kind::Object;
    return made;
}

bool Json::IsPair() const
{
    return Kind_ == Kind::Array && Items_.size() == 2 && Items_.front().Kind_ == Kind::String;
}

Json &Json::operator[](std::string_view name)
{
    if (Kind_ != Kind::Object)
        *this = object();
    for (Json &member : Items_)
        if (member.Items_.front().Text_ == name)
            return member.Items_.back();
    Items_.push_back(array({name, nullptr}));
    return Items_.back().Items_.back();
}

void Json::push_back(Json value)
{
    if (Kind_ == Kind::Literal)
        Kind_ = Kind::Array;
    Items_.push_back(std::move(value));
}

void Json::WriteTo(std::string &out) const
{
    switch (Kind_) {
    case Kind::Literal:
        out += Text_;
        return;
    case Kind::String:
        WriteString(out, Text_);
        return;
    case Kind::Array:
    case Kind::Object:
        break;
    }
    const bool object = Kind_ == Kind::Object;
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < Items_.size(); ++i) {
        if (i > 0)
            out += ',';
        if (object) {
            WriteString(out, Items_[i].Items_.front().Text_);
            out += ':';
            Items_[i].Items_.back().WriteTo(out);
        } else
            Items_[i].WriteTo(out);
    }
    out += object ? '}' : ']';
}

std::string Json::dump() const
{
    std::string out;
    WriteTo(out);
    return out;
}

} // namespace ladovir

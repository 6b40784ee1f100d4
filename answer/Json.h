#pragma once

// The answers' JSON, written as they are built: a value made of braced lists as one writes JSON
// itself, members kept in the order given, and written compactly with the text left as UTF-8,
// as nlohmann-json writes it. A braced list whose every element is a pair of a name and a value
// is an object, any other an array; Json::array() makes an array of pairs. The command line and
// the page write with this alone, so that their answers agree to the byte; it is nlohmann-json's
// writing without the rest of that library, which the page would download.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ladovir {

class Json
{
public:
    Json() = default;
    Json(std::nullptr_t) { }
    Json(bool value) : Text_(value ? "true" : "false") { }
    template<std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) Json(Number value)
        : Text_(std::to_string(value))
    { }
    Json(double value);
    Json(const char *text) : Json(std::string_view(text)) { }
    Json(const std::string &text) : Json(std::string_view(text)) { }
    Json(std::string_view text) : Kind_(Kind::String), Text_(text) { }
    Json(const std::vector<std::string> &texts);
    Json(std::initializer_list<Json> values);

    static Json array(std::initializer_list<Json> values = {});
    static Json object();

    // An object's member by its name, added at its end where there is none.
    Json &operator[](std::string_view name);
    void push_back(Json value);
    bool empty() const { return Items_.empty(); }

    std::string dump() const;

private:
    enum class Kind { Literal, String, Array, Object };
    void WriteTo(std::string &out) const;
    bool IsPair() const;

    Kind Kind_ = Kind::Literal;
    // A literal's text (null, true, false or a number) or a string's.
    std::string Text_ = "null";
    // An array's values, or an object's members, each the pair of its name and its value.
    std::vector<Json> Items_;
};

} // namespace ladovir

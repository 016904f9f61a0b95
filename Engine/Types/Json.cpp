#include "Engine/Types/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "Engine/Core/Format.h"

namespace Engine {
namespace {

using Library = nlohmann::ordered_json;

double ShortestDouble(float number) {
    const std::string digits = ToText(number);
    double shortest = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    return shortest;
}

/// Walks the text for the parser and leaves in `reached` how far it has read.
class Cursor {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Cursor(const char* at, std::size_t* reached) : at(at), reached(reached) {}

    reference operator*() const { return *at; }
    Cursor& operator++() {
        ++at;
        ++*reached;
        return *this;
    }
    bool operator==(const Cursor& other) const { return at == other.at; }

private:
    const char* at;
    std::size_t* reached;
};

/// "line 3, column 7" for the character at `offset`.
std::string PlaceOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return Format("line {0}, column {1}", std::ranges::count(before, '\n') + 1, before.size() - before.rfind('\n'));
}

/// Builds a `Json` from the parser's notices, without recursion.
class Builder final : public Library::json_sax_t {
public:
    Builder(std::string_view text, std::vector<std::string>* repeatedKeys) : text(text), repeatedKeys(repeatedKeys) {}

    /// How much of the text the parser has read.
    std::size_t reached = 0;

    Json result;

    bool null() override { return Add(Json()); }
    bool boolean(bool flag) override { return Add(Json(flag)); }
    bool number_integer(std::int64_t number) override { return Add(Json(number)); }
    bool number_float(double number, const std::string&) override { return Add(Json(number)); }
    bool string(std::string& value) override { return Add(Json(std::move(value))); }
    bool binary(Library::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t number) override {
        const bool fits = number <= std::numeric_limits<std::int64_t>::max();
        return Add(fits ? Json(static_cast<std::int64_t>(number)) : Json(static_cast<double>(number)));
    }

    bool key(std::string& name) override {
        Container& object = open.back();
        if (repeatedKeys && !object.keys.insert(name).second)
            repeatedKeys->push_back(
                Format("{0}: the key '{1}' is written twice in one object", PlaceOf(text, KeyStart()), name));
        object.members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Library::exception& error) override {
        // The library says "[id] where - what; last read: 'quoted text'". Only the "what" is kept.
        std::string_view what = error.what();
        const std::size_t dash = what.find(" - ");
        what = dash == std::string_view::npos ? "the number is too large" : what.substr(dash + 3);
        throw JsonError(Format("{0}: {1}", PlaceOf(text, position > 0 ? position - 1 : 0),
                               what.substr(0, what.find("; last read"))));
    }

private:
    static constexpr std::size_t kDeepest = 200;

    struct Container {
        bool isObject = false;
        Json::Object members;
        Json::Array items;
        std::unordered_set<std::string> keys; ///< Only where repeated keys are looked for.
    };

    /// Where the key just read begins: its opening quote, the last one before its closing quote that no
    /// backslash escapes.
    std::size_t KeyStart() const {
        std::size_t quote = reached > 0 ? reached - 1 : 0;
        while (quote > 0) {
            quote = text.rfind('"', quote - 1);
            if (quote == std::string_view::npos) return 0;
            std::size_t backslashes = 0;
            while (quote > backslashes && text[quote - backslashes - 1] == '\\') ++backslashes;
            if (backslashes % 2 == 0) return quote;
        }
        return 0;
    }

    bool Add(Json value) {
        if (open.empty()) result = std::move(value);
        else if (open.back().isObject) open.back().members.back().second = std::move(value);
        else open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        if (open.size() == kDeepest) throw JsonError(Format("top level: nested more than {0} deep", kDeepest));
        open.push_back({isObject, {}, {}});
        return true;
    }

    bool Close() {
        Container done = std::move(open.back());
        open.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::string_view text;
    std::vector<std::string>* repeatedKeys;
    std::vector<Container> open;
};

Library ToLibrary(const Json& json) {
    if (const auto* flag = json.As<bool>()) return *flag;
    if (const auto* whole = json.As<std::int64_t>()) return *whole;
    if (const auto* real = json.As<double>()) return std::isfinite(*real) ? *real : 0.0;
    if (const auto* text = json.As<std::string>()) return *text;
    if (const auto* items = json.As<Json::Array>()) {
        Library array = Library::array();
        for (const Json& item : *items) array.push_back(ToLibrary(item));
        return array;
    }
    if (const auto* members = json.As<Json::Object>()) {
        Library object = Library::object();
        for (const auto& [key, member] : *members) object[key] = ToLibrary(member);
        return object;
    }
    return nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(ShortestDouble(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, std::vector<std::string>* repeatedKeys) {
    Builder builder(text, repeatedKeys);
    Library::sax_parse(Cursor(text.data(), &builder.reached), Cursor(text.data() + text.size(), &builder.reached),
                       &builder);
    return std::move(builder.result);
}

std::string Json::Dump(JsonStyle style) const {
    return ToLibrary(*this).dump(style == JsonStyle::Pretty ? 4 : -1, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = As<Object>();
    if (!members) return nullptr;
    const auto found = std::ranges::find(*members, key, &Object::value_type::first);
    return found == members->end() ? nullptr : &found->second;
}

std::string_view Json::KindName() const {
    constexpr std::string_view kNames[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "an object"};
    return kNames[value.index()];
}

} // namespace Engine

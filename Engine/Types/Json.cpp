#include "Engine/Types/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

/// Builds a `Json` from the parser's notices, without recursion.
class Builder final : public Library::json_sax_t {
public:
    explicit Builder(std::string_view text) : text(text) {}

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
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Library::exception& error) override {
        const std::string_view read = text.substr(0, position > 0 ? position - 1 : 0);
        const auto line = std::ranges::count(read, '\n') + 1;
        const std::size_t column = read.size() - read.rfind('\n');

        // The library says "[id] where - what; last read: 'quoted text'". Only the "what" is kept.
        std::string_view what = error.what();
        const std::size_t dash = what.find(" - ");
        what = dash == std::string_view::npos ? "the number is too large" : what.substr(dash + 3);
        throw JsonError(Format("line {0}, column {1}: {2}", line, column, what.substr(0, what.find("; last read"))));
    }

private:
    static constexpr std::size_t kDeepest = 200;

    struct Container {
        bool isObject = false;
        Json::Object members;
        Json::Array items;
    };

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

Json Json::Parse(std::string_view text) {
    Builder builder(text);
    Library::sax_parse(text, &builder);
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

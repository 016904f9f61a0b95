#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class JsonStyle { Compact, Pretty };

/// Its message reads "line 3, column 7: what is wrong", and never quotes the text, which may be secret.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    explicit Json(bool flag);
    explicit Json(std::int64_t number);
    explicit Json(float number); ///< Keeps the shortest digits: 0.1f is written 0.1.
    explicit Json(double number);
    explicit Json(std::string text);
    explicit Json(const char* text) : Json(std::string(text)) {}
    explicit Json(Array items);
    explicit Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`; also for invalid UTF-8 and for nesting deeper than any sane file has. A key written
    /// twice in one object gives two members, of which a reader that goes through them in order keeps the
    /// later; where `repeatedKeys` is given, each such key is listed there as "line 3, column 7: the key 'x' is
    /// written twice in one object".
    static Json Parse(std::string_view text, std::vector<std::string>* repeatedKeys = nullptr);

    /// Never depends on the locale. A number that is not finite is written as 0.
    std::string Dump(JsonStyle style = JsonStyle::Compact) const;

    bool IsNull() const { return value.index() == 0; }

    /// Null unless this is a `bool`, `std::int64_t`, `double`, `std::string`, `Array` or `Object`, as asked.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// Null unless this is an object with that member.
    const Json* Find(std::string_view key) const;

    /// For messages: "a number", "a list".
    std::string_view KindName() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace Engine

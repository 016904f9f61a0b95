/*
 * Converts plain values, enum members and object references from JSON, and plain values back to
 * it, reporting misfits to the `Reader`. `PlainCodec` only forwards to the `ReadPlain` and
 * `WritePlain` overloads, which the value's type selects. Vectors, colors and rotations go through
 * the shared list helpers, and a `Value` takes its type from the JSON it is read from.
 */
#include "Engine/Types/Codecs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Core/Text.h"

namespace Engine {
namespace {

template <std::floating_point Real>
void ReadPlain(Real& value, const Json& json, Reader& reader) {
    // JSON keeps whole numbers apart from real ones, so this lets a 3 stand where 3.0 is meant.
    if (const auto* whole = json.As<std::int64_t>()) return void(value = static_cast<Real>(*whole));
    const auto* real = reader.Expect<double>(json, "a number");
    if (!real) return;
    // Converting a finite double outside the range of `Real` is undefined, so 1e39 is refused for
    // a float, whose limit is about 3.4e38. Infinity passes, as a float can hold it.
    if (std::abs(*real) > std::numeric_limits<Real>::max() && std::isfinite(*real))
        reader.Fail("the number is too large");
    else value = static_cast<Real>(*real);
}

template <OneOf<int, std::int64_t> Whole>
void ReadPlain(Whole& value, const Json& json, Reader& reader) {
    const auto* whole = reader.Expect<std::int64_t>(json, "a whole number");
    if (!whole) return;
    // 3000000000 fits `std::int64_t` but not a 32-bit `int`, where it is reported and `value`
    // keeps what it had.
    if (std::in_range<Whole>(*whole)) value = static_cast<Whole>(*whole);
    else reader.Fail("the number is too large");
}

void ReadPlain(bool& value, const Json& json, Reader& reader) {
    if (const auto* flag = reader.Expect<bool>(json, "true or false")) value = *flag;
}

void ReadPlain(std::string& value, const Json& json, Reader& reader) {
    if (const auto* text = reader.Expect<std::string>(json, "a text")) value = *text;
}

// Numbers between `least` and the full count may be left out at the end, and their targets then
// keep their values. A list of the wrong length changes none of them.
void ReadNumbers(std::initializer_list<float*> numbers, std::size_t least, const Json& json, Reader& reader) {
    const auto* items = json.As<Json::Array>();
    if (!items || items->size() < least || items->size() > numbers.size())
        return reader.Fail("expected a list of {0} numbers", numbers.size());
    for (std::size_t i = 0; i < items->size(); ++i) ReadPlain(*numbers.begin()[i], (*items)[i], reader);
}

void ReadPlain(Vec2& value, const Json& json, Reader& reader) { ReadNumbers({&value.x, &value.y}, 2, json, reader); }

void ReadPlain(Vec3& value, const Json& json, Reader& reader) {
    ReadNumbers({&value.x, &value.y, &value.z}, 3, json, reader);
}

void ReadPlain(Color& value, const Json& json, Reader& reader) {
    // Set before reading, so that [1, 0, 0] comes out opaque; a fourth number overwrites it.
    value.a = 1;
    ReadNumbers({&value.r, &value.g, &value.b, &value.a}, 3, json, reader);
}

void ReadPlain(Quat& value, const Json& json, Reader& reader) {
    // Starts at zero and is converted even after a problem, so a list of the wrong length still
    // sets `value`, to the rotation for zero angles.
    Vec3 degrees{};
    ReadPlain(degrees, json, reader);
    value = Euler(degrees);
}

template <class T>
Value ReadAs(const Json& json, Reader& reader) {
    T value{};
    ReadPlain(value, json, reader);
    return value;
}

// The JSON's own type decides: 3 becomes an int and 3.5 a float, and a whole number beyond the
// range of `int` is reported. Lists and objects reach the last branch and fail there as not being
// a text.
void ReadPlain(Value& value, const Json& json, Reader& reader) {
    if (json.IsNull()) value = {};
    else if (json.As<bool>()) value = ReadAs<bool>(json, reader);
    else if (json.As<std::int64_t>()) value = ReadAs<int>(json, reader);
    else if (json.As<double>()) value = ReadAs<float>(json, reader);
    else value = ReadAs<std::string>(json, reader);
}

Json WriteNumbers(std::initializer_list<float> numbers) { return Json(Json::Array(numbers.begin(), numbers.end())); }

// The fallback for types that `Json` takes directly. The overloads below are not templates, so
// they win for their own types.
template <class T>
Json WritePlain(const T& value) {
    return Json(value);
}

Json WritePlain(int value) { return Json(std::int64_t{value}); }
Json WritePlain(Vec2 value) { return WriteNumbers({value.x, value.y}); }
Json WritePlain(Vec3 value) { return WriteNumbers({value.x, value.y, value.z}); }
// Several sets of angles describe the same rotation, so the numbers written may differ from those
// once read.
Json WritePlain(Quat value) { return WritePlain(EulerAngles(value)); }
Json WritePlain(Color value) { return WriteNumbers({value.r, value.g, value.b, value.a}); }

Json WritePlain(const Value& value) {
    if (const auto* flag = value.As<bool>()) return Json(*flag);
    if (const auto* whole = value.As<int>()) return WritePlain(*whole);
    if (const auto* real = value.As<float>()) return Json(*real);
    // An empty value becomes null, which reads back as empty. Anything that is not a bool, int or
    // float is written as text and comes back as one.
    return value.HasValue() ? Json(value.ToText()) : Json();
}

} // namespace

template <class T>
std::string PlainCodec<T>::Name() {
    // Must come before the integral test, which `bool` passes as well.
    if (std::same_as<T, bool>) return "bool";
    if (std::integral<T>) return "int";
    if (std::floating_point<T>) return "float";
    if (std::same_as<T, std::string>) return "text";
    if (std::same_as<T, Vec2>) return "[x, y]";
    if (std::same_as<T, Vec3>) return "[x, y, z]";
    if (std::same_as<T, Quat>) return "[x, y, z] in degrees";
    if (std::same_as<T, Color>) return "[r, g, b, a]";
    return "any value";
}

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, Reader& reader) {
    ReadPlain(value, json, reader);
}

template <class T>
Json PlainCodec<T>::Write(const T& value, Audience) {
    return WritePlain(value);
}

std::string Detail::EnumKindName(const std::type_info& type, std::span<const std::string_view> members) {
    return SimpleNameOf(type) + " (" + Join({members.begin(), members.end()}, " | ") + ")";
}

// The result is the position in `members`, so the third name gives 2; the names must therefore be
// listed in the order of their values.
std::optional<int> Detail::ReadEnum(std::span<const std::string_view> members, const Json& json, Reader& reader) {
    const auto* name = reader.Expect<std::string>(json, "a member's name");
    if (!name) return std::nullopt;
    const auto found = std::ranges::find(members, *name);
    if (found != members.end()) return static_cast<int>(found - members.begin());

    const std::vector<std::string> names(members.begin(), members.end());
    const std::string hint = DidYouMean(*name, names);
    reader.Fail("unknown member '{0}'{1}", *name, hint.empty() ? " (one of " + Join(names, ", ") + ")" : hint);
    return std::nullopt;
}

Described* Detail::ReadReference(const Json& json, const std::type_info& type, bool (*fits)(Described*),
                                 Reader& reader) {
    // Null is a valid reference to nothing and is not reported, whereas JSON of another wrong type
    // is.
    const auto* path = json.IsNull() ? nullptr : reader.Expect<std::string>(json, "the path of an object");
    if (!path) return nullptr;
    const std::vector<Described*> targets = reader.FindTargets(*path);
    const auto found = std::ranges::find_if(targets, fits);
    if (found != targets.end()) return *found;
    // When the path yields no targets at all, this function adds no report of its own.
    if (!targets.empty()) reader.Fail("'{0}' has no {1}", *path, SimpleNameOf(type));
    return nullptr;
}

// The members of `PlainCodec` are defined in this source file, so a type used elsewhere needs its
// line here to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Value>;

template const Kind& KindOf<bool>();
template const Kind& KindOf<int>();
template const Kind& KindOf<float>();
template const Kind& KindOf<std::string>();
template const Kind& KindOf<Vec3>();
template const Kind& KindOf<Color>();
template const Kind& KindOf<Event<>>();
template const Kind& KindOf<Event<int>>();
template const Kind& KindOf<Event<std::string>>();
template const Kind& KindOf<std::vector<std::string>>();

} // namespace Engine

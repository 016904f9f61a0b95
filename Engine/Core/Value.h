#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/Format.h"

namespace Engine {

class Value;

/// The run-time identity of what a `Value` holds. There is one per type, so addresses compare.
class ValueType {
public:
    template <class T>
    static const ValueType& Of() {
        static const ValueType type(std::type_identity<T>{});
        return type;
    }

    const std::string& Name() const { return name; }
    const std::string& ToText() const { return name; }

    /// Whether `value` is of this type, or of a class derived from it.
    bool Accepts(const Value& value) const { return Cast(value) != nullptr; }

private:
    friend class Value;

    using Thrower = void (*)(const void* value);

    // Only a handler can tell whether a type known at run time derives from one known here, so a value
    // throws its own address, and the type that is asked about tries to catch it.
    template <class T>
    explicit ValueType(std::type_identity<T>)
        : name(std::same_as<T, std::string> ? "string" : SimpleNameOf(typeid(T))),
          toText([](const void* value, std::string_view style) {
              return Engine::ToText(*static_cast<const T*>(value), style);
          }) {
        if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
            // NOLINTBEGIN(misc-throw-by-value-catch-by-reference)
            throwAddress = [](const void* value) { throw static_cast<const T*>(value); };
            catchAddress = [](Thrower thrower, const void* value) -> const void* {
                try {
                    thrower(value);
                } catch (const T* base) {
                    return base;
                } catch (const void*) {
                }
                return nullptr;
            };
            // NOLINTEND(misc-throw-by-value-catch-by-reference)
        }
    }

    const void* Cast(const Value& value) const;

    std::string name;
    std::string (*toText)(const void* value, std::string_view style);
    Thrower throwAddress = nullptr;
    const void* (*catchAddress)(Thrower thrower, const void* value) = nullptr;
};

/// A value of any kind, or nothing. It is stored unchanged and never converted: an `int` does not read
/// as a `float`. Copies share the value, which is immutable.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, Value>) Value(T value)
        : held(std::make_shared<const T>(std::move(value))), type(&ValueType::Of<T>()) {}

    bool HasValue() const { return held != nullptr; }

    /// Null when there is no value.
    const ValueType* GetType() const { return held ? type : nullptr; }

    /// Null unless the value is a `T` or derives from it.
    template <class T>
    const T* As() const {
        return static_cast<const T*>(ValueType::Of<T>().Cast(*this));
    }

    template <class T>
    T Or(T fallback) const {
        const T* value = As<T>();
        return value ? *value : std::move(fallback);
    }

    /// Empty when there is no value.
    std::string ToText(std::string_view style = {}) const { return held ? type->toText(held.get(), style) : ""; }

private:
    friend class ValueType;

    std::shared_ptr<const void> held;
    const ValueType* type = nullptr;
};

inline const void* ValueType::Cast(const Value& value) const {
    if (!value.held || value.type == this) return value.held.get();
    return catchAddress && value.type->throwAddress ? catchAddress(value.type->throwAddress, value.held.get())
                                                    : nullptr;
}

} // namespace Engine

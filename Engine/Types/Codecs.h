#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Value.h"
#include "Engine/Types/BoundCall.h"
#include "Engine/Types/TypeInfo.h"

// The types that a table can hold, each with the way a file writes it.
namespace Engine {

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

template <class T>
const Kind& KindOf();

template <class T>
concept HasTable = requires(Type<T>& type) {
    T::Describe(type);
};

/// The fallback: a type that can be shown to a person, but that no file can express.
template <class T>
struct Codec {
    static constexpr bool kOpaque = true;

    static std::string Name() { return SimpleNameOf(typeid(T)); }
    static void Read(T&, const Json&, Reader& reader) { reader.Fail("a file cannot give a {0}", Name()); }
    static Json Write(const T& value, Audience) { return Json(ToText(value)); }
};

template <class T>
concept Expressible = !requires {
    Codec<T>::kOpaque;
};

template <class T>
void Relink([[maybe_unused]] T& value, [[maybe_unused]] const Counterparts& counterparts) {
    if constexpr (requires { Codec<T>::Relink(value, counterparts); }) Codec<T>::Relink(value, counterparts);
}

template <class T, class... List>
concept OneOf = (std::same_as<T, List> || ...);

/// Rotations are Euler angles, and a colour's alpha may be left out. Defined in `Codecs.cpp`.
template <class T>
struct PlainCodec {
    static std::string Name();
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value, Audience audience);
};

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Quat, Color, Value> T>
struct Codec<T> : PlainCodec<T> {};

template <>
struct Codec<DateTime> {
    static constexpr bool kUnstored = true;

    static std::string Name() { return "date-time"; }
    static void Read(DateTime&, const Json&, Reader& reader) { reader.Fail("a file cannot give a date-time"); }
    static Json Write(const DateTime& value, Audience) { return Json(value.ToIso()); }
};

namespace Detail {

std::string EnumKindName(const std::type_info& type, std::span<const std::string_view> members);
std::optional<int> ReadEnum(std::span<const std::string_view> members, const Json& json, Reader& reader);

/// The first of the object named by `json` and its components that `fits`. Null stands for none.
Described* ReadReference(const Json& json, const std::type_info& type, bool (*fits)(Described*), Reader& reader);

} // namespace Detail

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static std::string Name() { return Detail::EnumKindName(typeid(T), EnumNames<T>()); }
    static Json Write(T value, Audience) { return Json(EnumName(value)); }

    static void Read(T& value, const Json& json, Reader& reader) {
        if (const auto number = Detail::ReadEnum(EnumNames<T>(), json, reader)) value = static_cast<T>(*number);
    }
};

template <HasTable T>
struct Codec<T> {
    static std::string Name() { return SimpleNameOf(typeid(T)); }
    static const TypeInfo* Record() { return &TypeOf<T>(); }
    static void Read(T& value, const Json& json, Reader& reader) { TypeOf<T>().Read(&value, json, reader); }
    static Json Write(const T& value, Audience audience) { return TypeOf<T>().Write(&value, audience); }
    static void Relink(T& value, const Counterparts& counterparts) { TypeOf<T>().Relink(&value, counterparts); }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static const TypeInfo* Record() { return KindOf<T>().Record(); }

    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        const auto* items = reader.Expect<Json::Array>(json, "a list");
        list.clear();
        for (std::size_t i = 0; items && i < items->size(); ++i) {
            const Reader::Scope scope(reader, i);
            T item{};
            Codec<T>::Read(item, (*items)[i], reader);
            list.push_back(std::move(item));
        }
    }

    static Json Write(const std::vector<T>& list, Audience audience) {
        Json::Array items;
        for (const T& item : list) items.push_back(Codec<T>::Write(item, audience));
        return Json(std::move(items));
    }

    static void Relink(std::vector<T>& list, const Counterparts& counterparts) {
        for (auto&& item : list) Engine::Relink(item, counterparts);
    }
};

template <class T>
struct Codec<OrderedMap<T>> {
    static constexpr bool kUnstored = true;

    static std::string Name() { return "map of " + Codec<T>::Name(); }

    static void Read(OrderedMap<T>& map, const Json& json, Reader& reader) {
        const auto* members = reader.Expect<Json::Object>(json, "an object");
        if (!members) return;
        // A value that cannot be read leaves no entry, not an empty one that passes for what was stored.
        for (const auto& [key, member] : *members) {
            const Reader::Scope scope(reader, key);
            const std::size_t problemsBefore = reader.ProblemCount();
            T value{};
            Codec<T>::Read(value, member, reader);
            if (reader.ProblemCount() == problemsBefore) map[key] = std::move(value);
        }
    }

    static Json Write(const OrderedMap<T>& map, Audience audience) {
        Json::Object members;
        for (const auto& [key, value] : map) members.emplace_back(key, Codec<T>::Write(value, audience));
        return Json(std::move(members));
    }

    static void Relink(OrderedMap<T>& map, const Counterparts& counterparts) {
        for (const std::string& key : map.Keys()) Engine::Relink(map[key], counterparts);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::string Name() { return Codec<T>::Name() + " or null"; }
    static const TypeInfo* Record() { return KindOf<T>().Record(); }

    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) value.reset();
        else Codec<T>::Read(value.emplace(), json, reader);
    }

    static Json Write(const std::optional<T>& value, Audience audience) {
        return value ? Codec<T>::Write(*value, audience) : Json();
    }

    static void Relink(std::optional<T>& value, const Counterparts& counterparts) {
        if (value) Engine::Relink(*value, counterparts);
    }
};

/// An asset is given by its path or written in place; a record is always written in place. An asset
/// that is not JSON, such as a picture, has `static std::shared_ptr<T> Open(path, reader)`.
template <class Pointee>
struct Codec<std::shared_ptr<Pointee>> {
    using T = std::remove_const_t<Pointee>;
    static constexpr bool kIsAsset = std::derived_from<T, Asset>;

    static std::string Name() { return SimpleNameOf(typeid(T)); }
    static const TypeInfo* Record() { return kIsAsset ? nullptr : KindOf<T>().Record(); }

    static void Read(std::shared_ptr<Pointee>& value, const Json& json, Reader& reader) {
        value = nullptr;
        if (json.IsNull()) return;
        if constexpr (kIsAsset) {
            if (const auto* path = json.As<std::string>()) return void(value = Open(*path, reader));
        }
        if constexpr (HasTable<T> && std::default_initializable<T>) {
            auto made = std::make_shared<T>();
            Codec<T>::Read(*made, json, reader);
            value = std::move(made);
        } else {
            reader.Fail("expected the path of a {0}, found {1}", Name(), json.KindName());
        }
    }

    static Json Write(const std::shared_ptr<Pointee>& value, Audience audience) {
        if (!value) return {};
        if constexpr (kIsAsset) {
            if (!value->assetPath.empty()) return Json(value->assetPath);
        }
        return Codec<T>::Write(*value, audience);
    }

    /// A copy shares the original's assets, and has records of its own.
    static void Relink(std::shared_ptr<Pointee>& value,
                       const Counterparts& counterparts) requires(!kIsAsset && std::copy_constructible<T>) {
        if (!value) return;
        auto copy = std::make_shared<T>(*value);
        Engine::Relink(*copy, counterparts);
        value = std::move(copy);
    }

private:
    static std::shared_ptr<T> Open(const std::string& path, Reader& reader) {
        if constexpr (requires { T::Open(path, reader); }) {
            return T::Open(path, reader);
        } else {
            const std::shared_ptr<Asset> asset = reader.FindAsset(path);
            auto typed = std::dynamic_pointer_cast<T>(asset);
            if (asset && !typed) reader.Fail("'{0}' is not a {1}", path, Name());
            return typed;
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return SimpleNameOf(typeid(T)); }
    static Json Write(const Ref<T>& value, Audience) { return value ? Json(value->Path()) : Json(); }

    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        const auto fits = [](Described* target) { return dynamic_cast<T*>(target) != nullptr; };
        value = dynamic_cast<T*>(Detail::ReadReference(json, typeid(T), fits, reader));
    }

    static void Relink(Ref<T>& value, const Counterparts& counterparts) {
        const auto counterpart = counterparts.find(value.Get());
        if (counterpart != counterparts.end()) value = dynamic_cast<T*>(counterpart->second);
    }

    static Described* Target(const Ref<T>& value) requires std::convertible_to<T*, Described*> { return value.Get(); }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static Json Write(const EventBase& event, Audience) { return WriteListeners(event); }
    static void Relink(EventBase& event, const Counterparts& counterparts) { RelinkListeners(event, counterparts); }

    static std::string Name() {
        std::string name = "event";
        ((name += (name == "event" ? " with " : " and ") + Codec<Args>::Name()), ...);
        return name;
    }

    static void Read(EventBase& event, const Json& json, Reader& reader) {
        const std::array<const Kind*, sizeof...(Args)> offered{&KindOf<Args>()...};
        ReadListeners(event, offered, json, reader);
    }
};

namespace Detail {

template <class T>
class KindFor final : public Kind {
    std::string Name() const override { return Codec<T>::Name(); }
    bool IsStored() const override {
        return !requires { Codec<T>::kUnstored; };
    }
    void Read(void* value, const Json& json, Reader& reader) const override { Codec<T>::Read(Of(value), json, reader); }
    Json Write(const void* value, Audience audience) const override { return Codec<T>::Write(Of(value), audience); }
    void Relink(void* value, const Counterparts& counterparts) const override {
        Engine::Relink(Of(value), counterparts);
    }

    std::shared_ptr<void> New() const override {
        if constexpr (std::default_initializable<T>) return std::make_shared<T>();
        else return nullptr;
    }

    void Assign([[maybe_unused]] void* to, [[maybe_unused]] const void* from) const override {
        if constexpr (std::is_copy_assignable_v<T>) Of(to) = Of(from);
    }

    const TypeInfo* Record() const override {
        if constexpr (requires { Codec<T>::Record(); }) return Codec<T>::Record();
        else return nullptr;
    }

    Described* Target([[maybe_unused]] const void* value) const override {
        if constexpr (requires { Codec<T>::Target(Of(value)); }) return Codec<T>::Target(Of(value));
        else return nullptr;
    }

    const EventBase* AsEvent([[maybe_unused]] const void* value) const override {
        if constexpr (std::derived_from<T, EventBase>) return &Of(value);
        else return nullptr;
    }

    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

} // namespace Detail

template <class T>
const Kind& KindOf() {
    static constexpr Detail::KindFor<T> kind;
    return kind;
}

// Nearly every table has these, so they are compiled once.
extern template const Kind& KindOf<bool>();
extern template const Kind& KindOf<int>();
extern template const Kind& KindOf<float>();
extern template const Kind& KindOf<std::string>();
extern template const Kind& KindOf<Vec3>();
extern template const Kind& KindOf<Color>();
extern template const Kind& KindOf<Event<>>();
extern template const Kind& KindOf<Event<int>>();
extern template const Kind& KindOf<Event<std::string>>();
extern template const Kind& KindOf<std::vector<std::string>>();

} // namespace Engine

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Types/Codecs.h"
#include "Engine/Types/TypeInfo.h"

namespace Engine {

class Component;

namespace Detail {

/// How a table keeps what a function takes or gives: views as texts, pointers as references.
template <class T>
struct Keep : std::type_identity<T> {};
template <>
struct Keep<std::string_view> : std::type_identity<std::string> {};
template <>
struct Keep<const char*> : std::type_identity<std::string> {};
template <std::derived_from<Described> T>
struct Keep<T*> : std::type_identity<Ref<std::remove_const_t<T>>> {};

template <class T>
using Kept = typename Keep<std::decay_t<T>>::type;

template <class T>
Json WriteResult(const T& value) {
    if constexpr (std::is_pointer_v<T>) return value ? WriteResult(*value) : Json();
    else if constexpr (std::derived_from<T, Described>) return Json(value.Path());
    else if constexpr (std::same_as<T, std::string_view>) return Json(std::string(value));
    else return KindOf<T>().Write(&value, Audience::Person);
}

template <class T>
const Kind* ResultKind() {
    using Plain = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
    if constexpr (std::is_void_v<Plain>) return nullptr;
    else if constexpr (std::derived_from<Plain, Described>) return &KindOf<Ref<Plain>>();
    else return &KindOf<Kept<Plain>>();
}

template <class... Parameters>
struct ParameterList {};

template <class R, class C, class... P, bool NoThrow>
ParameterList<P...> ParametersOf(R (C::*)(P...) noexcept(NoThrow));
template <class R, class C, class... P, bool NoThrow>
ParameterList<P...> ParametersOf(R (C::*)(P...) const noexcept(NoThrow));
template <class R, class Self, class... P>
ParameterList<P...> ParametersOf(R (*)(Self&, P...));

} // namespace Detail

/// The table that `static void Describe(Engine::Type<T>& type)` fills in. It drives loading, copying,
/// JSON, authored listeners, editor commands, scripts and `orv describe`.
///
/// Wherever a function is asked for, give a member function, or, to pick an overload, a lambda without
/// captures whose first parameter is the instance.
template <class T>
class Type final : public TypeInfo {
public:
    /// Takes over the members of a base class's table.
    template <class Base>
    void Include() {
        AddBase(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    }

    /// The heading of the fields that follow.
    void Group(std::string_view heading) { currentGroup = heading; }

    /// Something that a designer sets, or that a record stores.
    template <class F, class Owner>
    FieldInfo& Field(std::string_view member, F Owner::*pointer) {
        static_assert(Expressible<F>, "a file cannot express this type; a record needs its own Describe");
        return AddField(fields, member, ErasedPointer(static_cast<F T::*>(pointer)), KindOf<F>(), &Locate<F>);
    }

    /// Private run-time state that tools may read by name. It is neither loaded nor copied.
    template <class F, class Owner>
    void State(std::string_view member, F Owner::*pointer) {
        AddField(state, member, ErasedPointer(static_cast<F T::*>(pointer)), KindOf<F>(), &Locate<F>);
    }

    template <class Function>
    void Property(std::string_view member, Function getter) {
        AddFunction(properties, member, getter);
    }

    /// Overloads are listed under one name.
    template <class Function>
    OperationInfo& Operation(std::string_view member, Function function) {
        return AddFunction(operations, member, function);
    }

    /// An editor command, which takes no arguments.
    template <class Function>
    void Command(std::string_view menuText, Function function) {
        AddFunction(commands, menuText, function);
    }

    /// Where `orv new` finds this asset, and the name of the file it writes.
    void Menu(std::string_view authoringMenu, std::string_view fileName) {
        menu = authoringMenu;
        defaultFileName = fileName;
    }

    /// A component of the kind `Needed` must share the object. Once a file and everything that amends it
    /// have been read, loading adds an `Added` to an object that still has none. Types that include this
    /// one's table need it too.
    template <class Needed, std::derived_from<Needed> Added = Needed>
    void Requires() {
        requirements.push_back({&TypeOf<Needed>(), &TypeOf<Added>()});
    }

    /// Components of a lower order are created, started and updated first. The default is 0.
    void ExecutionOrder(int order) { executionOrder = order; }

private:
    friend const TypeInfo& TypeOf<T>();

    Type() : TypeInfo(typeid(T)) {
        constexpr bool isComponent = std::is_base_of_v<Component, T>;
        if constexpr (std::default_initializable<T>) {
            newInstance = [] { return std::shared_ptr<void>(new T()); };
            if constexpr (isComponent) newComponent = [] { return std::unique_ptr<Described>(new T()); };
            if constexpr (std::derived_from<T, Asset>) newAsset = [] { return std::shared_ptr<Asset>(new T()); };
        }
        if constexpr (isComponent && !std::same_as<T, Component>) Include<Component>();
        if constexpr (HasTable<T>) T::Describe(*this);
    }

    template <class F>
    static void* Locate(void* self, const ErasedPointer& pointer) {
        return &(static_cast<T*>(self)->*pointer.As<F T::*>());
    }

    template <class Function>
    OperationInfo& AddFunction(std::vector<OperationInfo>& list, std::string_view member, Function function) {
        if constexpr (std::is_class_v<Function>) return AddFunction(list, member, +function);
        else return AddFunction(list, member, function, decltype(Detail::ParametersOf(function)){});
    }

    template <class Function, class... P>
    OperationInfo& AddFunction(std::vector<OperationInfo>& list, std::string_view member, Function function,
                               Detail::ParameterList<P...>) {
        static_assert((Expressible<Detail::Kept<P>> && ...), "a file cannot express one of the parameters");
        static_assert(sizeof...(P) <= OperationInfo::kMostParameters);
        const auto call = [](void* self, const ErasedPointer& pointer, const void* const* arguments, Json* result) {
            Call<Detail::Kept<P>...>(*static_cast<T*>(self), pointer.As<Function>(), arguments, result,
                                     std::index_sequence_for<P...>{});
        };
        return AddOperation(list, member, ErasedPointer(function), {&KindOf<Detail::Kept<P>>()...},
                            Detail::ResultKind<std::invoke_result_t<Function, T&, P...>>(), call);
    }

    template <class... P, class Function, std::size_t... I>
    static void Call(T& self, Function function, [[maybe_unused]] const void* const* arguments,
                     [[maybe_unused]] Json* result, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, T&, const P&...>>) {
            std::invoke(function, self, *static_cast<const P*>(arguments[I])...);
        } else {
            const auto& answer = std::invoke(function, self, *static_cast<const P*>(arguments[I])...);
            if (result) *result = Detail::WriteResult(answer);
        }
    }
};

/// Built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type;
}

template <class... Values>
OperationInfo& OperationInfo::Defaults(const Values&... values) {
    const auto write = []<class V>(const V& value) {
        if constexpr (std::is_null_pointer_v<V>) return Json();
        else return Detail::WriteResult(Detail::Kept<const V>(value));
    };
    defaults = {write(values)...};
    return *this;
}

/// A field or piece of state of `instance` by name, private or not. Null unless it exists and is an `F`.
template <class F>
const F* FieldByName(const Described& instance, std::string_view member) {
    const FieldInfo* field = instance.GetType().FindField(member);
    return field && field->kind == &KindOf<F>() ? static_cast<const F*>(field->In(WholeOf(instance))) : nullptr;
}

} // namespace Engine

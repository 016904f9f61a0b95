#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Types/Described.h"
#include "Engine/Types/Kind.h"

namespace Engine {

/// A pointer to a member or function whose type only the code that stored it knows.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class Pointer>
    explicit ErasedPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer{};
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

/// What fields and operations share. `self` is always the address of the whole instance.
struct MemberInfo {
    using Upcast = void* (*)(void* derived);

    std::string name;
    ErasedPointer pointer;
    const std::type_info* declaredBy = nullptr;
    std::vector<Upcast> upcasts; ///< From the table's class to the one that declared the member.

    void* Declarer(void* self) const;
};

struct FieldInfo : MemberInfo {
    struct Limits {
        float low, high;
    };

    const Kind* kind = nullptr;
    void* (*locate)(void* declarer, const ErasedPointer& pointer) = nullptr;
    std::string group;
    std::string tooltip;
    /// Whether the component copies what the field names, and when: loading refuses copies that lead back to
    /// what copies them, and copies within copies that nest deeper than play makes them.
    enum class Copying { No, Later, AsCreated };

    std::optional<Limits> range;
    bool multiline = false;
    bool hidden = false;
    Copying copying = Copying::No;

    void* In(void* self) const { return locate(Declarer(self), pointer); }
    const void* In(const void* self) const { return In(const_cast<void*>(self)); }

    FieldInfo& Tooltip(std::string_view text);

    /// Advice to the designer; nothing is clamped.
    FieldInfo& Range(float low, float high);
    FieldInfo& Multiline();

    /// Loaded, for the sake of old scenes, but not shown.
    FieldInfo& Hidden();

    /// The component copies what this names, after it is created.
    FieldInfo& Copied();

    /// The component copies what this names as it is created or enabled, so a copy's copies nest within it.
    FieldInfo& CopiedAsCreated();
};

/// An operation; also a property (no parameters) or an editor command (named by its menu text).
struct OperationInfo : MemberInfo {
    static constexpr std::size_t kMostParameters = 8;

    std::vector<const Kind*> parameters;
    const Kind* result = nullptr;
    std::vector<Json> defaults; ///< Of the last parameters.
    void (*call)(void* declarer, const ErasedPointer& pointer, const void* const* arguments, Json* result) = nullptr;

    std::size_t RequiredCount() const { return parameters.size() - defaults.size(); }

    /// Gives null for an operation without a result.
    Json Call(void* self, const void* const* arguments = nullptr) const;

    /// Values for the last parameters, which callers may then leave out.
    template <class... Values>
    OperationInfo& Defaults(const Values&... values);
};

/// The one description of a component, asset or record. `Type<T>` fills it in.
class TypeInfo {
public:
    /// Another component that a component needs on its object.
    struct Requirement {
        const TypeInfo* needed; ///< Any component of this kind will do.
        const TypeInfo* added;  ///< What loading adds where a file leaves one out.
    };

    std::string name;
    std::string fullName;
    std::vector<std::string> baseNames;

    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> state;
    std::vector<OperationInfo> properties;
    std::vector<OperationInfo> operations;
    std::vector<OperationInfo> commands;

    std::vector<Requirement> requirements;

    int executionOrder = 0;
    std::string menu;
    std::string defaultFileName;

    // At most one of the first two is set, and none for an abstract class.
    std::unique_ptr<Described> (*newComponent)() = nullptr;
    std::shared_ptr<Asset> (*newAsset)() = nullptr;
    std::shared_ptr<void> (*newInstance)() = nullptr;

    /// Whether a file that writes `typeName` means this type or one of its bases.
    bool Answers(std::string_view typeName) const;

    /// Sets the fields that the object `json` names. `ownKey` is a key that the caller has dealt with.
    void Read(void* self, const Json& json, Reader& reader, std::string_view ownKey = {}) const;
    Json Write(const void* self, Audience audience) const;
    void Assign(void* to, const void* from) const;
    void Relink(void* self, const Counterparts& counterparts) const;

    /// The listeners of all the event fields of `self`.
    int ListenerCount(const void* self) const;

    /// A field, a piece of state or a property, by name.
    std::optional<Json> Inspect(void* self, std::string_view member) const;
    std::vector<std::string> InspectableNames() const;

    /// A field or a piece of state, by name.
    const FieldInfo* FindField(std::string_view member) const;

protected:
    explicit TypeInfo(const std::type_info& type);

    FieldInfo& AddField(std::vector<FieldInfo>& list, std::string_view member, ErasedPointer pointer, const Kind& kind,
                        decltype(FieldInfo::locate) locate);
    OperationInfo& AddOperation(std::vector<OperationInfo>& list, std::string_view member, ErasedPointer pointer,
                                std::initializer_list<const Kind*> parameters, const Kind* result,
                                decltype(OperationInfo::call) call);
    void AddBase(const TypeInfo& base, MemberInfo::Upcast upcast);

    std::string currentGroup;

private:
    const std::type_info* identity;
};

/// The address that a type table expects for an object, component or asset.
template <class T>
void* WholeOf(T& instance) {
    return const_cast<void*>(dynamic_cast<const void*>(&instance));
}

template <class Member>
std::vector<std::string> NamesOf(const std::vector<Member>& members) {
    std::vector<std::string> names;
    names.reserve(members.size());
    for (const Member& member : members) names.push_back(member.name);
    return names;
}

/// The first member of that name, or null.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    for (const Member& member : members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

} // namespace Engine

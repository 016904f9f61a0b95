#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Types/TypeInfo.h"

namespace Engine {

/// "DelayTrigger.Trigger", as listeners and scripts name a member of a type.
struct MemberName {
    explicit MemberName(std::string_view dotted);

    /// The one of `targets`, an object and its components, that is of the named type. Reports its absence.
    Described* FindTarget(const std::vector<Described*>& targets, Reader& reader) const;

    std::string type;
    std::string member;
};

/// An operation with its arguments read and checked, so that calling it cannot fail or allocate.
class BoundCall final : public Callback {
public:
    /// Chooses among the operations of that name. Without `given` arguments it prefers one that takes
    /// the `offered` values of an event. Reports why none fits, and then gives null.
    static std::shared_ptr<BoundCall> Bind(const TypeInfo& type, std::string_view name, std::span<const Json> given,
                                           std::span<const Kind* const> offered, Reader& reader);

    void Call(Referable& target, const void* const* offered) const override { Invoke(target, offered, nullptr); }

    /// Empty for an operation without a result.
    std::optional<Json> CallForResult(Referable& target) const;

    std::shared_ptr<BoundCall> Relinked(const Counterparts& counterparts) const;

    /// As a file writes a listener.
    Json Write(const Described& target) const;

private:
    void Invoke(Referable& target, const void* const* offered, Json* result) const;

    const OperationInfo* operation = nullptr;
    std::size_t passedOn = 0;                 ///< The first arguments come from the event,
    std::vector<std::shared_ptr<void>> fixed; ///< and these are the rest.
    bool hasArgument = false;
};

// An event as a field: its authored listeners.
void ReadListeners(EventBase& event, std::span<const Kind* const> offered, const Json& json, Reader& reader);
Json WriteListeners(const EventBase& event);

/// Drops the listeners added in code, which belong to the original.
void RelinkListeners(EventBase& event, const Counterparts& counterparts);

} // namespace Engine

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Types/Json.h"
#include "Engine/Types/Reader.h"

namespace Engine {

class EventBase;

/// Stored records leave out their date-time and map fields; a person looking at one sees them all.
enum class Audience { Storage, Person };

/// From each object and component of an original to its counterpart in a copy.
using Counterparts = std::unordered_map<const Described*, Described*>;

/// How values of one C++ type are read, written and copied. There is one per type (`KindOf`), so
/// addresses compare.
class Kind {
public:
    virtual std::string Name() const = 0;
    virtual std::shared_ptr<void> New() const = 0;
    virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
    virtual Json Write(const void* value, Audience audience) const = 0;
    virtual void Assign(void* to, const void* from) const = 0;

    /// Turns the references in a fresh copy from the original's hierarchy to its own.
    virtual void Relink(void* value, const Counterparts& counterparts) const = 0;

    virtual bool IsStored() const = 0;

    /// The table of the record that this is, or is a list of; null for anything else.
    virtual const TypeInfo* Record() const = 0;

    /// The value as an event; null unless it is one.
    virtual const EventBase* AsEvent(const void* value) const = 0;

    /// What the value refers to; null unless it is a reference.
    virtual Described* Target(const void* value) const = 0;

protected:
    ~Kind() = default;
};

} // namespace Engine

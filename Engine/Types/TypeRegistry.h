#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Types/Type.h"

namespace Engine {

/// The components and assets that files may name.
class TypeRegistry {
public:
    template <class T>
    void Add() {
        types.push_back(&TypeOf<T>());
    }

    const std::vector<const TypeInfo*>& All() const { return types; }

    /// By its dotted full name, or by its class name where only one type has it. Reports a miss.
    const TypeInfo* Find(std::string_view name, Reader& reader) const;

    /// The shortest name that finds `type`.
    const std::string& NameOf(const TypeInfo& type) const;

private:
    std::vector<const TypeInfo*> types;
};

} // namespace Engine

/*
 * Looks types up by name with a linear search, and turns a miss into a message that suggests close
 * names or lists the namesakes.
 */
#include "Engine/Types/TypeRegistry.h"

#include <algorithm>

#include "Engine/Core/Text.h"

namespace Engine {

const TypeInfo* TypeRegistry::Find(std::string_view name, Reader& reader) const {
    for (const TypeInfo* type : types) {
        // With A.Door and B.Door registered, `NameOf` gives the full names, so "Door" matches
        // neither and is reported as ambiguous.
        if (type->fullName == name || (type->name == name && NameOf(*type) == name)) return type;
    }
    std::vector<std::string> names;
    std::vector<std::string> namesakes;
    for (const TypeInfo* type : types) (type->name == name ? namesakes : names).push_back(NameOf(*type));
    if (namesakes.empty()) reader.Fail("unknown type '{0}'{1}", name, DidYouMean(name, names));
    else reader.Fail("'{0}' could mean {1}", name, Join(namesakes, " or "));
    return nullptr;
}

const std::string& TypeRegistry::NameOf(const TypeInfo& type) const {
    return std::ranges::count(types, type.name, &TypeInfo::name) > 1 ? type.fullName : type.name;
}

} // namespace Engine

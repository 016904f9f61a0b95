/*
 * Derives dotted type names from demangled ones, dropping anonymous namespaces.
 */
#include "Engine/Core/Names.h"

#include "Engine/Core/StackTrace.h"
#include "Engine/Core/Text.h"

namespace Engine {

std::string FullNameOf(const std::type_info& type) {
    return ReplaceAll(ReplaceAll(Demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string SimpleNameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    // Template arguments go first, since their own dots would mislead the search below.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Engine

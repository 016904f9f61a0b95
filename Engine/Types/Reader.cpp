#include "Engine/Types/Reader.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"

namespace Engine {

Reader::Scope::Scope(Reader& reader, std::string_view member) : reader(reader), length(reader.place.size()) {
    reader.place.append(length == 0 ? "" : ".").append(member);
}

Reader::Scope::Scope(Reader& reader, std::size_t index) : reader(reader), length(reader.place.size()) {
    reader.place += "[" + std::to_string(index) + "]";
}

void Reader::RefuseUnknownKeys(const Json& json, const std::vector<std::string>& known) {
    const auto* members = json.As<Json::Object>();
    if (!members) return;
    for (const auto& [key, member] : *members) {
        if (!Contains(known, key)) Fail("unknown field '{0}'{1}", key, DidYouMean(key, known));
    }
}

std::vector<Described*> Reader::FindTargets(const std::string& path) {
    Fail("cannot refer to the object '{0}' from here", path);
    return {};
}

std::shared_ptr<Asset> Reader::FindAsset(const std::string& path) {
    Fail("cannot refer to the asset '{0}' from here", path);
    return nullptr;
}

std::optional<std::string> Reader::FindFile(const std::string& path) {
    Fail("cannot refer to the file '{0}' from here", path);
    return std::nullopt;
}

void Reader::Report(const std::string& what) {
    problems.push_back(Format("{0}: {1}: {2}", file, place.empty() ? "top level" : place, what));
}

} // namespace Engine

/*
 * Gives tag-filtering volumes their shared list handling and collider check. An empty tag list
 * matches nothing.
 */
#include "Runtime/Interaction/Triggers/TriggerVolumes.h"

#include "Engine/Core/Text.h"
#include "Engine/Physics/Collider.h"

namespace ORV {

using namespace Engine;

bool ListsTag(const std::vector<std::string>& tags, std::string_view tag, bool caseSensitive) {
    if (caseSensitive) return Contains(tags, tag);
    return std::ranges::any_of(tags, [&](const std::string& entry) { return EqualsIgnoringCase(entry, tag); });
}

// The comparison is exact, so "Door" and "door" can both be listed. Removing one leaves the other,
// which still matches both spellings when case is ignored.
void AddTag(std::vector<std::string>& tags, std::string_view tag) {
    if (!tag.empty() && !Contains(tags, tag)) tags.emplace_back(tag);
}

void RemoveTag(std::vector<std::string>& tags, std::string_view tag) {
    if (const auto entry = std::ranges::find(tags, tag); entry != tags.end()) tags.erase(entry);
}

void RequireTriggerCollider(const Component& volume) {
    auto* collider = volume.GetComponent<Collider>();
    // A missing collider is passed over without a warning.
    if (!collider || collider->isTrigger) return;
    LogWarning("{0} on {1} requires a trigger collider. Setting isTrigger to true.", volume.GetType().name,
               volume.Name());
    collider->isTrigger = true;
}

} // namespace ORV

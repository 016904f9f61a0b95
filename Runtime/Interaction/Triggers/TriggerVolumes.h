#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

// What the components that filter a volume's visitors by tag have in common.
namespace ORV {

bool ListsTag(const std::vector<std::string>& tags, std::string_view tag, bool caseSensitive);

/// An empty tag is ignored, and so is one that is already listed with exactly this spelling.
void AddTag(std::vector<std::string>& tags, std::string_view tag);

/// Removes the first entry with exactly this spelling.
void RemoveTag(std::vector<std::string>& tags, std::string_view tag);

/// Makes the first collider beside `volume` a trigger, with a warning, if it is not one.
void RequireTriggerCollider(const Engine::Component& volume);

} // namespace ORV
